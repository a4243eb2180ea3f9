#pragma once
// The activity model: a per-day base level plus fixed-width peaks at moonrise, moonset, the
// moon overhead and underfoot, sunrise and sunset, summed column by column over the chart's
// 64 hours and then smoothed and scaled to pixels. Draws nothing; the chart calls it column by
// column while it draws.

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "astro/day_events.h"

namespace model {

inline constexpr int kCurveSize = 640;  // one sample per screen column
inline constexpr int kFirstColumn = 1;  // columns 1..638 carry the forecast
inline constexpr int kLastColumn = 638;
inline constexpr int kSecondsPerColumn = 360;

using ActivityCurve = std::array<float, kCurveSize>;
// The day before the chosen day, the chosen day, the next day and the day after.
using ChartDays = std::array<astro::DayEvents, 4>;

// The smoothing's two work arrays, kept with the curve.
struct SmoothingWork {
  std::array<double, kCurveSize> a{};
  std::array<double, kCurveSize> b{};
};

void clearCurve(ActivityCurve& curve);

// Moon phase (0 at the quarters, 1 at new and full moon) plus half a point for every hour of
// daylight beyond ten.
float dayBaseLevel(const astro::DayEvents& day);

// A moon-up run that closed at this column.
struct MoonRun {
  int first = 0;     // first column with the moon up
  int firstDay = 0;  // chart day of that column
  int close = 0;     // first column after the run (the moon down again)
  int closeDay = 0;  // chart day of the closing column
};

// A sun-up run that closed at this column.
struct SunRun {
  int first = 0;
  int close = 0;
};

// What one column step found, for the drawing.
struct ColumnStep {
  int dayIndex = 0;
  bool moonUp = false;
  bool sunUp = false;
  std::optional<MoonRun> moonClosed;
  std::optional<SunRun> sunClosed;
};

// The events the model puts peaks at.
enum class PeakKind { Moonrise, Moonset, Overhead, Underfoot, Sunrise, Sunset };

/// One peak the scan added: its kind and the column its window is centred on. The column is
/// exactly the centre the curve used, so whatever reports the model's events reads them here.
struct PeakRecord {
  PeakKind kind = PeakKind::Sunrise;
  int column = 0;
  bool operator==(const PeakRecord&) const = default;
};

// One left-to-right scan of the columns. In a redraw (redrawOnly) the runs are tracked for the
// drawing but no sample changes.
class CurveScan {
 public:
  CurveScan(ActivityCurve& curve, const ChartDays& days, bool redrawOnly);

  // Column x (1..638, in order) with its local clock time.
  ColumnStep step(int x, int hour, int minute);
  // After column 638: a sun run still open gets its sunrise peak.
  void finish();

  int dayIndex() const { return dayIndex_; }
  /// Every peak added so far, in the order the runs closed (also in a redraw, where the
  /// samples stay as they are).
  const std::vector<PeakRecord>& peaks() const { return peaks_; }

 private:
  void addPeak(PeakKind kind, int centre, int before, int after, float value, int lowest,
               int highest);
  void closeMoonRun(const MoonRun& run);
  void closeSunRun(const SunRun& run);

  ActivityCurve& curve_;
  const ChartDays& days_;
  bool redrawOnly_;
  int dayIndex_ = 0;
  float baseLevel_;
  std::optional<int> moonFirst_;
  int moonFirstDay_ = 0;
  std::optional<int> previousMoonClose_;
  std::optional<int> sunFirst_;
  std::vector<PeakRecord> peaks_;
};

// Five passes of the 1-2-4-2-1 filter over the curve divided by 15, then scaled to pixels of
// a chart whose curve height is curveHeight. progress runs before each pass and once at the
// end (six times, so a blinking indicator ends where it started).
void smoothAndScale(ActivityCurve& curve, SmoothingWork& work, int curveHeight,
                    const std::function<void()>& progress);

}  // namespace model
