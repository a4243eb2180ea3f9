#include "astro/rise_set.h"

#include <algorithm>
#include <cmath>

#include "astro/day_numbers.h"
#include "astro/equatorial.h"
#include "astro/moon_position.h"
#include "astro/sidereal_time.h"
#include "astro/sun_position.h"
#include "astro/trig.h"

namespace astro {

namespace {

// 20.4 seconds of arc of annual aberration, radians.
constexpr double kAberration = 0.00009890199094634533;
// Sidereal hours to clock hours, and one sidereal day in clock hours.
constexpr double kSolarPerSidereal = 0.9972695677;
constexpr double kSiderealDayHours = 23.9344696248;
// Two estimates this close (15 seconds) end the search.
constexpr double kConverged = 0.004166666666666667;
constexpr std::int16_t kNotFoundStep = 6;

void report(const ProgressHook& progress) {
  if (progress) progress();
}

EventFlag flagForStatus(RiseSetStatus status) {
  return status == RiseSetStatus::NeverRises ? EventFlag::NeverRises : EventFlag::NoRiseOrSet;
}

}  // namespace

SiderealRiseSet riseSetSiderealTimes(double ra, double dec, double phi, double dip,
                                     AstroCaches* caches) {
  SineCosine lat;
  if (const SineCosine* cached = caches ? caches->latitude.find(phi) : nullptr) {
    lat = *cached;
  } else {
    lat = {trig::sin(phi), trig::cos(phi)};
    if (caches) caches->latitude.store(phi, lat);
  }
  const double sinPhi = lat.sine;
  const double cosPhi = lat.cosine;

  SiderealRiseSet out;
  const double cd = trig::cos(dec);
  if (std::fabs(cd * cosPhi) < 1e-10) {
    out.status = RiseSetStatus::Undefined;
    return out;
  }
  const double h = std::clamp(sinPhi / cd, -1.0, 1.0);
  const double g = trig::acos(h);
  const double x = dip * trig::sin(g);
  const double y = dec + dip * h;
  const double ar = -sinPhi * trig::tan(y) / cosPhi;
  if (ar < -1.0) {
    out.status = RiseSetStatus::NeverSets;
    return out;
  }
  if (ar > 1.0) {
    out.status = RiseSetStatus::NeverRises;
    return out;
  }
  out.status = RiseSetStatus::RisesAndSets;
  const double hourAngle = trig::acos(ar) + x;
  out.lstRise = (ra - hourAngle) * 180.0 / kPi / 15.0 + 24.0;
  out.lstSet = (ra + hourAngle) * 180.0 / kPi / 15.0;
  wrapToRange(out.lstRise, 24.0);
  wrapToRange(out.lstSet, 24.0);
  return out;
}

void evaluateBody(AlmanacContext& context, double t) {
  Equatorial q;
  double dip = HORIZON_DIP;
  if (context.body == BodyKind::Sun) {
    const SunPosition sun = sunPosition(t);
    const Nutation nut = nutation(t, &context.caches);
    // Apparent longitude; not wrapped, the conversion does not need it.
    const double lambda = sun.longitude + nut.longitude - kAberration;
    q = eclipticToEquatorial(t, 0.0, lambda, &context.caches);
  } else {
    const MoonPosition moon = moonPosition(t);
    const Nutation nut = nutation(t, &context.caches);
    q = eclipticToEquatorial(t, moon.latitude, moon.longitude + nut.longitude, &context.caches);
    // The moon's semi-diameter is added to the dip and its parallax taken off.
    dip = HORIZON_DIP + 0.27249 * trig::sin(moon.parallax) - moon.parallax;
    context.lastParallax = static_cast<float>(moon.parallax);
  }
  const SiderealRiseSet rs =
      riseSetSiderealTimes(q.rightAscension, q.declination, context.latitude, dip, &context.caches);
  context.status = rs.status;
  context.declination = q.declination;
  if (rs.status == RiseSetStatus::RisesAndSets) {
    context.lstRise = rs.lstRise;
    context.lstSet = rs.lstSet;
  }
}

void searchEvent(AlmanacContext& context, Event which, double lst0, double tNoon,
                 const ProgressHook& progress) {
  double previous = 1000.0;
  context.step = 1;
  while (context.step < kNotFoundStep) {
    report(progress);
    const double s = which == Event::Rise ? context.lstRise : context.lstSet;
    double offset = (s - lst0) * kSolarPerSidereal;
    if (offset > 12.0) {
      offset -= kSiderealDayHours;
    } else if (offset < -12.0) {
      offset += kSiderealDayHours;
    }
    context.offset = offset;
    evaluateBody(context, tNoon + offset / 24.0);
    report(progress);
    if (context.status != RiseSetStatus::RisesAndSets) {
      // The body stopped crossing the horizon: the latest estimate stands as the event.
      context.flags = EventFlags{};
      context.flags.add(flagForStatus(context.status));
      return;
    }
    if (std::fabs(offset - previous) < kConverged) return;
    previous = offset;
    context.step = static_cast<std::int16_t>(context.step + 1);
  }
}

void riseSetForDay(AlmanacContext& context, BodyKind body, const ProgressHook& progress) {
  context.body = body;
  context.flags = EventFlags{};
  context.step = 0;  // stays 0 when the body neither rises nor sets
  // Start from "not found", so no time of an earlier day or body can be taken for this one.
  context.riseClock = 0.0;
  context.setClock = 24.0;

  // The sample instant lies at 14:24 UT of the day worked on, whatever the zone; its local
  // noon is 12 h + zone after that day's 0 h UT.
  const double tNoon = startOfDay(context.sampleDay) + (12.0 + context.zoneHours) / 24.0;
  const double lst0 = localSiderealTime(tNoon, context.eastLongitude, &context.caches);

  evaluateBody(context, tNoon);
  if (context.status != RiseSetStatus::RisesAndSets) {
    context.flags.add(flagForStatus(context.status));
    // Only far north or south. Below the horizon all day: rise at the day's end and set at
    // its start, so no clock time counts as up. Above it all day: up from midnight to
    // midnight. At a pole (Undefined) the body is up when it is on the observer's side of
    // the equator.
    const bool up = context.status == RiseSetStatus::NeverSets ||
                    (context.status == RiseSetStatus::Undefined &&
                     context.declination * context.latitude > 0.0);
    context.riseClock = up ? 0.0 : 24.0;
    context.setClock = up ? 24.0 : 0.0;
    return;
  }

  searchEvent(context, Event::Rise, lst0, tNoon, progress);
  if (context.step >= kNotFoundStep) {
    context.flags.add(EventFlag::RiseNotFound);
  } else {
    context.riseClock = 12.0 + context.offset;
  }
  // The set search starts from lstSet of the last evaluation of the rise search.
  searchEvent(context, Event::Set, lst0, tNoon, progress);
  if (context.step >= kNotFoundStep) {
    context.flags.add(EventFlag::SetNotFound);
  } else {
    context.setClock = 12.0 + context.offset;
  }
}

}  // namespace astro
