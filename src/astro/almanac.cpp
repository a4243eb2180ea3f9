#include "astro/almanac.h"

#include <cmath>

#include "astro/day_numbers.h"
#include "astro/equatorial.h"
#include "astro/moon_position.h"
#include "astro/sun_position.h"
#include "astro/trig.h"

namespace astro {

namespace {

constexpr double kSecondsPerDay = 86400.0;
// The day number of 1970-01-01 0 h UT.
constexpr double kUnixEpochDay = 25567.5;

}  // namespace

double packedAngleDegrees(int packed) {
  const int whole = packed / 100;
  const double frac = packed / 100.0 - whole;
  return whole + frac / 0.6;
}

double moonIlluminationAt(double t) {
  const MoonPosition moon = moonPosition(t);
  double lambdaMoon = moon.longitude + nutation(t).longitude;
  wrapToRange(lambdaMoon, kFullCircle);
  const SunPosition sun = sunPosition(t);
  const double elongation =
      trig::acos(trig::cos(moon.latitude) * trig::cos(lambdaMoon - sun.longitude));
  return elongation / kPi * 100.0;
}

AlmanacClock AlmanacClock::fixed(int east) {
  AlmanacClock clock;
  clock.secondsEast = east;
  return clock;
}

void AlmanacClock::add(std::time_t at, int secondsEastFrom) {
  if (changeCount == kMaxChanges) return;
  changes[changeCount++] = {at, secondsEastFrom};
}

int AlmanacClock::secondsEastAt(std::time_t instant) const {
  int east = secondsEast;
  for (std::size_t i = 0; i < changeCount && changes[i].at <= instant; ++i)
    east = changes[i].secondsEast;
  return east;
}

double dayNumberOfInstant(std::time_t instant) {
  return kUnixEpochDay + static_cast<double>(instant) / kSecondsPerDay;
}

std::time_t instantOfDayNumber(double dayNumber) {
  return static_cast<std::time_t>(std::llround((dayNumber - kUnixEpochDay) * kSecondsPerDay));
}

namespace {

// The clock hours of an event found at `hours` of a day searched from the noon of noonEast:
// the same unless the clock's offset at the event's instant differs; NaN when it then falls
// outside the local day.
double readClock(const AlmanacClock& clock, double tNoon, int noonEast, double hours) {
  if (clock.wholeDays) return hours;
  const double instant = tNoon + (hours - 12.0) / 24.0;
  const int east = clock.secondsEastAt(instantOfDayNumber(instant));
  if (east == noonEast) return hours;
  const double shown = hours + (east - noonEast) / 3600.0;
  return shown >= 0.0 && shown < 24.0 ? shown : std::nan("");
}

// Rise and set of the body on the context's day, read on the clock, into rise and set.
void riseAndSet(AlmanacContext& ctx, BodyKind body, const AlmanacClock& clock, int noonEast,
                const ProgressHook& progress, double& rise, double& set, EventFlags& flags) {
  riseSetForDay(ctx, body, progress);
  flags = ctx.flags;
  rise = ctx.flags.has(EventFlag::RiseNotFound) ? 0.0 : ctx.riseClock;
  set = ctx.flags.has(EventFlag::SetNotFound) ? 24.0 : ctx.setClock;
  // A body up or down all day keeps its markers; they are no instants.
  if (ctx.step == 0) return;
  const double tNoon = startOfDay(ctx.sampleDay) + (12.0 + ctx.zoneHours) / 24.0;
  if (!flags.has(EventFlag::RiseNotFound)) {
    rise = readClock(clock, tNoon, noonEast, rise);
    if (std::isnan(rise)) {
      rise = 0.0;
      flags.add(EventFlag::RiseNotFound);
    }
  }
  if (!flags.has(EventFlag::SetNotFound)) {
    set = readClock(clock, tNoon, noonEast, set);
    if (std::isnan(set)) {
      set = 24.0;
      flags.add(EventFlag::SetNotFound);
    }
  }
}

}  // namespace

Almanac computeAlmanac(const Observer& observer, int year, int month0, int day,
                       const AlmanacClock& clock, const ProgressHook& progress) {
  AlmanacContext context;
  return computeAlmanac(context, observer, year, month0, day, clock, progress);
}

Almanac computeAlmanac(AlmanacContext& ctx, const Observer& observer, int year, int month0, int day,
                       const AlmanacClock& clock, const ProgressHook& progress) {
  Almanac result;
  // West longitudes are negative east longitudes.
  ctx.eastLongitude = -packedAngleDegrees(observer.longitude) * kDegToRad;
  ctx.latitude = packedAngleDegrees(observer.latitude) * kDegToRad;
  // 14:24 UT of the day before the chosen date.
  ctx.sampleDay = dayNumberFromDate(static_cast<std::int16_t>(month0 + 1), day,
                                    static_cast<std::int16_t>(year)) -
                  0.4;

  for (int k = 0; k < 4; ++k) {
    DayEvents& events = result.days[static_cast<std::size_t>(k)];
    DaySearchFlags& flags = result.flags[static_cast<std::size_t>(k)];
    events.moonIllumination = static_cast<float>(moonIlluminationAt(ctx.sampleDay));

    // Local noon by the observer's standard zone, then by the clock's offset there.
    const double midnight = startOfDay(ctx.sampleDay);
    int noonEast = clock.secondsEastAt(
        instantOfDayNumber(midnight + (12.0 + observer.zoneMinutes / 60.0) / 24.0));
    if (!clock.wholeDays)
      noonEast =
          clock.secondsEastAt(instantOfDayNumber(midnight + (12.0 - noonEast / 3600.0) / 24.0));
    ctx.zoneHours = -noonEast / 3600.0;

    riseAndSet(ctx, BodyKind::Sun, clock, noonEast, progress, events.sunrise, events.sunset,
               flags.sun);
    riseAndSet(ctx, BodyKind::Moon, clock, noonEast, progress, events.moonrise, events.moonset,
               flags.moon);
    events.moonProximity = static_cast<float>((ctx.lastParallax - 0.0156) / 0.0023);

    ctx.sampleDay += 1.0;
  }
  return result;
}

}  // namespace astro
