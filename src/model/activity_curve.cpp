/*
 * Builds an activity curve over 640 chart columns from sun and moon times. CurveScan::step takes
 * the columns from left to right: it adds the day's base level, changes day at midnight and tracks
 * the open moon and sun runs. A run that closes adds its peaks to the same curve, so overlapping
 * peaks and base levels sum. finish() settles a sun run still open at the end, and smoothAndScale
 * then turns the sums into heights.
 */
#include "model/activity_curve.h"

#include <algorithm>
#include <cmath>

namespace model {

namespace {

// Peak heights for a moon nearness p (0 farthest, 1 nearest).
float moonrisePeak(float p) {
  return 6.0f * (0.25f + p / 2.0f);
}
float moonsetPeak(float p) {
  return 5.0f * (0.5f + p / 2.0f);
}
// Falls as the moon nears, unlike the rise and set peaks: 6 at p 0, 3 at p 1.
float overheadPeak(float p) {
  return 6.0f * (1.0f - p / 2.0f);
}
float underfootPeak(float p) {
  return 5.0f * (1.0f - p / 2.0f);
}
constexpr float kSunrisePeak = 5.0f;
constexpr float kSunsetPeak = 2.0f;

bool moonIsUp(const astro::DayEvents& day, double t) {
  const double rise = day.moonrise, set = day.moonset;
  // A rise at 20 and a set at 6 fail this test, so the moon counts as up at 23 and at 3 but not at
  // 12.
  if (rise < set) return rise <= t && t <= set;
  return t < set || t > rise;  // up across the day's midnight
}

bool sunIsUp(const astro::DayEvents& day, double t) {
  return day.sunrise <= t && t <= day.sunset;
}

}  // namespace

void clearCurve(ActivityCurve& curve) {
  curve.fill(0.0f);
}

float dayBaseLevel(const astro::DayEvents& day) {
  // Gives 1 at 0 or 100 percent illumination and 0 at 50. Daylight counts only beyond 10 hours, so
  // 14 hours add 2.
  const float phase = 2.0f * std::fabs(day.moonIllumination / 100.0f - 0.5f);
  const float daylight = static_cast<float>(day.sunset - day.sunrise);
  return phase + std::max(0.0f, (daylight - 10.0f) / 2.0f);
}

CurveScan::CurveScan(ActivityCurve& curve, const ChartDays& days, bool redrawOnly)
    : curve_(curve), days_(days), redrawOnly_(redrawOnly), baseLevel_(dayBaseLevel(days[0])) {}

void CurveScan::addPeak(PeakKind kind, int centre, int before, int after, float value, int lowest,
                        int highest) {
  // The peak is recorded even when only redrawing, while the curve keeps the values it already
  // has.
  peaks_.push_back({kind, centre});
  if (redrawOnly_) return;
  // A peak is a flat block cut off at the limits: centre 3 with 8 before and 7 after, lowest 1,
  // raises columns 1 to 10.
  const int from = std::max(centre - before, lowest);
  const int to = std::min(centre + after, highest);
  for (int j = from; j <= to; ++j) curve_[static_cast<std::size_t>(j)] += value;
}

ColumnStep CurveScan::step(int x, int hour, int minute) {
  if (!redrawOnly_) curve_[static_cast<std::size_t>(x)] += baseLevel_;
  // The midnight column itself still carries the old day's level. A chart spans three
  // midnights; the clamp only guards against a clock that shows midnight more often.
  if (hour == 0 && minute == 0 && dayIndex_ < 3) {
    ++dayIndex_;
    baseLevel_ = dayBaseLevel(days_[static_cast<std::size_t>(dayIndex_)]);
  }
  const astro::DayEvents& day = days_[static_cast<std::size_t>(dayIndex_)];
  const double t = hour + minute / 60.0;

  ColumnStep out;
  out.dayIndex = dayIndex_;
  // The last column always ends an open moon run.
  out.moonUp = x != kLastColumn && moonIsUp(day, t);
  if (out.moonUp && !moonFirst_) {
    moonFirst_ = x;
    moonFirstDay_ = dayIndex_;
  } else if (!out.moonUp && moonFirst_) {
    // The run is copied first because closeMoonRun resets moonFirst_. Its close is the first
    // column with the moon down.
    MoonRun run{*moonFirst_, moonFirstDay_, x, dayIndex_};
    closeMoonRun(run);
    out.moonClosed = run;
  }

  out.sunUp = sunIsUp(day, t);
  if (out.sunUp && !sunFirst_) {
    sunFirst_ = x;
  } else if (!out.sunUp && sunFirst_) {
    SunRun run{*sunFirst_, x};
    closeSunRun(run);
    out.sunClosed = run;
  }
  return out;
}

void CurveScan::closeMoonRun(const MoonRun& run) {
  const float rising = days_[static_cast<std::size_t>(run.firstDay)].moonProximity;
  const float setting = days_[static_cast<std::size_t>(run.closeDay)].moonProximity;
  addPeak(PeakKind::Moonrise, run.first, 8, 7, moonrisePeak(rising), 1, 639);
  addPeak(PeakKind::Moonset, run.close, 8, 7, moonsetPeak(setting), 1, 639);
  addPeak(PeakKind::Overhead, (run.first + run.close) / 2, 8, 7, overheadPeak(rising), 1, 639);
  // The low point lies midway between the last set and this rise: 300 and 500 give 400. The first
  // run has no earlier set, and previousMoonClose_ may be overwritten only after this.
  if (previousMoonClose_)
    addPeak(PeakKind::Underfoot, (run.first + *previousMoonClose_) / 2, 8, 7, underfootPeak(rising),
            1, 639);
  previousMoonClose_ = run.close;
  moonFirst_.reset();
}

void CurveScan::closeSunRun(const SunRun& run) {
  // A run open since column 1 began before the chart: its sunrise is not on it.
  if (run.first > 1) addPeak(PeakKind::Sunrise, run.first, 5, 5, kSunrisePeak, 0, 639);
  addPeak(PeakKind::Sunset, run.close, 5, 5, kSunsetPeak, 0, 639);
  sunFirst_.reset();
}

void CurveScan::finish() {
  // The sunset is off the chart, so only the sunrise is added. Moon runs need no such step, since
  // the last column closes them.
  if (sunFirst_) addPeak(PeakKind::Sunrise, *sunFirst_, 5, 5, kSunrisePeak, 0, 639);
  sunFirst_.reset();
}

void smoothAndScale(ActivityCurve& curve, SmoothingWork& work, int curveHeight,
                    const std::function<void()>& progress) {
  auto& a = work.a;
  auto& b = work.b;
  // Together with the final factor of 1.5, a level sum of 10 away from the ends reaches exactly
  // curveHeight.
  for (std::size_t j = 0; j < a.size(); ++j) a[j] = static_cast<double>(curve[j]) / 15.0;
  for (int pass = 0; pass < 5; ++pass) {
    if (progress) progress();
    // The two samples at each end stay 0, which pulls the curve's ends to the baseline.
    b[0] = b[1] = b[638] = b[639] = 0.0;
    // The weights add up to 1, so level stretches keep their height. Writing to b keeps the
    // neighbours in a unsmoothed during the pass, and the bounds keep j - 2 and j + 2 inside 0 to
    // 639.
    for (std::size_t j = 2; j <= 637; ++j)
      b[j] = 0.1 * a[j - 2] + 0.2 * a[j - 1] + 0.4 * a[j] + 0.2 * a[j + 1] + 0.1 * a[j + 2];
    a = b;
  }
  for (std::size_t j = 0; j < curve.size(); ++j)
    curve[j] = static_cast<float>(b[j] * 1.5 * curveHeight);
  if (progress) progress();
}

}  // namespace model
