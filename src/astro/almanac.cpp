#include "astro/almanac.h"

#include "astro/day_numbers.h"
#include "astro/equatorial.h"
#include "astro/moon_position.h"
#include "astro/sun_position.h"
#include "astro/trig.h"
#include "pc/clock.h"
#include "shell/app_state.h"

namespace astro {

namespace {

AlmanacDays days;
std::array<DaySearchFlags, 4> searchFlags;

constexpr long kSecondsPerDay = 86400;

}  // namespace

const AlmanacDays& dayEvents() {
  return days;
}

const std::array<DaySearchFlags, 4>& daySearchFlags() {
  return searchFlags;
}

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

void computeAlmanac(std::time_t chartStart, const ProgressHook& progress) {
  const shell::AppState& app = shell::appState();
  AlmanacContext& ctx = almanacContext();
  ctx.zoneHours = static_cast<double>(app.timeZone);
  // West longitudes are negative east longitudes.
  ctx.eastLongitude = -packedAngleDegrees(app.longitude) * kDegToRad;
  ctx.latitude = packedAngleDegrees(app.latitude) * kDegToRad;
  // 14:24 UT of the day before the chosen date.
  ctx.sampleDay = dayNumberFromDate(static_cast<std::int16_t>(app.month + 1), app.day,
                                    static_cast<std::int16_t>(shell::FORECAST_YEAR)) -
                  0.4;

  // At most one change to daylight saving time within the four days and, after it, one
  // change back.
  bool dstOn = false;
  bool dstOff = false;
  for (int k = 0; k < 4; ++k) {
    DayEvents& day = days[static_cast<std::size_t>(k)];
    DaySearchFlags& flags = searchFlags[static_cast<std::size_t>(k)];
    day.moonIllumination = static_cast<float>(moonIlluminationAt(ctx.sampleDay));

    const bool dst = pc::localTime(chartStart + k * kSecondsPerDay).tm_isdst > 0;
    if (dst && !dstOn && !dstOff) {
      dstOn = true;
      ctx.zoneHours -= 1.0;
    } else if (dstOn && !dst && !dstOff) {
      dstOff = true;
      ctx.zoneHours += 1.0;
    }

    riseSetForDay(BodyKind::Sun, progress);
    flags.sun = ctx.flags;
    day.sunrise = ctx.flags.has(EventFlag::RiseNotFound) ? 0.0 : ctx.riseClock;
    day.sunset = ctx.flags.has(EventFlag::SetNotFound) ? 24.0 : ctx.setClock;

    riseSetForDay(BodyKind::Moon, progress);
    flags.moon = ctx.flags;
    day.moonProximity = static_cast<float>((ctx.lastParallax - 0.0156) / 0.0023);
    day.moonrise = ctx.flags.has(EventFlag::RiseNotFound) ? 0.0 : ctx.riseClock;
    day.moonset = ctx.flags.has(EventFlag::SetNotFound) ? 24.0 : ctx.setClock;

    ctx.sampleDay += 1.0;
  }
}

}  // namespace astro
