#include "forecast/sky_track.h"

#include <algorithm>
#include <cmath>

#include "astro/equatorial.h"
#include "astro/moon_position.h"
#include "astro/rise_set.h"
#include "astro/sun_position.h"

namespace forecast {

namespace {

// 20.4 seconds of arc of annual aberration, radians, as the almanac applies it to the sun.
constexpr double kAberration = 0.00009890199094634533;
// Day number of 1970 January 1, 0 h UT.
constexpr double kUnixEpochDay = 25567.5;
constexpr double kTwoPi = 6.283185307179586;

// Brings an angle to within pi of a reference, so a right ascension stays continuous.
double near(double angle, double reference) {
  return angle - kTwoPi * std::round((angle - reference) / kTwoPi);
}

}  // namespace

double dayNumberOf(double unixSeconds) {
  return kUnixEpochDay + unixSeconds / 86400.0;
}

SkyTrack::SkyTrack(std::time_t from, std::time_t to) {
  first_ = from - 2 * kStep;
  const std::time_t count = (std::max(to, from) - from) / kStep + 6;
  nodes_.reserve(static_cast<std::size_t>(count));
  for (std::time_t k = 0; k < count; ++k) {
    const double t = dayNumberOf(static_cast<double>(first_ + k * kStep));
    const astro::Nutation nut = astro::nutation(t);
    const astro::Equatorial sun = astro::eclipticToEquatorial(
        t, 0.0, astro::sunPosition(t).longitude + nut.longitude - kAberration);
    const astro::MoonPosition moonEcliptic = astro::moonPosition(t);
    const astro::Equatorial moon = astro::eclipticToEquatorial(
        t, moonEcliptic.latitude, moonEcliptic.longitude + nut.longitude);
    Node n{sun.rightAscension, sun.declination, moon.rightAscension, moon.declination,
           moonEcliptic.parallax};
    if (!nodes_.empty()) {
      n.sunRa = near(n.sunRa, nodes_.back().sunRa);
      n.moonRa = near(n.moonRa, nodes_.back().moonRa);
    }
    nodes_.push_back(n);
  }
}

double SkyTrack::interpolate(double unixSeconds, double Node::*field) const {
  const double x = std::clamp((unixSeconds - static_cast<double>(first_)) / double(kStep), 1.0,
                              static_cast<double>(nodes_.size()) - 2.0);
  // Nodes i-1 .. i+2 around x, Lagrange's cubic through them.
  const std::size_t i = std::min(static_cast<std::size_t>(x), nodes_.size() - 3);
  const double u = x - static_cast<double>(i);
  const double y0 = nodes_[i - 1].*field, y1 = nodes_[i].*field, y2 = nodes_[i + 1].*field,
               y3 = nodes_[i + 2].*field;
  return -y0 * u * (u - 1.0) * (u - 2.0) / 6.0 + y1 * (u + 1.0) * (u - 1.0) * (u - 2.0) / 2.0 -
         y2 * (u + 1.0) * u * (u - 2.0) / 2.0 + y3 * (u + 1.0) * u * (u - 1.0) / 6.0;
}

BodyPlace SkyTrack::placeAt(Body body, double unixSeconds) const {
  if (body == Body::Sun)
    return {interpolate(unixSeconds, &Node::sunRa), interpolate(unixSeconds, &Node::sunDec),
            astro::HORIZON_DIP};
  // The moon's semi-diameter is added to the dip and its parallax taken off, as the almanac
  // does.
  const double p = interpolate(unixSeconds, &Node::moonParallax);
  return {interpolate(unixSeconds, &Node::moonRa), interpolate(unixSeconds, &Node::moonDec),
          astro::HORIZON_DIP + 0.27249 * std::sin(p) - p};
}

double SkyTrack::moonParallaxAt(double unixSeconds) const {
  return interpolate(unixSeconds, &Node::moonParallax);
}

}  // namespace forecast
