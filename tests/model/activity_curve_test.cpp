// The activity model against hand-derived samples.
//
// The fixtures run on a plain clock that starts at 16:00 of the day before and has no
// daylight-saving change, so the midnights are columns 81, 321 and 561, and the event hours
// below turn into columns as 1 + (minutes since 16:00 of day 0) / 6.

#include <gtest/gtest.h>

#include <vector>

#include "model/activity_curve.h"

namespace {

using model::ActivityCurve;
using model::ChartDays;

struct Window {
  int from, to;  // inclusive columns
  float value;
};

struct Fixture {
  const char* name;
  ChartDays days;
  std::vector<Window> peaks;  // every peak the rules give, derived by hand
};

astro::DayEvents day(double moonrise, double moonset, float illumination, float proximity) {
  astro::DayEvents d;
  d.sunrise = 6.0;
  d.sunset = 18.0;  // 12 hours of daylight: one point over the base
  d.moonrise = moonrise;
  d.moonset = moonset;
  d.moonIllumination = illumination;
  d.moonProximity = proximity;
  return d;
}

// A moon that never shows: rise 24, set 0.
astro::DayEvents moonless(float illumination, float proximity) {
  return day(24.0, 0.0, illumination, proximity);
}

// Illuminations 50, 100, 75, 0 give base levels 1, 2, 1.5, 2 (phase term plus one point of
// daylight); the sun is up at column 1 and again at column 638 on every fixture.
const std::vector<Window> kSunPeaks = {
    {17, 27, 2.0f},    // sunset of day 0 at column 22; the run from column 1 has no sunrise
    {136, 146, 5.0f},  // day 1: sunrise column 141, sunset 262
    {257, 267, 2.0f}, {376, 386, 5.0f},  // day 2: 381, 502
    {497, 507, 2.0f}, {616, 626, 5.0f},  // day 3: sunrise 621, still open at 638
};

std::vector<Fixture> fixtures() {
  return {
      {"MoonRunsAcrossMidnightsAndUpAtTheLastColumn",
       {day(20.0, 9.0, 50, 0.0f), day(21.0, 10.0, 100, 0.5f), day(22.0, 11.0, 75, 1.0f),
        day(23.0, 12.0, 0, 0.25f)},
       {
           // Run 42..181 (rose on day 0, set on day 1): rise 1.5, set 3.75, overhead at 111.
           {34, 49, 1.5f},
           {173, 188, 3.75f},
           {103, 118, 6.0f},
           // Run 292..431 (day 1 to day 2): rise 3, set 5, overhead 361, underfoot 236.
           {284, 299, 3.0f},
           {423, 438, 5.0f},
           {353, 368, 4.5f},
           {228, 243, 3.75f},
           // Run 542..638, closed by the last column on day 3: rise 4.5, set 3.125 (clipped at
           // 639), overhead 590, underfoot 486.
           {534, 549, 4.5f},
           {630, 639, 3.125f},
           {582, 597, 3.0f},
           {478, 493, 2.5f},
       }},
      {"NoMoonriseMeansUpFromMidnight",
       {moonless(50, 0.0f), day(0.0, 10.0, 100, 0.5f), moonless(75, 0.0f), moonless(0, 0.0f)},
       {
           // Run 81..182: the midnight column itself opens it.
           {73, 88, 3.0f},
           {174, 189, 3.75f},
           {123, 138, 4.5f},
       }},
      {"NoMoonsetMeansUpUntilMidnight",
       {moonless(50, 0.0f), day(20.0, 24.0, 100, 0.5f), moonless(75, 1.0f), moonless(0, 0.0f)},
       {
           // Run 281..321: closed by day 2's midnight, so the set uses day 2's nearness.
           {273, 288, 3.0f},
           {313, 328, 5.0f},
           {293, 308, 4.5f},
       }},
      {"MoonUpAtColumnOne",
       {day(12.0, 17.0, 50, 0.0f), day(12.0, 17.0, 100, 0.5f), moonless(75, 0.0f),
        moonless(0, 0.0f)},
       {
           // Run 1..12: windows cut at column 1; no underfoot on the first run.
           {1, 8, 1.5f},
           {4, 19, 2.5f},
           {1, 13, 6.0f},
           // Run 201..252: underfoot halfway back to 12.
           {193, 208, 3.0f},
           {244, 259, 3.75f},
           {218, 233, 4.5f},
           {98, 113, 3.75f},
       }},
  };
}

void runScan(ActivityCurve& curve, const ChartDays& days, bool redrawOnly) {
  model::CurveScan scan(curve, days, redrawOnly);
  for (int x = model::kFirstColumn; x <= model::kLastColumn; ++x) {
    const int minutes = 16 * 60 + (x - 1) * 6;
    scan.step(x, minutes % 1440 / 60, minutes % 60);
  }
  scan.finish();
}

ActivityCurve expectedSamples(const Fixture& f) {
  ActivityCurve want{};
  const float base[4] = {1.0f, 2.0f, 1.5f, 2.0f};
  for (std::size_t x = 1; x <= 638; ++x)
    want[x] = base[x <= 81 ? 0 : x <= 321 ? 1 : x <= 561 ? 2 : 3];
  for (const auto* list : {&kSunPeaks, &f.peaks})
    for (const Window& w : *list)
      for (int j = w.from; j <= w.to; ++j) want[static_cast<std::size_t>(j)] += w.value;
  return want;
}

TEST(ActivityCurve, RawSamplesMatchTheBaseLevelsAndPeakWindows) {
  for (const Fixture& f : fixtures()) {
    SCOPED_TRACE(f.name);
    ActivityCurve curve{};
    runScan(curve, f.days, false);
    const ActivityCurve want = expectedSamples(f);
    for (std::size_t j = 0; j < curve.size(); ++j)
      EXPECT_FLOAT_EQ(curve[j], want[j]) << "column " << j;
  }
}

TEST(ActivityCurve, RedrawLeavesTheSamplesAlone) {
  const Fixture f = fixtures()[0];
  ActivityCurve curve{};
  curve[5] = 7.0f;
  runScan(curve, f.days, true);
  for (std::size_t j = 0; j < curve.size(); ++j) EXPECT_EQ(curve[j], j == 5 ? 7.0f : 0.0f);
}

TEST(ActivityCurve, ColumnStepsReportRunsForTheDrawing) {
  const Fixture f = fixtures()[0];
  ActivityCurve curve{};
  model::CurveScan scan(curve, f.days, true);
  std::vector<int> moonUp, moonCloses, sunCloses;
  for (int x = 1; x <= 638; ++x) {
    const int minutes = 16 * 60 + (x - 1) * 6;
    const model::ColumnStep s = scan.step(x, minutes % 1440 / 60, minutes % 60);
    if (s.moonUp) moonUp.push_back(x);
    if (s.moonClosed) {
      moonCloses.push_back(s.moonClosed->first);
      moonCloses.push_back(s.moonClosed->close);
      moonCloses.push_back(s.moonClosed->firstDay * 10 + s.moonClosed->closeDay);
    }
    if (s.sunClosed) sunCloses.insert(sunCloses.end(), {s.sunClosed->first, s.sunClosed->close});
  }
  EXPECT_EQ(moonCloses, (std::vector<int>{42, 181, 1, 292, 431, 12, 542, 638, 23}));
  EXPECT_EQ(sunCloses, (std::vector<int>{1, 22, 141, 262, 381, 502}));
  // 42..180, 292..430 and 542..637 have the moon up.
  EXPECT_EQ(moonUp.size(), (181u - 42) + (431 - 292) + (638 - 542));
  EXPECT_EQ(scan.dayIndex(), 3);
}

TEST(ActivityCurve, PeaksAreRecordedAtTheCentresOfTheirWindowsInBothScans) {
  using K = model::PeakKind;
  // The centres of the first fixture's windows, in the order the runs close.
  const std::vector<model::PeakRecord> want = {
      {K::Sunset, 22},    {K::Moonrise, 42},   {K::Moonset, 181},  {K::Overhead, 111},
      {K::Sunrise, 141},  {K::Sunset, 262},    {K::Moonrise, 292}, {K::Moonset, 431},
      {K::Overhead, 361}, {K::Underfoot, 236}, {K::Sunrise, 381},  {K::Sunset, 502},
      {K::Moonrise, 542}, {K::Moonset, 638},   {K::Overhead, 590}, {K::Underfoot, 486},
      {K::Sunrise, 621},
  };
  const ChartDays days = fixtures()[0].days;
  for (bool redrawOnly : {false, true}) {
    ActivityCurve curve{};
    model::CurveScan scan(curve, days, redrawOnly);
    for (int x = 1; x <= 638; ++x) {
      const int minutes = 16 * 60 + (x - 1) * 6;
      scan.step(x, minutes % 1440 / 60, minutes % 60);
    }
    scan.finish();
    EXPECT_EQ(scan.peaks(), want) << "redrawOnly " << redrawOnly;
  }
}

TEST(ActivityCurve, BaseLevelCombinesPhaseAndDaylight) {
  struct Case {
    float illumination;
    double sunrise, sunset;
    float want;
  } cases[] = {
      {50, 7.0, 17.0, 0.0f},   // quarter moon, ten hours of daylight
      {100, 7.0, 17.0, 1.0f},  // full
      {0, 7.0, 17.0, 1.0f},    // new
      {25, 5.0, 20.0, 3.0f},   // 0.5 for the phase, 2.5 for fifteen hours
      {75, 9.0, 16.0, 0.5f},   // a short day adds nothing
  };
  for (const Case& c : cases) {
    astro::DayEvents d;
    d.moonIllumination = c.illumination;
    d.sunrise = c.sunrise;
    d.sunset = c.sunset;
    EXPECT_FLOAT_EQ(model::dayBaseLevel(d), c.want) << c.illumination;
  }
}

TEST(ActivityCurve, SmoothingZeroesTheEndsAndScalesToPixels) {
  ActivityCurve curve{};
  runScan(curve, fixtures()[0].days, false);
  // A flat curve of 15 points stays 1 in the middle after smoothing: times 1.5 times 244.
  ActivityCurve flat;
  flat.fill(15.0f);
  model::SmoothingWork work;
  int calls = 0;
  model::smoothAndScale(curve, work, 309, [&] { ++calls; });
  EXPECT_EQ(calls, 6);
  for (std::size_t j : {0u, 1u, 638u, 639u}) EXPECT_EQ(curve[j], 0.0f) << j;
  EXPECT_GT(curve[2], 0.0f);

  model::smoothAndScale(flat, work, 244, nullptr);
  EXPECT_FLOAT_EQ(flat[320], 366.0f);
  for (std::size_t j : {0u, 1u, 638u, 639u}) EXPECT_EQ(flat[j], 0.0f) << j;
  // The zero ends pull the last few columns down: column 2 sees zeros two passes deep.
  EXPECT_LT(flat[2], flat[12]);
}

}  // namespace
