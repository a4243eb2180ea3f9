#include "astro/equatorial.h"

#include "astro/astro_caches.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "astro/angle_multiples.h"
#include "astro/day_numbers.h"
#include "astro/one_entry_cache.h"
#include "astro/trig.h"

namespace astro {

namespace {

// One nutation term: amplitude (a + b T) in seconds of arc, and the argument as multiples
// of twice the sun's mean longitude (L2), twice the moon's mean longitude (D2), the sun's
// mean anomaly (M1), the moon's mean anomaly (M2) and the longitude of the node (N1).
struct NutationTerm {
  double a, b;
  std::int8_t l2, d2, m1, m2, n1;
};

// In longitude, sine terms, summed in this order.
constexpr std::array<NutationTerm, 13> kLongitudeTerms = {{
    {-17.2327, -0.01737, 0, 0, 0, 0, 1},
    {-1.2729, -0.00013, 1, 0, 0, 0, 0},
    {+0.2088, 0.0, 0, 0, 0, 0, 2},
    {-0.2037, 0.0, 0, 1, 0, 0, 0},
    {+0.1261, -0.00031, 0, 0, 1, 0, 0},
    {+0.0675, 0.0, 0, 0, 0, 1, 0},
    {-0.0497, +0.00012, 1, 0, 1, 0, 0},
    {-0.0342, 0.0, 0, 1, 0, 0, -1},
    {-0.0261, 0.0, 0, 1, 0, 1, 0},
    {+0.0214, 0.0, 1, 0, -1, 0, 0},
    {-0.0149, 0.0, 1, -1, 0, 1, 0},
    {+0.0124, 0.0, 1, 0, 0, 0, -1},
    {+0.0114, 0.0, 0, 1, 0, -1, 0},
}};

// In obliquity, cosine terms, summed in this order.
constexpr std::array<NutationTerm, 9> kObliquityTerms = {{
    {+9.21, +0.00091, 0, 0, 0, 0, 1},
    {+0.5522, -0.00029, 1, 0, 0, 0, 0},
    {-0.0904, 0.0, 0, 0, 0, 0, 2},
    {+0.0884, 0.0, 0, 1, 0, 0, 0},
    {+0.0216, 0.0, 1, 0, 1, 0, 0},
    {+0.0183, 0.0, 0, 1, 0, 0, -1},
    {+0.0113, 0.0, 0, 1, 0, 1, 0},
    {-0.0093, 0.0, 1, 0, -1, 0, 0},
    {-0.0066, 0.0, 1, 0, 0, 0, -1},
}};

// Largest multiple of one argument in the two series (2 N1).
constexpr int kMaxMultiple = 2;

template <std::size_t N>
constexpr bool multiplesWithin(const std::array<NutationTerm, N>& terms) {
  for (const NutationTerm& t : terms)
    for (int k : {t.l2, t.d2, t.m1, t.m2, t.n1})
      if (k < -kMaxMultiple || k > kMaxMultiple) return false;
  return true;
}
static_assert(multiplesWithin(kLongitudeTerms) && multiplesWithin(kObliquityTerms));

// The two series share their arguments (the nine of the obliquity are among the thirteen of
// the longitude): each distinct argument is built once, by angle addition of the multiples
// it has, and both series read it.
using Multiples = std::array<std::int8_t, 5>;  // of L2, D2, M1, M2, N1

constexpr Multiples multiplesOf(const NutationTerm& t) {
  return {t.l2, t.d2, t.m1, t.m2, t.n1};
}

struct ArgumentPlan {
  std::array<Multiples, kLongitudeTerms.size() + kObliquityTerms.size()> arguments{};
  std::size_t count = 0;
  std::array<std::uint8_t, kLongitudeTerms.size()> longitude{};
  std::array<std::uint8_t, kObliquityTerms.size()> obliquity{};

