#pragma once
// Values compared to the digits a published figure shows.

#include <cstdio>
#include <string>

namespace astro_test {

inline std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The number of decimals written in a figure such as "5.6084".
inline int decimalsOf(const std::string& figure) {
  const std::size_t dot = figure.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(figure.size() - dot - 1);
}

// value rounded to as many decimals as figure shows, as text.
inline std::string asShown(double value, const std::string& figure) {
  return fixed(value, decimalsOf(figure));
}

inline constexpr double kDeg = 3.141592653589793 / 180.0;

}  // namespace astro_test
