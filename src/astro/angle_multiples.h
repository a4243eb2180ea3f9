#pragma once
// The sines and cosines of the whole multiples of one angle, built by angle addition from a
// single sine and cosine. The periodic series of the moon and of nutation have arguments that
// are small integer combinations of a few angles; with these tables each term costs a few
// multiplications instead of a trigonometric call.

#include <array>
#include <cstddef>

#include "astro/trig.h"

namespace astro {

// sin and cos of (a + b) from those of a and b.
constexpr SineCosine addAngles(const SineCosine& a, const SineCosine& b) {
  return {a.sine * b.cosine + a.cosine * b.sine, a.cosine * b.cosine - a.sine * b.sine};
}

// sin and cos of k * angle for k = -MaxMultiple..MaxMultiple. Each step adds the angle once
// more, so multiple k carries about k rounding errors of one product: 1e-15 for the small
// multiples the series use.
template <int MaxMultiple>
class AngleMultiples {
 public:
  explicit AngleMultiples(double angle) {
    const SineCosine one{trig::sin(angle), trig::cos(angle)};
    at(0) = SineCosine{0.0, 1.0};
    for (int k = 1; k <= MaxMultiple; ++k) {
      at(k) = k == 1 ? one : addAngles(at(k - 1), one);
      at(-k) = SineCosine{-at(k).sine, at(k).cosine};
    }
  }

  // The sine and cosine of k * angle, |k| <= MaxMultiple.
  const SineCosine& operator[](int k) const {
    return values_[static_cast<std::size_t>(k + MaxMultiple)];
  }

 private:
  SineCosine& at(int k) { return values_[static_cast<std::size_t>(k + MaxMultiple)]; }
  std::array<SineCosine, static_cast<std::size_t>(2 * MaxMultiple + 1)> values_{};
};

}  // namespace astro