  constexpr std::uint8_t indexOf(const Multiples& m) {
    for (std::size_t i = 0; i < count; ++i)
      if (arguments[i] == m) return static_cast<std::uint8_t>(i);
    arguments[count] = m;
    return static_cast<std::uint8_t>(count++);
  }
};

constexpr ArgumentPlan kPlan = [] {
  ArgumentPlan p;
  for (std::size_t i = 0; i < kLongitudeTerms.size(); ++i)
    p.longitude[i] = p.indexOf(multiplesOf(kLongitudeTerms[i]));
  for (std::size_t i = 0; i < kObliquityTerms.size(); ++i)
    p.obliquity[i] = p.indexOf(multiplesOf(kObliquityTerms[i]));
  return p;
}();

using Arguments = std::array<SineCosine, kPlan.count>;

Arguments argumentsAt(const std::array<double, 5>& angles) {
  std::array<AngleMultiples<kMaxMultiple>, 5> multiples{
      AngleMultiples<kMaxMultiple>(angles[0]), AngleMultiples<kMaxMultiple>(angles[1]),
      AngleMultiples<kMaxMultiple>(angles[2]), AngleMultiples<kMaxMultiple>(angles[3]),
      AngleMultiples<kMaxMultiple>(angles[4])};
  Arguments out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    SineCosine z;  // the zero angle
    for (std::size_t j = 0; j < 5; ++j) {
      const int k = kPlan.arguments[i][j];
      if (k != 0) z = addAngles(z, multiples[j][k]);
    }
    out[i] = z;
  }
  return out;
}

template <std::size_t N>
double sumSeconds(const std::array<NutationTerm, N>& terms,
                  const std::array<std::uint8_t, N>& argumentIndex, const Arguments& g, double t,
                  bool cosine) {
  double sum = 0.0;
  for (std::size_t i = 0; i < N; ++i) {
    const SineCosine& arg = g[argumentIndex[i]];
    sum += (terms[i].a + terms[i].b * t) * (cosine ? arg.cosine : arg.sine);
  }
  return sum;
}

}  // namespace

Nutation nutation(double dayNumber, AstroCaches* caches) {
  if (caches)
    if (const Nutation* cached = caches->nutation.find(dayNumber)) return *cached;
  const double t = dayNumber / 36525.0;
  const double t2 = t * t;
  const double l1 = 279.697 + 0.000303 * t2 + 360.0 * fractionOfTurn(100.0021358 * t);
  const double d1 = 270.434 - 0.001133 * t2 + 360.0 * fractionOfTurn(1336.855231 * t);
  const Arguments g = argumentsAt(
      {2.0 * l1 * kDegToRad, 2.0 * d1 * kDegToRad,
       (358.476 - 0.00015 * t2 + 360.0 * fractionOfTurn(99.99736056000026 * t)) * kDegToRad,
       (296.105 + 0.009192 * t2 + 360.0 * fractionOfTurn(1325.552359 * t)) * kDegToRad,
       (259.183 + 0.002078 * t2 - 360.0 * fractionOfTurn(5.372616667 * t)) * kDegToRad});

  Nutation n;
  n.longitude = sumSeconds(kLongitudeTerms, kPlan.longitude, g, t, false) / 3600.0 * kDegToRad;
  n.obliquity = sumSeconds(kObliquityTerms, kPlan.obliquity, g, t, true) / 3600.0 * kDegToRad;
  return caches ? caches->nutation.store(dayNumber, n) : n;
}

double meanObliquity(double dayNumber, AstroCaches* caches) {
  if (caches)
    if (const double* cached = caches->obliquity.find(dayNumber)) return *cached;
  const double t = dayNumber / 36525.0;
  const double eps0 =
      (23.45229444 - (46.845 + (0.0059 - 0.00181 * t) * t) * t / 3600.0) * kDegToRad;
  return caches ? caches->obliquity.store(dayNumber, eps0) : eps0;
}

Equatorial eclipticToEquatorial(double dayNumber, double beta, double lambda, AstroCaches* caches) {
  SineCosine obliquity;
  if (const SineCosine* cached = caches ? caches->trueObliquity.find(dayNumber) : nullptr) {
    obliquity = *cached;
  } else {
    const double eps = meanObliquity(dayNumber, caches) + nutation(dayNumber, caches).obliquity;
    obliquity = {trig::sin(eps), trig::cos(eps)};
    if (caches) caches->trueObliquity.store(dayNumber, obliquity);
  }
  const double sinEps = obliquity.sine;
  const double cosEps = obliquity.cosine;

  double cy = trig::cos(beta);
  const double sy = trig::sin(beta);
  if (std::fabs(cy) < 1e-20) cy = 1e-20;  // the poles of the ecliptic
  const double ty = sy / cy;
  const double cx = trig::cos(lambda);
  const double sx = trig::sin(lambda);

  Equatorial q;
  q.declination = trig::asin(sy * cosEps + cy * sinEps * sx);
  // The two-argument arc tangent puts the angle in its quadrant and stays defined where
  // cos(lambda) is exactly 0.
  q.rightAscension = trig::atan2(sx * cosEps - ty * sinEps, cx);
  wrapToRange(q.rightAscension, kFullCircle);
  return q;
}

}  // namespace astro
