/*
 * Computes a chart's model and then paints it, as two separate phases. computeChartModel fills the
 * days and counts progress steps; drawChart reads the finished run and replays those counts as
 * blinks, so a redraw can skip the computing. The drawing helpers share the graphics library's
 * current colour, font, justification and write mode, so their order matters: the column loop
 * expects centred text and XOR mode, and its helpers leave both that way.
 */
#include "chart/chart_drawing.h"

#include <cstdio>
#include <string_view>

#include "astro/clock_text.h"
#include "chart/chart_layout.h"
#include "chart/chart_status.h"
#include "gfx/graphics.h"
#include "model/chart_time_base.h"
#include "model/species.h"
#include "pc/clock.h"
#include "pc/machine.h"
#include "state/app_state.h"
#include "state/shown_place_name.h"

namespace chart {

namespace {

constexpr int kBlack = 0, kLightGreen = 10, kLightCyan = 11, kLightRed = 12, kLightMagenta = 13,
              kYellow = 14, kWhite = 15;

void centred() {
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
}
void leftAligned() {
  gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
}

void text(int x, int y, std::string_view s) {
  gfx::outTextXY(x, y, s);
}

// Day captions: "am Wed Mar 16 pm" for the chosen day's midnight and the next one.
std::array<std::string, 4> dayLabels(std::time_t midnight) {
  // Entries 0 and 3 stay empty, so a count of midnights passed remains a valid index even for a
  // midnight without a caption.
  std::array<std::string, 4> labels;
  for (int i = 1; i <= 2; ++i) {
    const std::string date = pc::dateText(midnight + (i - 1) * 86400);
    labels[static_cast<std::size_t>(i)] = "am " + date.substr(0, 10) + " pm";
  }
  return labels;
}

void drawTitle(const ChartState& state, const ChartRequest& request, int cls) {
  char title[160];
  std::snprintf(title, sizeof title, "Chart of %s Predictions { %d }",
                state::shownPlaceName(request.placeName).c_str(), request.year);
  gfx::setColor(kWhite);
  centred();
  selectTextFont(cls);
  text(state.maxX / 2, 0, title);
}

void drawProductLine(const ChartState& state, const ChartLayout& layout, int cls) {
  gfx::setColor(kWhite);
  centred();
  if (cls == 0)
    setUserScaledStyle(gfx::kTriplexFont, 1, 1, 1, 4);
  else
    setTextStyleChecked(gfx::kTriplexFont, gfx::kHorizontal, layout.titleFontSize);
  text(state.maxX / 2, cls == 0 ? 9 : 16, "Finnowcast");
  gfx::line(1, layout.footerRuleY, state.maxX - 1, layout.footerRuleY);
  selectTextFont(cls);
}

void drawMoonText(const model::ChartDays& days, const ChartState& state, const ChartLayout& layout,
                  int cls) {
  char line[160];
  // moonWord is either empty or ends in "and ", so "Moon is FULL and 99% illuminated" and "Moon is
  // 72% illuminated" both read correctly. The cast drops any fraction of a percent.
  std::snprintf(line, sizeof line,
                "Moon is %s%2d%% illuminated   \xB3   Moon is %s%2d%% illuminated",
                moonWord(days, 1).c_str(), static_cast<int>(days[1].moonIllumination),
                moonWord(days, 2).c_str(), static_cast<int>(days[2].moonIllumination));
  gfx::setColor(kLightMagenta);
  centred();
  if (cls == 0) setUserScaledStyle(gfx::kSmallFont, 3, 2, 3, 4);
  text(state.maxX / 2, layout.moonTextY, line);
  if (cls == 0) setUserScaledStyle(gfx::kSmallFont, 1, 1, 3, 4);
}

void shortTick(int x, const ChartLayout& layout) {
  gfx::line(x, layout.tickTop, x, layout.shortTickBottom);
}
void longTick(int x, const ChartLayout& layout) {
  gfx::line(x, layout.tickTop, x, layout.longTickBottom);
}

// Hour marks every two hours; midnights also get the day caption and the thick line.
void drawHourMark(int x, int hour, int& midnights, const std::array<std::string, 4>& labels,
                  const ChartLayout& layout, int cls) {
  // Copy mode makes the marks replace the pixels beneath them; the function ends by returning to
  // XOR, which the caller set for its bars.
  gfx::setWriteMode(gfx::kCopyWrite);
  gfx::setColor(kYellow);
  switch (hour) {
    case 0: {
      if (cls == 0)
        setUserScaledStyle(gfx::kSmallFont, 2, 1, 3, 4);
      else
        setTextStyleChecked(gfx::kSansSerifFont, gfx::kHorizontal, 1);
      leftAligned();
      // The count picks the caption: with column 1 at 16:00, the first midnight gets labels[1],
      // the chosen day's. The cap at 3 keeps the index inside the array.
      midnights = midnights < 3 ? midnights + 1 : 3;
      text(x + 35, layout.statusBottom, labels[static_cast<std::size_t>(midnights)]);
      // A midnight within the first 50 columns, five hours, gets its caption but no thick line.
      if (x > 50) {
        gfx::setLineThickness(gfx::kThickWidth);
        gfx::line(x, layout.midnightLineTop, x, layout.baselineY);
        gfx::setLineThickness(gfx::kNormalWidth);
      }
      selectTextFont(cls);
      centred();
      text(x, layout.longTickBottom, "M");
      shortTick(x, layout);
      break;
    }
    case 12:
      text(x, layout.longTickBottom, "N");
      shortTick(x, layout);
      break;
    case 4:
    case 16:
      text(x, layout.hourDigitY, "4");
      longTick(x, layout);
      break;
    case 8:
    case 20:
      text(x, layout.hourDigitY, "8");
      longTick(x, layout);
      break;
    default:
      shortTick(x, layout);
      break;
  }
  gfx::setWriteMode(gfx::kXorWrite);
  selectTextFont(cls);
  centred();
}

// Called when a run closes, because the black times show only against bar columns already drawn.
// The two times may belong to different days, as a run can cross midnight. A run closing by column
// 80 gets no rise time and one starting at column 560 or later no set time, but "Rise" and "Set"
// are still written.
void drawMoonRunLabels(const model::MoonRun& run, const model::ChartDays& days,
                       const ChartLayout& layout) {
  gfx::setWriteMode(gfx::kCopyWrite);
  gfx::setColor(kBlack);
  if (run.close > 80)
    text(run.first + 22, layout.moonLabelY,
         astro::formatClockTime(days[static_cast<std::size_t>(run.firstDay)].moonrise));
  if (run.first < 560)
    text(run.close - 24, layout.moonLabelY,
         astro::formatClockTime(days[static_cast<std::size_t>(run.closeDay)].moonset));
  gfx::setColor(kYellow);
  text(run.first - 22, layout.moonLabelY, "Rise");
  text(run.close + 16, layout.moonLabelY, "Set");
  gfx::setWriteMode(gfx::kXorWrite);
}

// Differs from drawMoonRunLabels in that a run closing by column 80, just before the chosen day's
// standard midnight, gets no labels at all, and both times come from a single day.
void drawSunRunLabels(const model::SunRun& run, const astro::DayEvents& day,
                      const ChartLayout& layout) {
  if (run.close <= 80) return;
  gfx::setWriteMode(gfx::kCopyWrite);
  gfx::setColor(kBlack);
  text(run.first + 16, layout.sunLabelY, astro::formatClockTime(day.sunrise));
  text(run.close - 24, layout.sunLabelY, astro::formatClockTime(day.sunset));
  gfx::setColor(kLightRed);
  text(run.first - 26, layout.sunLabelY, "Rise");
  text(run.close + 16, layout.sunLabelY, "Set");
  gfx::setWriteMode(gfx::kXorWrite);
}

void drawLeftScale(const ChartLayout& layout, float scale) {
  gfx::setColor(kLightGreen);
  leftAligned();
  text(4, layout.bestLabelY, "Best");
  for (int n = 0; n < 8; ++n) {
    char label[16];
    std::snprintf(label, sizeof label, "%2.1f", 100.0 - 12.5 * n);
    // The label falls by 12.5 while the position falls by 25 units, so 50.0 lands on scaleMidY. On
    // the 480-row layout (scale -1.83, scaleMidY 263), n = 7 puts 12.5 at 400.25, cut to row 400.
    const float y = static_cast<float>(100 - 25 * n) * scale + static_cast<float>(layout.scaleMidY);
    text(3, static_cast<int>(y), label);
  }
}

void drawSpeciesPanel(const ChartState& state, const ChartLayout& layout, int cls, float scale,
                      int seasonDayValue) {
  const auto ranks = model::rankSpecies(seasonDayValue);
  const int w = gfx::textWidth("Largemouth Bass");
  const double h = state.letterHeight;
  const int top = layout.scaleMidY + layout.yScalePercent;
  // Names stand one and a half letters apart. With 8-pixel letters on the 480-row layout, top is
  // 263 - 183 = 80, so ranks 0 and 1 sit at rows 104 and 116.
  auto nameY = [&](int r) { return static_cast<int>(top + (1.5 * r + 3) * h); };
  for (int r = 0; r < model::kSpeciesCount; ++r) {
    const int y = nameY(r);
    clearBox(550, y, 562, static_cast<int>(y + 1.5 * h));
    gfx::setColor(kLightGreen);
    text(636 - w, y, ranks[static_cast<std::size_t>(r)].name);
  }
  gfx::setColor(kLightCyan);
  gfx::setWriteMode(gfx::kCopyWrite);
  for (int r = 0; r < model::kSpeciesCount; ++r) {
    const int level = ranks[static_cast<std::size_t>(r)].level;
    // Same mapping as the left scale, so each line starts at the height of its level. On the
    // 480-row layout level 75 gives 2 * 25 * -1.83 = -91.5, cut to -91, hence row 172.
    int y = layout.scaleMidY + static_cast<int>(2.0f * static_cast<float>(level - 50) * scale);
    if (cls == 0) y += 5;
    gfx::moveTo(80, y);
    // The level part ends 10 pixels further right with each following rank, so the slanting parts
    // leave for the names from different columns.
    gfx::lineTo(80 + 546 - w - (8 - r) * 10, y);
    gfx::lineTo(626 - w, static_cast<int>(top + (1.5 * r + 4) * h));
  }
  gfx::setWriteMode(gfx::kXorWrite);
  centred();
}

void drawCurve(const model::ActivityCurve& curve, const ChartLayout& layout) {
  gfx::setColor(kWhite);
  gfx::setWriteMode(gfx::kCopyWrite);
  // Starting on the baseline joins it to the first column's value. The values are already in
  // pixels, since the run was scaled to curveHeight.
  gfx::moveTo(1, layout.baselineY);
  for (int x = model::kFirstColumn; x <= model::kLastColumn; ++x)
    gfx::lineTo(x, layout.baselineY - static_cast<int>(curve[static_cast<std::size_t>(x)]));
}

}  // namespace

// d must be 1 or 2, since both neighbours are read from the four days. The comparisons are strict,
// so a tie with either neighbour gives no word. Illumination 97, 99, 98 yields "FULL and ", and a
// proximity peak on the same day makes it "FULL and nearest and ".
std::string moonWord(const model::ChartDays& days, int d) {
  const auto& prev = days[static_cast<std::size_t>(d - 1)];
  const auto& self = days[static_cast<std::size_t>(d)];
  const auto& next = days[static_cast<std::size_t>(d + 1)];
  std::string word;
  if (self.moonIllumination > prev.moonIllumination &&
      self.moonIllumination > next.moonIllumination)
    word = "FULL and ";
  else if (self.moonIllumination < prev.moonIllumination &&
           self.moonIllumination < next.moonIllumination)
    word = "NEW and ";
  if (self.moonProximity > prev.moonProximity && self.moonProximity > next.moonProximity)
    word += "nearest and ";
  else if (self.moonProximity < prev.moonProximity && self.moonProximity < next.moonProximity)
    word += "farthest and ";
  return word;
}

// The function holds copies of the observer and date, so it outlives the request, but later
// changes to the request do not reach it.
AlmanacFunction realAlmanac(const ChartRequest& request) {
  return
      [observer = request.observer, year = request.year, month = request.month, day = request.day](
          model::ChartDays& days, std::time_t chartStart, const std::function<void()>& progress) {
        days = astro::computeAlmanac(observer, year, month, day, chartStart, progress).days;
      };
}

ChartRequest currentChartRequest() {
  const state::AppState& app = state::appState();
  ChartRequest request;
  request.placeName = app.placeName;
  request.observer = {app.latitude, app.longitude, app.timeZone};
  request.year = app.year;
  request.month = app.month;
  request.day = app.day;
  // Must follow the assignments above, because realAlmanac copies the observer and date at this
  // point.
  request.almanac = realAlmanac(request);
  return request;
}

// One step callback serves both phases: it counts through a pointer that is moved from the
// almanac's count to the smoothing's in between. It refers to locals, so it is valid only during
// this call. progress may be empty; if it throws, no model is returned. Without an almanac
// function the days keep their default values.
ChartModel computeChartModel(const ChartRequest& request, int curveHeight,
                             const std::function<void()>& progress) {
  ChartModel computed;
  int* counter = &computed.blinks.almanac;
  const std::function<void()> step = [&counter, &progress] {
    if (progress) progress();
    ++*counter;
  };
  const model::ChartTimeBase base = model::chartTimeBase(request.year, request.month, request.day);
  model::ChartDays days{};
  if (request.almanac) request.almanac(days, base.chartStart, step);
  counter = &computed.blinks.smoothing;
  computed.run = model::runModel(days, base.chartStart, curveHeight, step);
  return computed;
}

// The model is built in a local and moved into the state only when complete, so a break thrown
// while computing leaves the former run in place. On a redraw the counts stay zero and "Working"
// does not blink.
ChartDrawing computeAndDrawChart(ChartState& state, const ChartRequest& request) {
  WorkingBlinks blinks;
  if (!state.redrawOnly) {
    ChartModel computed = computeChartModel(
        request, chartLayout(layoutClass(state.maxY)).curveHeight, [] { pc::checkBreak(); });
    state.run = std::move(computed.run);
    blinks = computed.blinks;
  }
  return drawChart(state, request, state.run, blinks);
}

ChartDrawing drawChart(ChartState& state, const ChartRequest& request, const model::ModelRun& run,
                       WorkingBlinks blinks) {
  ChartDrawing drawing;
  const int cls = layoutClass(state.maxY);
  drawing.layoutClass = cls;
  const ChartLayout& layout = chartLayout(cls);
  const float scale = static_cast<float>(layout.yScalePercent) / 100.0f;
  pc::delayMs(500);

  drawTitle(state, request, cls);
  gfx::setColor(kWhite);
  gfx::rectangle(0, cls == 0 ? 8 : 10, state.maxX, state.maxY);
  gfx::setFillStyle(gfx::kEmptyFill, 0);

  const std::array<std::string, 4> labels = dayLabels(run.chartStart + 8 * 3600);

  drawProductLine(state, layout, cls);

  showStatus(state, cls, "Performing Astronomy Calculations ...");
  for (int i = 0; i < blinks.almanac; ++i) toggleWorking(state);

  drawMoonText(run.days, state, layout, cls);

  showStatus(state, cls, "Calculating Predictions ...");
  gfx::setColor(kYellow);
  gfx::line(1, layout.headerRuleY, state.maxX - 1, layout.headerRuleY);

  drawing.columnTimes.assign(model::kCurveSize, std::array<char, 6>{});
  centred();
  gfx::setColor(kYellow);
  text(58, layout.moonCaptionY, "MOON");
  text(582, layout.moonCaptionY, "MOON");
  gfx::setColor(kLightRed);
  text(54, layout.sunLabelY, "SUN");
  text(586, layout.sunLabelY, "SUN");
  gfx::setWriteMode(gfx::kXorWrite);

  // The scan again, for the runs the bars show; it leaves the curve as it is.
  model::ActivityCurve samples = run.curve;
  model::CurveScan scan(samples, run.days, true);
  int midnights = 0;
  for (int x = model::kFirstColumn; x <= model::kLastColumn; ++x) {
    pc::checkBreak();
    // The process's local clock decides the hour, so the marks follow daylight-saving time: a
    // one-hour shift moves 0:00 from column 81 to column 71.
    const std::tm clock = pc::localTime(model::columnInstant(run.chartStart, x));
    const model::ColumnStep step = scan.step(x, clock.tm_hour, clock.tm_min);
    std::snprintf(drawing.columnTimes[static_cast<std::size_t>(x - 1)].data(), 6, "%d:%2.2d",
                  clock.tm_hour, clock.tm_min);
    if (clock.tm_min == 0 && clock.tm_hour % 2 == 0)
      drawHourMark(x, clock.tm_hour, midnights, labels, layout, cls);
    if (step.moonUp) {
      gfx::setColor(kYellow);
      gfx::line(x, layout.moonBarTop, x, layout.moonBarBottom);
    }
    if (step.moonClosed) drawMoonRunLabels(*step.moonClosed, run.days, layout);
    if (step.sunUp) {
      gfx::setColor(kLightRed);
      gfx::line(x, layout.sunBarTop, x, layout.sunBarBottom);
    }
    if (step.sunClosed)
      drawSunRunLabels(*step.sunClosed, run.days[static_cast<std::size_t>(step.dayIndex)], layout);
  }
  scan.finish();

  drawLeftScale(layout, scale);
  if (state.speciesPanelHidden == 0) drawSpeciesPanel(state, layout, cls, scale, run.seasonDay);

  showStatus(state, cls, "Computing and Smoothing Fishing Prediction Curve ...");
  for (int i = 0; i < blinks.smoothing; ++i) toggleWorking(state);

  drawCurve(run.curve, layout);
  showStatus(state, cls, "");
  return drawing;
}

}  // namespace chart
