#include "forecast/solunar_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "astro/sidereal_time.h"
#include "forecast/moon_phase.h"

namespace forecast {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
// Hour-angle samples every half hour: the moon's hour angle moves about 7 degrees in that
// time, so a passage of 0 h or 12 h always lies between two samples less than pi apart.
constexpr std::time_t kTransitStep = 1800;
// The moon's mean elongation gain, degrees a day (360 over the synodic month).
constexpr double kElongationPerDay = 360.0 / 29.530588;

double wrapPi(double angle) {
  return angle - kTwoPi * std::floor((angle + kPi) / kTwoPi);
}

/// The sky as seen from one place.
struct Sight {
  const SkyTrack& sky;
  double latitude;       // radians
  double eastLongitude;  // radians

  double hourAngle(Body body, double t) const {
    const double lst = astro::localSiderealTime(dayNumberOf(t), eastLongitude) * kPi / 12.0;
    return lst - sky.placeAt(body, t).rightAscension;
  }
  // Altitude above the body's rise-and-set horizon: positive while it is up.
  double aboveHorizon(Body body, double t) const {
    const BodyPlace p = sky.placeAt(body, t);
    const double lst = astro::localSiderealTime(dayNumberOf(t), eastLongitude) * kPi / 12.0;
    const double h = lst - p.rightAscension;
    const double s = std::sin(latitude) * std::sin(p.declination) +
                     std::cos(latitude) * std::cos(p.declination) * std::cos(h);
    return std::asin(std::clamp(s, -1.0, 1.0)) + p.horizonDip;
  }
};

// The root of f between a and b, where f(a) < 0 <= f(b) or the reverse, to half a second.
template <class F>
double bisect(F f, double a, double b) {
  const bool risingAtB = f(b) >= 0.0;
  while (b - a > 0.5) {
    const double m = 0.5 * (a + b);
    ((f(m) >= 0.0) == risingAtB ? b : a) = m;
  }
  return 0.5 * (a + b);
}

std::time_t toSecond(double t) {
  return static_cast<std::time_t>(std::llround(t));
}

void addEvent(SolunarDay& out, SkyEvent event, double t) {
  TableEvent e;
  e.event = event;
  e.kind = periodKindOf(event);
  e.at = toSecond(t);
  if (e.at < out.dayStart || e.at >= out.dayEnd) return;
  const std::time_t half = e.kind == PeriodKind::Major   ? kMajorSeconds / 2
                           : e.kind == PeriodKind::Minor ? kMinorSeconds / 2
                                                         : 0;
  e.start = e.at - half;
  e.end = e.at + half;
  e.startsDayBefore = e.start < out.dayStart;
  e.endsDayAfter = e.end > out.dayEnd;
  out.events.push_back(e);
}

/// Passages of a body's hour angle through 0 h (upper) and 12 h (lower), in time order.
struct Transits {
  std::vector<double> at;
  std::vector<bool> upper;
};

// The passages within [a, b).
Transits transits(const Sight& sight, Body body, double a, double b) {
  Transits found;
  double t0 = a;
  double h0 = sight.hourAngle(body, t0);
  while (t0 < b) {
    const double t1 = std::min(t0 + double(kTransitStep), b);
    const double h1 = sight.hourAngle(body, t1);
    for (const double target : {0.0, kPi}) {
      const double d0 = wrapPi(h0 - target);
      const double d1 = wrapPi(h1 - target);
      if (!(d0 < 0.0 && d1 >= 0.0 && d1 - d0 < kPi)) continue;
      found.at.push_back(
          bisect([&](double t) { return wrapPi(sight.hourAngle(body, t) - target); }, t0, t1));
      found.upper.push_back(target == 0.0);
    }
    t0 = t1;
    h0 = h1;
  }
  return found;
}

// Where the altitude turns near a transit: the highest point near an upper transit, the lowest
// near a lower one. The declination's drift moves it a little off the transit, which matters only
// when the body just grazes the horizon there.
double turningPoint(const Sight& sight, Body body, double transit, bool upper, double a, double b) {
  constexpr double kGolden = 0.6180339887498949;
  const double sign = upper ? 1.0 : -1.0;
  const auto f = [&](double t) { return sign * sight.aboveHorizon(body, t); };
  double lo = std::max(a, transit - 2400.0);
  double hi = std::min(b, transit + 2400.0);
  double x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
  double f1 = f(x1), f2 = f(x2);
  while (hi - lo > 10.0) {
    if (f1 < f2) {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = f(x2);
    } else {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = f(x1);
    }
  }
  return 0.5 * (lo + hi);
}

// Rises and sets within [a, b): the altitude turns only near the transits, so between two
// turning points (and the day's bounds) it crosses the horizon at most once.
std::optional<AllDay> risesAndSets(SolunarDay& out, const Sight& sight, Body body, double a,
                                   double b, const Transits& found, SkyEvent rise, SkyEvent set) {
  std::vector<double> turns = {a, b};
  for (std::size_t i = 0; i < found.at.size(); ++i)
    turns.push_back(turningPoint(sight, body, found.at[i], found.upper[i], a, b));
  std::sort(turns.begin(), turns.end());
  bool any = false;
  const auto f = [&](double t) { return sight.aboveHorizon(body, t); };
  for (std::size_t i = 0; i + 1 < turns.size(); ++i) {
    const double lo = turns[i];
    const double hi = turns[i + 1];
    const bool upLo = f(lo) >= 0.0;
    const bool upHi = f(hi) >= 0.0;
    if (upLo == upHi) continue;
    addEvent(out, upHi ? rise : set, bisect(f, lo, hi));
    any = true;
  }
  if (any) return std::nullopt;
  return f(a) >= 0.0 ? AllDay::Up : AllDay::Down;
}

}  // namespace

