#include "chart/chart_almanac.h"

#include <cstdio>

namespace chart {

void chartAlmanac(ChartDays& days, std::time_t, const std::function<void()>&) {
  // The astronomy is not linked in yet: an empty sky.
  days = ChartDays{};
}

std::string clockText(double hours) {
  int h = static_cast<int>(hours);
  float m = static_cast<float>((hours - h) * 60.0);
  if (m >= 59.5f) {
    h = h + 1 == 24 ? 0 : h + 1;
    m = 0.0f;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%2d:%02d", h, static_cast<int>(m + 0.5f));
  return text;
}

}  // namespace chart
