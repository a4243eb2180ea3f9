#include "chart/chart_layout.h"

#include <array>

namespace chart {

namespace {

// clang-format off
constexpr std::array<ChartLayout, 3> kLayouts = {{
    {-76, 0, 18, 25, 25, 31, 33, 34, 35, 36, 37, 44, 110, 153, 171, 177, 179, 178, 185, 186,
     185, 191, 192, 192},
    {-122, 3, 41, 48, 62, 67, 71, 72, 76, 81, 86, 91, 194, 244, 309, 316, 318, 319, 327, 328,
     329, 337, 338, 340},
    // The bars reach down to 456 and 466 so that they hold the 8-pixel rise and set times
    // written on them in black at 448 and 458, as on 350-line screens (the bottoms 449 and 459
    // of the original table left the times black on black).
    {-183, 4, 49, 56, 70, 75, 79, 80, 84, 89, 94, 99, 263, 309, 366, 439, 446, 448, 456, 457,
     458, 466, 467, 468},
}};
// clang-format on

}  // namespace

int layoutClass(int maxY) {
  return maxY > 350 ? 2 : maxY > 200 ? 1 : 0;
}

const ChartLayout& chartLayout(int cls) {
  return kLayouts[static_cast<std::size_t>(cls < 0 ? 0 : cls > 2 ? 2 : cls)];
}

}  // namespace chart