PeriodKind periodKindOf(SkyEvent event) {
  switch (event) {
    case SkyEvent::Overhead:
    case SkyEvent::Underfoot:
      return PeriodKind::Major;
    case SkyEvent::Moonrise:
    case SkyEvent::Moonset:
      return PeriodKind::Minor;
    case SkyEvent::Sunrise:
    case SkyEvent::Sunset:
      break;
  }
  return PeriodKind::Sun;
}

std::string_view eventName(SkyEvent event) {
  switch (event) {
    case SkyEvent::Overhead:
      return "overhead";
    case SkyEvent::Underfoot:
      return "underfoot";
    case SkyEvent::Moonrise:
      return "moonrise";
    case SkyEvent::Moonset:
      return "moonset";
    case SkyEvent::Sunrise:
      return "sunrise";
    case SkyEvent::Sunset:
      break;
  }
  return "sunset";
}

std::string_view kindName(PeriodKind kind) {
  switch (kind) {
    case PeriodKind::Major:
      return "major";
    case PeriodKind::Minor:
      return "minor";
    case PeriodKind::Sun:
      break;
  }
  return "sun";
}

std::string_view allDayName(AllDay allDay) {
  return allDay == AllDay::Up ? "up" : "down";
}

SolunarDay solunarDay(const astro::Observer& observer, const pc::ZoneClock& clock, int year,
                      int month, int day, const SkyTrack& sky) {
  SolunarDay out;
  out.year = year;
  out.month = month;
  out.day = day;
  out.dayStart = clock.dayStart(year, month, day);
  // The next day's first instant; the civil library carries day 32 into the next month.
  out.dayEnd = clock.dayStart(year, month, day + 1);
  out.weekday = clock.civil(out.dayStart).weekday;

  const Sight sight{sky, astro::packedAngleDegrees(observer.latitude) * kPi / 180.0,
                    -astro::packedAngleDegrees(observer.longitude) * kPi / 180.0};
  const double a = static_cast<double>(out.dayStart);
  const double b = static_cast<double>(out.dayEnd);
  const Transits moon = transits(sight, Body::Moon, a, b);
  for (std::size_t i = 0; i < moon.at.size(); ++i)
    addEvent(out, moon.upper[i] ? SkyEvent::Overhead : SkyEvent::Underfoot, moon.at[i]);
  out.moonAllDay =
      risesAndSets(out, sight, Body::Moon, a, b, moon, SkyEvent::Moonrise, SkyEvent::Moonset);
  out.sunAllDay = risesAndSets(out, sight, Body::Sun, a, b, transits(sight, Body::Sun, a, b),
                               SkyEvent::Sunrise, SkyEvent::Sunset);
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const TableEvent& x, const TableEvent& y) { return x.at < y.at; });

  const double middle = 0.5 * (a + b);
  out.moonIllumination = astro::moonIlluminationAt(dayNumberOf(middle));
  out.moonGrowing =
      astro::moonIlluminationAt(dayNumberOf(b)) > astro::moonIlluminationAt(dayNumberOf(a));
  out.moonParallax = sky.moonParallaxAt(middle);
  const double degrees = out.moonIllumination * 1.8;
  out.daysFromNewOrFull = std::min(degrees, 180.0 - degrees) / kElongationPerDay;
  return out;
}

SolunarDay solunarDay(const astro::Observer& observer, const pc::ZoneClock& clock, int year,
                      int month, int day) {
  const SkyTrack sky(clock.dayStart(year, month, day), clock.dayStart(year, month, day + 1));
  return solunarDay(observer, clock, year, month, day, sky);
}

std::string_view moonPhaseOf(const SolunarDay& day) {
  return moonPhaseName(day.moonIllumination, day.moonGrowing);
}

std::string clockText(const pc::ZoneClock& clock, std::time_t instant, std::time_t dayStart,
                      std::time_t dayEnd) {
  const auto minuteBefore = [](std::time_t t) {  // floor, also before 1970
    return t / 60 * 60 - (t % 60 < 0 ? 60 : 0);
  };
  std::time_t shown = minuteBefore(instant + 30);
  if (instant >= dayStart && instant < dayEnd && shown >= dayEnd) shown = minuteBefore(instant);
  const pc::CivilTime c = clock.civil(shown);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", c.hour % 100, c.minute % 100);
  return text;
}

std::string isoLocalTime(const pc::ZoneClock& clock, std::time_t instant) {
  const pc::CivilTime c = clock.civil(instant);
  const int offset = std::abs(c.offsetSeconds) / 60;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", c.year % 10000,
                c.month % 100, c.day % 100, c.hour % 100, c.minute % 100, c.second % 100,
                c.offsetSeconds < 0 ? '-' : '+', offset / 60 % 100, offset % 60);
  return text;
}

}  // namespace forecast
