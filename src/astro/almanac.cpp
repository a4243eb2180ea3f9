#include "astro/almanac.h"

#include "astro/day_numbers.h"
#include "astro/equatorial.h"
#include "astro/moon_position.h"
#include "astro/sun_position.h"
#include "astro/trig.h"
#include "pc/clock.h"

namespace astro {

namespace {

constexpr long kSecondsPerDay = 86400;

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

Almanac computeAlmanac(const Observer& observer, int year, int month0, int day,
                       std::time_t chartStart, const ProgressHook& progress) {
  Almanac result;
  AlmanacContext& ctx = almanacContext();
  ctx.zoneHours = static_cast<double>(observer.zoneHours);
  // West longitudes are negative east longitudes.
  ctx.eastLongitude = -packedAngleDegrees(observer.longitude) * kDegToRad;
  ctx.latitude = packedAngleDegrees(observer.latitude) * kDegToRad;
  // 14:24 UT of the day before the chosen date.
  ctx.sampleDay = dayNumberFromDate(static_cast<std::int16_t>(month0 + 1), day,
                                    static_cast<std::int16_t>(year)) -
                  0.4;

  // At most one change to daylight saving time within the four days and, after it, one
  // change back.
  bool dstOn = false;
  bool dstOff = false;
  for (int k = 0; k < 4; ++k) {
    DayEvents& events = result.days[static_cast<std::size_t>(k)];
    DaySearchFlags& flags = result.flags[static_cast<std::size_t>(k)];
    events.moonIllumination = static_cast<float>(moonIlluminationAt(ctx.sampleDay));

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
    events.sunrise = ctx.flags.has(EventFlag::RiseNotFound) ? 0.0 : ctx.riseClock;
    events.sunset = ctx.flags.has(EventFlag::SetNotFound) ? 24.0 : ctx.setClock;

    riseSetForDay(BodyKind::Moon, progress);
    flags.moon = ctx.flags;
    events.moonProximity = static_cast<float>((ctx.lastParallax - 0.0156) / 0.0023);
    events.moonrise = ctx.flags.has(EventFlag::RiseNotFound) ? 0.0 : ctx.riseClock;
    events.moonset = ctx.flags.has(EventFlag::SetNotFound) ? 24.0 : ctx.setClock;

    ctx.sampleDay += 1.0;
  }
  return result;
}

}  // namespace astro
