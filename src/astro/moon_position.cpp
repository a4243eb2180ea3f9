#include "astro/moon_position.h"

#include <array>
#include <cstdint>

#include "astro/angle_multiples.h"
#include "astro/day_numbers.h"
#include "astro/trig.h"

namespace astro {

namespace {

// One periodic term: coefficient in degrees, the power of the eccentricity factor E that
// goes with the sun's anomaly in the argument, and the argument as multiples of the mean
// elongation D, the moon's anomaly Mm, the sun's anomaly Ms and the argument of latitude F.
struct LunarTerm {
  double coefficient;
  std::int8_t ePower;
  std::int8_t d, mm, ms, f;
};

// Longitude, sine terms.
constexpr std::array<LunarTerm, 50> kLongitudeTerms = {{
    {+6.28875, 0, 0, 1, 0, 0},    {+1.27402, 0, 2, -1, 0, 0},   {+0.658309, 0, 2, 0, 0, 0},
    {+0.213616, 0, 0, 2, 0, 0},   {-0.185596, 1, 0, 0, 1, 0},   {-0.114336, 0, 0, 0, 0, 2},
    {+0.058793, 0, 2, -2, 0, 0},  {+0.057212, 1, 2, -1, -1, 0}, {+0.05332, 0, 2, 1, 0, 0},
    {+0.045874, 1, 2, 0, -1, 0},  {+0.041024, 1, 0, 1, -1, 0},  {-0.034718, 0, 1, 0, 0, 0},
    {-0.030465, 1, 0, 1, 1, 0},   {+0.015326, 0, 2, 0, 0, -2},  {-0.012528, 0, 0, 1, 0, 2},
    {-0.01098, 0, 0, -1, 0, 2},   {+0.010674, 0, 4, -1, 0, 0},  {+0.010034, 0, 0, 3, 0, 0},
    {+0.008548, 0, 4, -2, 0, 0},  {-0.00791, 1, 2, -1, 1, 0},   {-0.006783, 1, 2, 0, 1, 0},
    {+0.005162, 0, -1, 1, 0, 0},  {+0.005, 1, 1, 0, 1, 0},      {+0.004049, 1, 2, 1, -1, 0},
    {+0.003996, 0, 2, 2, 0, 0},   {+0.003862, 0, 4, 0, 0, 0},   {+0.003665, 0, 2, -3, 0, 0},
    {+0.002695, 1, 0, 2, -1, 0},  {+0.002602, 0, -2, 1, 0, -2}, {+0.002396, 1, 2, -2, -1, 0},
    {-0.002349, 0, 1, 1, 0, 0},   {+0.002249, 2, 2, 0, -2, 0},  {-0.002125, 1, 0, 2, 1, 0},
    {-0.002079, 2, 0, 0, 2, 0},   {+0.002059, 2, 2, -1, -2, 0}, {-0.001773, 0, 2, 1, 0, -2},
    {-0.001595, 0, 2, 0, 0, 2},   {+0.00122, 1, 4, -1, -1, 0},  {-0.00111, 0, 0, 2, 0, 2},
    {+0.000892, 0, -3, 1, 0, 0},  {-0.000811, 1, 2, 1, 1, 0},   {+0.000761, 1, 4, -2, -1, 0},
    {+0.000717, 2, 0, 1, -2, 0},  {+0.000704, 2, -2, 1, -2, 0}, {+0.000693, 1, 2, -2, 1, 0},
    {+0.000598, 1, 2, 0, -1, -2}, {+0.00055, 0, 4, 1, 0, 0},    {+0.000538, 0, 0, 4, 0, 0},
    {+0.000521, 1, 4, 0, -1, 0},  {+0.000486, 0, -1, 2, 0, 0},
}};

// Latitude, sine terms.
constexpr std::array<LunarTerm, 45> kLatitudeTerms = {{
    {+5.12819, 0, 0, 0, 0, 1},    {+0.280606, 0, 0, 1, 0, 1},    {+0.277693, 0, 0, 1, 0, -1},
    {+0.173238, 0, 2, 0, 0, -1},  {+0.055413, 0, 2, -1, 0, 1},   {+0.046272, 0, 2, -1, 0, -1},
    {+0.032573, 0, 2, 0, 0, 1},   {+0.017198, 0, 0, 2, 0, 1},    {+0.009267, 0, 2, 1, 0, -1},
    {+0.008823, 0, 0, 2, 0, -1},  {+0.008247, 1, 2, 0, -1, -1},  {+0.004323, 0, 2, -2, 0, -1},
    {+0.0042, 0, 2, 1, 0, 1},     {+0.003372, 1, -2, 0, -1, 1},  {+0.002472, 1, 2, -1, -1, 1},
    {+0.002222, 1, 2, 0, -1, 1},  {+0.002072, 1, 2, -1, -1, -1}, {+0.001877, 1, 0, 1, -1, 1},
    {+0.001828, 0, 4, -1, 0, -1}, {-0.001803, 1, 0, 0, 1, 1},    {-0.00175, 0, 0, 0, 0, 3},
    {+0.00157, 1, 0, 1, -1, -1},  {-0.001487, 0, 1, 0, 0, 1},    {-0.001481, 1, 0, 1, 1, 1},
    {+0.001417, 1, 0, -1, -1, 1}, {+0.00135, 1, 0, 0, -1, 1},    {+0.00133, 0, -1, 0, 0, 1},
    {+0.001106, 0, 0, 3, 0, 1},   {+0.00102, 0, 4, 0, 0, -1},    {+0.000833, 0, 4, -1, 0, 1},
    {+0.000781, 0, 0, 1, 0, -3},  {+0.00067, 0, 4, -2, 0, 1},    {+0.000606, 0, 2, 0, 0, -3},
    {+0.000597, 0, 2, 2, 0, -1},  {+0.000492, 1, 2, 1, -1, -1},  {+0.00045, 0, -2, 2, 0, -1},
    {+0.000439, 0, 0, 3, 0, -1},  {+0.000423, 0, 2, 2, 0, 1},    {+0.000422, 0, 2, -3, 0, -1},
    {-0.000367, 1, 2, -1, 1, 1},  {-0.000353, 1, 2, 0, 1, 1},    {+0.000331, 0, 4, 0, 0, 1},
    {+0.000317, 1, 2, 1, -1, 1},  {+0.000306, 2, 2, 0, -2, -1},  {-0.000283, 0, 0, 1, 0, 3},
}};

// Parallax, cosine terms, added to a constant.
constexpr double kParallaxConstant = 0.950724;
constexpr std::array<LunarTerm, 30> kParallaxTerms = {{
    {+0.051818, 0, 0, 1, 0, 0},   {+0.009531, 0, 2, -1, 0, 0}, {+0.007843, 0, 2, 0, 0, 0},
    {+0.002824, 0, 0, 2, 0, 0},   {+0.000857, 0, 2, 1, 0, 0},  {+0.000533, 1, 2, 0, -1, 0},
    {+0.000401, 1, 2, -1, -1, 0}, {+0.00032, 1, 0, 1, -1, 0},  {-0.000271, 0, 1, 0, 0, 0},
    {-0.000264, 1, 0, 1, 1, 0},   {-0.000198, 0, 0, -1, 0, 2}, {+0.000173, 0, 0, 3, 0, 0},
    {+0.000167, 0, 4, -1, 0, 0},  {-0.000111, 1, 0, 0, 1, 0},  {+0.000103, 0, 4, -2, 0, 0},
    {-0.000084, 0, -2, 2, 0, 0},  {-0.000083, 1, 2, 0, 1, 0},  {+0.000079, 0, 2, 2, 0, 0},
    {+0.000072, 0, 4, 0, 0, 0},   {+0.000064, 1, 2, 1, -1, 0}, {-0.000063, 1, 2, -1, 1, 0},
    {+0.000041, 1, 1, 0, 1, 0},   {+0.000035, 1, 0, 2, -1, 0}, {-0.000033, 0, -2, 3, 0, 0},
    {-0.00003, 0, 1, 1, 0, 0},    {-0.000029, 0, -2, 0, 0, 2}, {-0.000029, 1, 0, 2, 1, 0},
    {+0.000026, 2, 2, 0, -2, 0},  {-0.000023, 0, -2, 1, 0, 2}, {+0.000019, 1, 4, -1, -1, 0},
}};

// Largest multiple of one element in any argument of the three series.
constexpr int kMaxMultiple = 4;

template <std::size_t N>
constexpr bool multiplesWithin(const std::array<LunarTerm, N>& terms) {
  for (const LunarTerm& t : terms)
    for (int k : {t.d, t.mm, t.ms, t.f})
      if (k < -kMaxMultiple || k > kMaxMultiple) return false;
  return true;
}
static_assert(multiplesWithin(kLongitudeTerms) && multiplesWithin(kLatitudeTerms) &&
              multiplesWithin(kParallaxTerms));

// An argument is split into its (D, Mm) part and its (Ms, F) part. The series have few
// distinct parts (26 and 16 for 125 terms): each is built once per position, and a term's
// sine or cosine is then one angle addition of its two parts.
struct Part {
  std::int8_t first, second;  // multiples of D and Mm, or of Ms and F
};

struct PartList {
  std::array<Part, (2 * kMaxMultiple + 1) * (2 * kMaxMultiple + 1)> parts{};
  std::size_t count = 0;

