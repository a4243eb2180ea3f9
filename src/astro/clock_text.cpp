#include "astro/clock_text.h"

#include <cstdio>

#include "astro/day_numbers.h"

namespace astro {

std::string formatClockTime(double x) {
  std::int32_t h = truncToInt32(x);
  // The minutes are kept in single precision, as the chart's times always were.
  float m = static_cast<float>((x - h) * 60.0);
  if (m >= 59.5f) {
    h = h + 1;
    if (h == 24) h = 0;
    m = 0.0f;
  }
  char text[24];
  std::snprintf(text, sizeof text, "%2d:%02d", static_cast<int>(h), truncToInt32(m + 0.5));
  return text;
}

}  // namespace astro
