#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/equatorial.h"
#include "astro/moon_position.h"
#include "astro/sun_position.h"
#include "digits.h"

namespace {

using astro_test::asShown;
using astro_test::kDeg;

TEST(Kepler, ReductionAndSolution) {
  // Circular orbit: the true anomaly is the mean anomaly, with no correction.
  const astro::KeplerSolution circle = astro::solveKepler(1.0, 0.0);
  EXPECT_EQ(circle.eccentricAnomaly, 1.0);
  EXPECT_NEAR(circle.trueAnomaly, 1.0, 1e-15);
  // 7.0 rad is reduced by one turn, -1.0 keeps its sign.
  EXPECT_EQ(asShown(astro::solveKepler(7.0, 0.0).eccentricAnomaly, "0.716814692820414"),
            "0.716814692820414");
  const astro::KeplerSolution negative = astro::solveKepler(-1.0, 0.0167);
  EXPECT_LT(negative.eccentricAnomaly, 0.0);
  EXPECT_LT(negative.trueAnomaly, 0.0);
  // The solution satisfies Kepler's equation, also for a strongly eccentric orbit.
  for (double e : {0.0167, 0.3, 0.9}) {
    for (double m : {-5.0, -0.3, 0.2, 2.9, 6.0}) {
      const astro::KeplerSolution s = astro::solveKepler(m, e);
      const double reduced = m - std::trunc(m / 6.283185307179586) * 6.283185307179586;
      EXPECT_NEAR(s.eccentricAnomaly - e * std::sin(s.eccentricAnomaly), reduced, 1e-6);
      // tan(nu/2) = sqrt((1+e)/(1-e)) tan(E/2)
      EXPECT_NEAR(std::tan(s.trueAnomaly / 2),
                  std::sqrt((1 + e) / (1 - e)) * std::tan(s.eccentricAnomaly / 2), 1e-9);
    }
  }
}

TEST(SunPosition, KnownDates) {
  struct Case {
    double dayNumber;
    std::string longitudeDeg, longitudeRad, distance;
  };
  const Case cases[] = {
      {34333.5, "280.337", "4.8928", "0.98330"},  // 1994 January 1, 0 h UT
      {34516.5, "100.855", "", "1.01671"},        // 1994 July 3, 0 h UT
  };
  for (const Case& c : cases) {
    const astro::SunPosition p = astro::sunPosition(c.dayNumber);
    EXPECT_EQ(asShown(p.longitude / kDeg, c.longitudeDeg), c.longitudeDeg) << c.dayNumber;
    if (!c.longitudeRad.empty()) {
      EXPECT_EQ(asShown(p.longitude, c.longitudeRad), c.longitudeRad) << c.dayNumber;
    }
    EXPECT_EQ(asShown(p.distance, c.distance), c.distance) << c.dayNumber;
  }
}

TEST(MoonPosition, KnownDates) {
  struct Case {
    double dayNumber;
    std::string longitude, latitude, parallaxDeg, parallaxRad;
  };
  const Case cases[] = {
      {34333.5, "138.269", "-5.015", "0.97197", "0.0169640"},  // 1994 January 1, 0 h UT
      {34344.5, "291.964", "3.920", "0.95783", "0.0167172"},   // 1994 January 12, 0 h UT
  };
  for (const Case& c : cases) {
    const astro::MoonPosition p = astro::moonPosition(c.dayNumber);
    EXPECT_EQ(asShown(p.longitude / kDeg, c.longitude), c.longitude) << c.dayNumber;
    EXPECT_EQ(asShown(p.latitude / kDeg, c.latitude), c.latitude) << c.dayNumber;
    EXPECT_EQ(asShown(p.parallax / kDeg, c.parallaxDeg), c.parallaxDeg) << c.dayNumber;
    EXPECT_EQ(asShown(p.parallax, c.parallaxRad), c.parallaxRad) << c.dayNumber;
  }
  // 1994 January 12 is a new moon: the sun is within 4 degrees of the moon's longitude.
  const double gap = astro::moonPosition(34344.5).longitude - astro::sunPosition(34344.5).longitude;
  EXPECT_LT(std::fabs(std::remainder(gap, 2 * 3.141592653589793)), 4.0 * kDeg);
}

// Two centuries, every 3.3 days: the positions and nutation stay in their physical ranges.
TEST(Positions, StayInRangeOverTwoCenturies) {
  for (double t = 0.0; t < 73000.0; t += 3.3) {
    const astro::SunPosition sun = astro::sunPosition(t);
    ASSERT_TRUE(sun.longitude >= 0.0 && sun.longitude < 6.283185307179586) << t;
    ASSERT_TRUE(sun.distance > 0.983 && sun.distance < 1.017) << t;
    const astro::MoonPosition moon = astro::moonPosition(t);
    ASSERT_TRUE(moon.longitude >= 0.0 && moon.longitude < 6.283185307179586) << t;
    ASSERT_LE(std::fabs(moon.latitude), 5.4 * kDeg) << t;
    ASSERT_TRUE(moon.parallax > 0.89 * kDeg && moon.parallax < 1.03 * kDeg) << t;
    const astro::Nutation n = astro::nutation(t);
    ASSERT_LE(std::fabs(n.longitude), 19.0 / 3600.0 * kDeg) << t;
    ASSERT_LE(std::fabs(n.obliquity), 10.0 / 3600.0 * kDeg) << t;
  }
}

TEST(Nutation, SeriesAtEpoch) {
  // At T = 0 every amplitude is its constant; the series written out term by term.
  const double l2 = 2 * 279.697 * kDeg, d2 = 2 * 270.434 * kDeg, m1 = 358.476 * kDeg;
  const double m2 = 296.105 * kDeg, n1 = 259.183 * kDeg, n2 = 2 * n1;
  const double psi = -17.2327 * std::sin(n1) - 1.2729 * std::sin(l2) + 0.2088 * std::sin(n2) -
                     0.2037 * std::sin(d2) + 0.1261 * std::sin(m1) + 0.0675 * std::sin(m2) -
                     0.0497 * std::sin(l2 + m1) - 0.0342 * std::sin(d2 - n1) -
                     0.0261 * std::sin(d2 + m2) + 0.0214 * std::sin(l2 - m1) -
                     0.0149 * std::sin(l2 - d2 + m2) + 0.0124 * std::sin(l2 - n1) +
                     0.0114 * std::sin(d2 - m2);
  const double eps = 9.21 * std::cos(n1) + 0.5522 * std::cos(l2) - 0.0904 * std::cos(n2) +
                     0.0884 * std::cos(d2) + 0.0216 * std::cos(l2 + m1) +
                     0.0183 * std::cos(d2 - n1) + 0.0113 * std::cos(d2 + m2) -
                     0.0093 * std::cos(l2 - m1) - 0.0066 * std::cos(l2 - n1);
  const astro::Nutation n = astro::nutation(0.0);
  EXPECT_NEAR(n.longitude, psi / 3600.0 * kDeg, 1e-15);
  EXPECT_NEAR(n.obliquity, eps / 3600.0 * kDeg, 1e-15);
  EXPECT_EQ(astro::meanObliquity(0.0), 23.45229444 * kDeg);
}

TEST(Obliquity, On1994January1) {
  const double eps0 = astro::meanObliquity(34333.5);
  EXPECT_EQ(asShown(eps0 / kDeg, "23.44006"), "23.44006");
  EXPECT_EQ(asShown(eps0, "0.409106"), "0.409106");
}

TEST(Equatorial, CardinalLongitudes) {
  const double t = 34333.5;
  const double trueObliquity = astro::meanObliquity(t) + astro::nutation(t).obliquity;
  const double pi = 3.141592653589793;
  struct Case {
    double lambda, alpha, delta, tolerance;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0, 0.0},
      {pi / 2, pi / 2, trueObliquity, 1e-15},  // cos(lambda) is a tiny positive double here
      {pi, pi, 0.0, 1e-16},                    // cos(lambda) < 0 puts alpha in the left half
      {3 * pi / 2, 3 * pi / 2, -trueObliquity, 1e-15},
  };
  for (const Case& c : cases) {
    const astro::Equatorial q = astro::eclipticToEquatorial(t, 0.0, c.lambda);
    EXPECT_NEAR(q.rightAscension, c.alpha, 1e-15) << c.lambda;
    EXPECT_NEAR(q.declination, c.delta, c.tolerance) << c.lambda;
    EXPECT_TRUE(q.rightAscension >= 0.0 && q.rightAscension < 2 * pi);
  }
  // The pole of the ecliptic lies at declination 90 - obliquity, right ascension 18 h.
  const astro::Equatorial pole = astro::eclipticToEquatorial(t, pi / 2, 0.0);
  EXPECT_NEAR(pole.declination, pi / 2 - trueObliquity, 1e-12);
  EXPECT_NEAR(pole.rightAscension, 3 * pi / 2, 1e-12);
  // A general point, against the textbook spherical formulas.
  const double beta = 4.0 * kDeg, lambda = 138.0 * kDeg;
  const astro::Equatorial q = astro::eclipticToEquatorial(t, beta, lambda);
  const double e = trueObliquity;
  EXPECT_NEAR(std::sin(q.declination),
              std::sin(beta) * std::cos(e) + std::cos(beta) * std::sin(e) * std::sin(lambda),
              1e-15);
  EXPECT_NEAR(
      q.rightAscension,
      std::atan2(std::sin(lambda) * std::cos(e) - std::tan(beta) * std::sin(e), std::cos(lambda)),
      1e-15);
}

// The caches give a repeated instant the same results, and an interleaved instant its own.
// (What they save is counted once, in the almanac's budget of trigonometric calls.)
TEST(Equatorial, CachesNeverChangeResults) {
  const double t1 = 34400.25, t2 = 34401.75;
  const astro::Nutation n1 = astro::nutation(t1);
  const astro::Nutation again = astro::nutation(t1);
  EXPECT_EQ(again.longitude, n1.longitude);
  EXPECT_EQ(again.obliquity, n1.obliquity);

  const astro::Equatorial q1 = astro::eclipticToEquatorial(t1, 0.01, 2.0);
  const astro::Equatorial q1again = astro::eclipticToEquatorial(t1, 0.01, 2.0);
  EXPECT_EQ(q1again.rightAscension, q1.rightAscension);
  EXPECT_EQ(q1again.declination, q1.declination);

  const astro::Equatorial q2 = astro::eclipticToEquatorial(t2, 0.01, 2.0);
  EXPECT_NE(q2.declination, q1.declination);
  EXPECT_EQ(astro::eclipticToEquatorial(t1, 0.01, 2.0).declination, q1.declination);
  EXPECT_EQ(astro::nutation(t1).longitude, n1.longitude);
}

}  // namespace
