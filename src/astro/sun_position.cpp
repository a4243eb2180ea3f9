#include "astro/sun_position.h"

#include <cmath>

#include "astro/day_numbers.h"
#include "astro/trig.h"

namespace astro {

KeplerSolution solveKepler(double m, double e) {
  // Truncating reduction: the reduced anomaly keeps the sign of m.
  const double reduced = m - std::trunc(m / kFullCircle) * kFullCircle;
  double ea = reduced;
  for (;;) {
    const double f = ea - e * trig::sin(ea) - reduced;
    if (std::fabs(f) < 0.000001) break;
    ea = ea - f / (1.0 - e * trig::cos(ea));
  }
  KeplerSolution s;
  s.trueAnomaly = 2.0 * trig::atan(std::sqrt((1.0 + e) / (1.0 - e)) * trig::tan(ea / 2.0));
  s.eccentricAnomaly = ea;
  return s;
}

SunPosition sunPosition(double dayNumber) {
  const double t = dayNumber / 36525.0;
  const double t2 = t * t;
  // Newcomb's mean elements referred to 1900, in degrees.
  const double l = 279.69668 + 0.0003025 * t2 + 360.0 * fractionOfTurn(100.0021359 * t);
  const double ms =
      358.47583 - (0.00015 + 0.0000033 * t) * t2 + 360.0 * fractionOfTurn(99.99736042000039 * t);
  const double e = 0.016751 - 0.0000418 * t - 0.000000126 * t2;
  const KeplerSolution k = solveKepler(ms * kDegToRad, e);

  // Perturbations by Venus (a1, a2), Jupiter (a3), the moon (a4), a long-period term (a5)
  // and a further planetary term in the distance (a6).
  const double a1 = (153.23 + 360.0 * fractionOfTurn(62.55209472000015 * t)) * kDegToRad;
  const double a2 = (216.57 + 360.0 * fractionOfTurn(125.1041894 * t)) * kDegToRad;
  const double a3 = (312.69 + 360.0 * fractionOfTurn(91.56766028 * t)) * kDegToRad;
  const double a4 = (350.74 - 0.00144 * t2 + 360.0 * fractionOfTurn(1236.853095 * t)) * kDegToRad;
  const double a5 = (231.19 + 20.2 * t) * kDegToRad;
  const double a6 = (353.4 + 360.0 * fractionOfTurn(183.1353208 * t)) * kDegToRad;
  const double dl = 0.00134 * trig::cos(a1) + 0.00154 * trig::cos(a2) + 0.002 * trig::cos(a3) +
                    0.00179 * trig::sin(a4) + 0.00178 * trig::sin(a5);
  const double dr = 0.00000543 * trig::sin(a1) + 0.00001575 * trig::sin(a2) +
                    0.00001627 * trig::sin(a3) + 0.00003076 * trig::cos(a4) +
                    0.00000927 * trig::sin(a6);

  SunPosition p;
  p.longitude = (l - ms + dl) * kDegToRad + k.trueAnomaly;
  wrapToRange(p.longitude, kFullCircle);
  p.distance = 1.0000002 * (1.0 - e * trig::cos(k.eccentricAnomaly)) + dr;
  return p;
}

}  // namespace astro