  // The index of the part, added when it is new.
  constexpr std::uint8_t indexOf(Part p) {
    for (std::size_t i = 0; i < count; ++i)
      if (parts[i].first == p.first && parts[i].second == p.second)
        return static_cast<std::uint8_t>(i);
    parts[count] = p;
    return static_cast<std::uint8_t>(count++);
  }
};

// For each term of one series, the indices of its two parts.
template <std::size_t N>
struct TermParts {
  std::array<std::uint8_t, N> dmm{}, msf{};
};

struct SeriesParts {
  PartList dmm, msf;
  TermParts<kLongitudeTerms.size()> longitude;
  TermParts<kLatitudeTerms.size()> latitude;
  TermParts<kParallaxTerms.size()> parallax;
};

template <std::size_t N>
constexpr void addTerms(const std::array<LunarTerm, N>& terms, SeriesParts& s, TermParts<N>& out) {
  for (std::size_t i = 0; i < N; ++i) {
    out.dmm[i] = s.dmm.indexOf({terms[i].d, terms[i].mm});
    out.msf[i] = s.msf.indexOf({terms[i].ms, terms[i].f});
  }
}

constexpr SeriesParts kParts = [] {
  SeriesParts s;
  addTerms(kLongitudeTerms, s, s.longitude);
  addTerms(kLatitudeTerms, s, s.latitude);
  addTerms(kParallaxTerms, s, s.parallax);
  return s;
}();

// The sines and cosines of every part at one instant, and the eccentricity factor E.
struct Elements {
  std::array<SineCosine, kParts.dmm.count> dmm;
  std::array<SineCosine, kParts.msf.count> msf;
  double e;
};

Elements elementsAt(double d, double mm, double ms, double f, double e) {
  const AngleMultiples<kMaxMultiple> dk(d), mmk(mm), msk(ms), fk(f);
  Elements el;
  for (std::size_t i = 0; i < el.dmm.size(); ++i) {
    const Part p = kParts.dmm.parts[i];
    el.dmm[i] = addAngles(dk[p.first], mmk[p.second]);
  }
  for (std::size_t i = 0; i < el.msf.size(); ++i) {
    const Part p = kParts.msf.parts[i];
    el.msf[i] = addAngles(msk[p.first], fk[p.second]);
  }
  el.e = e;
  return el;
}

// Sum of coefficient * E^power * sin or cos(argument) over one series, in degrees.
template <std::size_t N>
double sumSeries(const std::array<LunarTerm, N>& terms, const TermParts<N>& parts,
                 const Elements& el, bool cosine) {
  const double eFactor[3] = {1.0, el.e, el.e * el.e};
  double sum = 0.0;
  for (std::size_t i = 0; i < N; ++i) {
    const SineCosine& a = el.dmm[parts.dmm[i]];
    const SineCosine& b = el.msf[parts.msf[i]];
    const double wave =
        cosine ? a.cosine * b.cosine - a.sine * b.sine : a.sine * b.cosine + a.cosine * b.sine;
    sum += terms[i].coefficient * eFactor[terms[i].ePower] * wave;
  }
  return sum;
}

}  // namespace

MoonPosition moonPosition(double dayNumber) {
  const double t = dayNumber / 36525.0;
  const double t2 = t * t;

  // Mean motions from the periods in days of the moon's longitude, the sun's anomaly, the
  // moon's anomaly, the elongation, the argument of latitude and the node.
  constexpr double kPeriods[6] = {27.32158213, 365.2596407, 27.55455094,
                                  29.53058868, 27.21222039, 6798.363307};
  double q[6];
  for (int i = 0; i < 6; ++i) q[i] = 360.0 * fractionOfTurn(dayNumber / kPeriods[i]);

  // Mean elements, degrees.
  double lm = 270.434164 + q[0] - (0.001133 - 0.0000019 * t) * t2;
  double ms = 358.475833 + q[1] - (0.00015 + 0.0000033 * t) * t2;
  double mm = 296.104608 + q[2] + (0.009192 + 0.0000144 * t) * t2;
  double d = 350.737486 + q[3] - (0.001436 - 0.0000019 * t) * t2;
  double f = 11.250889 + q[4] - (0.003211 + 0.0000003 * t) * t2;
  const double n = 259.183275 - q[5] + (0.002078 + 0.000022 * t) * t2;

  // Long-period corrections; the node itself is left as it is.
  const double sa = trig::sin((51.2 + 20.2 * t) * kDegToRad);
  const double sn = trig::sin(n * kDegToRad);
  const double sb = 0.003964 * trig::sin((346.56 + (132.87 - 0.0091731 * t) * t) * kDegToRad);
  const double w = (n + 275.05 - 2.3 * t) * kDegToRad;
  const double sw = trig::sin(w);
  lm += 0.000233 * sa + sb + 0.001964 * sn;
  ms -= 0.001778 * sa;
  mm += 0.000817 * sa + sb + 0.002541 * sn;
  f += sb - 0.024691 * sn - 0.004328 * sw;
  d += 0.002011 * sa + sb + 0.001964 * sn;

  const Elements el = elementsAt(d * kDegToRad, mm * kDegToRad, ms * kDegToRad, f * kDegToRad,
                                 1.0 - (0.002495 + 0.00000752 * t) * t);
  const double nRad = n * kDegToRad;

  MoonPosition p;
  p.longitude =
      lm * kDegToRad + sumSeries(kLongitudeTerms, kParts.longitude, el, false) * kDegToRad;
  wrapToRange(p.longitude, kFullCircle);
  p.latitude = sumSeries(kLatitudeTerms, kParts.latitude, el, false) * kDegToRad *
               (1.0 - 0.0004664 * trig::cos(nRad) - 0.0000754 * trig::cos(w));
  p.parallax =
      (kParallaxConstant + sumSeries(kParallaxTerms, kParts.parallax, el, true)) * kDegToRad;
  return p;
}

}  // namespace astro
