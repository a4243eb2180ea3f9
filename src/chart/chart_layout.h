#pragma once
// The chart's vertical positions for the three screen heights (200, 350 and 480 rows).

#include <cstdint>

namespace chart {

struct ChartLayout {
  int16_t yScalePercent;    // pixels per 100 units of the left scale (negative: upwards)
  int16_t titleFontSize;    // triplex size of the product line
  int16_t statusTop;        // status band top and status text y
  int16_t statusBottom;     // status band bottom; day captions y
  int16_t bestLabelY;       // "Best" caption
  int16_t spare;            // not read
  int16_t headerRuleY;      // yellow rule under the header; cursor top
  int16_t tickTop;          // top of hour ticks
  int16_t shortTickBottom;  // bottom of short ticks
  int16_t longTickBottom;   // bottom of long ticks; "M" and "N"
  int16_t hourDigitY;       // "4" and "8"
  int16_t midnightLineTop;  // top of the thick midnight line
  int16_t scaleMidY;        // the 50 level of the left scale
  int16_t curveHeight;      // curve scale
  int16_t moonCaptionY;     // "MOON" captions
  int16_t baselineY;        // curve baseline; bottom of midnight line and cursor
  int16_t moonBarTop;
  int16_t moonLabelY;  // moon times and "Rise"/"Set"
  int16_t moonBarBottom;
  int16_t sunBarTop;
  int16_t sunLabelY;  // sun times, "Rise"/"Set" and "SUN" captions
  int16_t sunBarBottom;
  int16_t footerRuleY;  // white rule above the moon text
  int16_t moonTextY;
};

// 0 for 200-row screens, 1 for 350, 2 for 480.
int layoutClass(int maxY);
const ChartLayout& chartLayout(int layoutClass);

}  // namespace chart
