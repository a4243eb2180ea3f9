#include "tides/equilibrium.h"

#include <cmath>
#include <numbers>

namespace tides {

namespace {

constexpr double kRad = std::numbers::pi / 180.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kJ2000 = 2451545.0;

// Mean longitudes at J2000.0 (degrees) and their rates (degrees per Julian century).
constexpr double kS0 = 218.3164591, kSRate = 481267.88134236;
constexpr double kH0 = 280.4664567, kHRate = 36000.76982779;
constexpr double kP0 = 83.3532430, kPRate = 4069.0137111;
constexpr double kN0 = 125.0445550, kNRate = -1934.1361849;
constexpr double kP10 = 282.9373348, kP1Rate = 1.7195366;

// The inclination of the moon's orbit to the ecliptic and the obliquity of the ecliptic.
constexpr double kLunarInclination = 5.145 * kRad;
constexpr double kObliquity = 23.452 * kRad;

// Rates in degrees per hour.
constexpr double perHour(double perCentury) {
  return perCentury / (kDaysPerCentury * 24.0);
}

std::array<double, 7> speeds() {
  const double s = perHour(kSRate), h = perHour(kHRate);
  return {15.0 + h - s, s, h, perHour(kPRate), -perHour(kNRate), perHour(kP1Rate), 0.0};
}

double square(double x) {
  return x * x;
}

}  // namespace

Arguments argumentsAt(double julianDay) {
  const double t = (julianDay - kJ2000) / kDaysPerCentury;
  Arguments a;
  a.s = kS0 + kSRate * t;
  a.h = kH0 + kHRate * t;
  a.p = kP0 + kPRate * t;
  a.n = kN0 + kNRate * t;
  a.p1 = kP10 + kP1Rate * t;
  // Hour angle of the mean sun: 0 at noon universal time.
  const double dayFraction = julianDay - std::floor(julianDay);
  a.tau = 360.0 * dayFraction + a.h - a.s;
  return a;
}

NodeCorrections nodeCorrectionsAt(const Arguments& a) {
  const double n = std::remainder(a.n, 360.0) * kRad;
  const double i = kLunarInclination, w = kObliquity;
  const double cosI = std::cos(i) * std::cos(w) - std::sin(i) * std::sin(w) * std::cos(n);
  const double I = std::acos(cosI);
  // The node on the equator (nu, along the equator from the equinox) and xi (along the orbit),
  // from the spherical triangle of equator, ecliptic and orbit.
  const double halfTan = std::tan(n / 2.0);
  const double sum = std::atan(halfTan * std::cos((w - i) / 2.0) / std::cos((w + i) / 2.0));
  const double difference = std::atan(halfTan * std::sin((w - i) / 2.0) / std::sin((w + i) / 2.0));
  const double nu = sum - difference;
  const double xi = n - (sum + difference);

  const double sinI = std::sin(I), sin2I = std::sin(2.0 * I);
  const double cosHalf = std::cos(I / 2.0), tanHalf = std::tan(I / 2.0);
  const double nuPrime = std::atan2(sin2I * std::sin(nu), sin2I * std::cos(nu) + 0.3347);
  const double twoNuSecond =
      std::atan2(square(sinI) * std::sin(2.0 * nu), square(sinI) * std::cos(2.0 * nu) + 0.0727);
  const double perigee = a.p * kRad - xi;  // the lunar perigee measured from the node

  const double fM2 = std::pow(cosHalf, 4) / 0.9154;
  const double uM2 = 2.0 * xi - 2.0 * nu;
  const double fO1 = sinI * square(cosHalf) / 0.3800;
  const double uO1 = 2.0 * xi - nu;

  NodeCorrections c;
  auto set = [&c](NodeTerm term, double f, double uRadians) {
    c[static_cast<std::size_t>(term)] = {f, uRadians / kRad};
  };
  set(NodeTerm::Mm, (2.0 / 3.0 - square(sinI)) / 0.5021, 0.0);
  set(NodeTerm::Mf, square(sinI) / 0.1578, -2.0 * xi);
  set(NodeTerm::O1, fO1, uO1);
  set(NodeTerm::K1, std::sqrt(0.8965 * square(sin2I) + 0.6001 * sin2I * std::cos(nu) + 0.1006),
      -nuPrime);
  set(NodeTerm::J1, sin2I / 0.7214, -nu);
  set(NodeTerm::OO1, sinI * square(std::sin(I / 2.0)) / 0.01640, -2.0 * xi - nu);
  set(NodeTerm::M2, fM2, uM2);
  set(NodeTerm::K2,
      std::sqrt(19.0444 * std::pow(sinI, 4) + 2.7702 * square(sinI) * std::cos(2.0 * nu) + 0.0981),
      -twoNuSecond);
  {
    const double inverseRa = std::sqrt(1.0 - 12.0 * square(tanHalf) * std::cos(2.0 * perigee) +
                                       36.0 * std::pow(tanHalf, 4));
    const double r = std::atan(std::sin(2.0 * perigee) /
                               (1.0 / (6.0 * square(tanHalf)) - std::cos(2.0 * perigee)));
    set(NodeTerm::L2, fM2 * inverseRa, uM2 - r);
  }
  {
    const double secHalf2 = 1.0 / square(cosHalf);
    const double inverseQa = std::sqrt(0.25 + 1.5 * cosI * std::cos(2.0 * perigee) * secHalf2 +
                                       2.25 * square(cosI) * square(secHalf2));
    // Q lies in the quadrant of the perigee's angle P (tan Q = (5 cos I - 1) / (7 cos I + 1)
    // tan P): taken from the tangent alone it would turn by 180 degrees each time P passes 90
    // or 270 degrees.
    const double q =
        std::atan2((5.0 * cosI - 1.0) * std::sin(perigee), (7.0 * cosI + 1.0) * std::cos(perigee));
    set(NodeTerm::M1, fO1 * inverseQa, xi - nu + q);
  }
  set(NodeTerm::M3, std::pow(cosHalf, 6) / 0.8758, 3.0 * xi - 3.0 * nu);
  return c;
}

double equilibriumArgument(const Constituent& c, const Arguments& a) {
  const std::array<double, 7> values = {a.tau, a.s, a.h, a.p, -a.n, a.p1, 90.0};
  double v = 0;
  for (std::size_t k = 0; k < values.size(); ++k) v += c.arguments[k] * values[k];
  return v;
}

double speedOf(const Constituent& c) {
  static const std::array<double, 7> kSpeeds = speeds();
  double speed = 0;
  for (std::size_t k = 0; k < kSpeeds.size(); ++k) speed += c.arguments[k] * kSpeeds[k];
  return speed;
}

NodeCorrection nodeCorrectionOf(const Constituent& c, const NodeCorrections& terms) {
  NodeCorrection result;
  for (const NodePower& part : c.node) {
    if (part.power == 0) continue;
    const NodeCorrection& t = terms[static_cast<std::size_t>(part.term)];
    result.f *= std::pow(t.f, std::abs(part.power));
    result.u += part.power * t.u;
  }
  return result;
}

}  // namespace tides
