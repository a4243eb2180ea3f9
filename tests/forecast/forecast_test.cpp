// The model's day against the chart: the peaks the chart's own scan added and the height its
// curve reaches, as the chart's data reports them; and the moon's phase names.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../chart/chart_fixtures.h"
#include "chart/chart_drawing.h"
#include "model/chart_time_base.h"
#include "model/model_run.h"
#include "forecast/moon_phase.h"
#include "forecast/periods.h"
#include "forecast/rating.h"

namespace {

using model::PeakKind;

std::string clock(const forecast::DayForecast& day, std::time_t t) {
  return forecast::hoursText(forecast::clockHours(day, t));
}

// What a chart of one day is computed from: the almanac's four days and column 1's instant.
struct ChartInputs {
  model::ChartDays days{};
  std::time_t chartStart = 0;
};

struct ModelDay {
  model::ModelRun run;
  forecast::DayForecast day;
};

ModelDay forecastOf(const ChartInputs& inputs) {
  ModelDay out;
  out.run = model::runModel(inputs.days, inputs.chartStart, model::reportCurveHeight());
  out.day = forecast::forecastDay(out.run);
  return out;
}

// 21 June 1994 at Adams (the almanac's worked example) on the US Central clock, daylight time:
// column 1 is 17:00 CDT of 20 June, so the day runs from column 71 to 310.
ChartInputs juneInputs() {
  return {chart_test::juneSky(), model::chartTimeBase(1994, 5, 21).chartStart};
}

TEST(Periods, AreThePeaksOfTheDrawnChartWithTheSameCurve) {
  for (const char* adapter : {"vga", "cga"}) {
    SCOPED_TRACE(adapter);
    chart_test::ChartBench bench(adapter);
    chart::computeAndDrawChart(*bench.state, bench.request(5, 21, chart_test::juneSky()));
    const chart::ChartState& drawn = *bench.state;
    const model::ModelRun run =
        model::runModel(chart_test::juneSky(), juneInputs().chartStart, drawn.run.curveHeight);
    EXPECT_EQ(drawn.run.chartStart, juneInputs().chartStart);
    EXPECT_EQ(run.peaks, drawn.run.peaks);
    for (std::size_t x = 0; x < run.curve.size(); ++x)
      ASSERT_EQ(run.curve[x], drawn.run.curve[x]) << "column " << x;
    // Whatever the screen, the day's rating is the one of the 480-line chart.
    const forecast::DayForecast report = forecastOf(juneInputs()).day;
    EXPECT_EQ(forecast::forecastDay(run).rating, report.rating);
  }
}

TEST(Periods, JuneDayHasBothMajorsBothMinorsAndTheSunAtTheModelsColumns) {
  const ModelDay f = forecastOf(juneInputs());
  const forecast::DayForecast& day = f.day;
  EXPECT_EQ(day.firstColumn, 71);
  EXPECT_EQ(day.endColumn, 311);
  EXPECT_TRUE(day.moonRun);
  struct Want {
    PeakKind event;
    int column;
    const char *centre, *start, *end;
    bool clippedEnd;
  };
  // Columns by hand from the events: a rise's peak sits on the first column with the body up,
  // a set's on the first column with it down; overhead halfway through the moon run 260..360,
  // underfoot halfway between the set at 110 and the rise at 260.
  const std::vector<Want> want = {
      {PeakKind::Moonset, 110, "03:54", "03:24", "04:24", false},
      {PeakKind::Sunrise, 128, "05:42", "05:42", "05:42", false},
      {PeakKind::Underfoot, 185, "11:24", "10:24", "12:24", false},
      {PeakKind::Moonrise, 260, "18:54", "18:24", "19:24", false},
      {PeakKind::Sunset, 278, "20:42", "20:42", "20:42", false},
      {PeakKind::Overhead, 310, "23:54", "22:54", "24:00", true},
  };
  ASSERT_EQ(day.events.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const forecast::SolunarEvent& e = day.events[i];
    const Want& w = want[i];
    SCOPED_TRACE(std::string(forecast::eventName(w.event)));
    EXPECT_EQ(e.event, w.event);
    EXPECT_EQ(e.column, w.column);
    EXPECT_EQ(clock(day, e.centre), w.centre);
    EXPECT_EQ(clock(day, e.start), w.start);
    EXPECT_EQ(clock(day, e.end), w.end);
    EXPECT_FALSE(e.clippedStart);
    EXPECT_EQ(e.clippedEnd, w.clippedEnd);
    EXPECT_EQ(e.height, f.run.curve[static_cast<std::size_t>(w.column)]);
  }
}

TEST(Periods, MidnightClipsThePeriodsThatCrossIt) {
  // The moon overhead at 00:18 of the chosen day: its period starts at 23:18 the day before.
  model::ChartDays sky = chart_test::januarySky();
  for (auto& d : sky) {
    d.moonrise = 18.3;  // up 18:18 .. 06:18: overhead at 00:18
    d.moonset = 6.3;
  }
  const std::time_t start = model::chartTimeBase(1994, 0, 15).chartStart;
  const forecast::DayForecast day = forecastOf({sky, start}).day;
  ASSERT_FALSE(day.events.empty());
  const forecast::SolunarEvent& first = day.events.front();
  EXPECT_EQ(first.event, PeakKind::Overhead);
  EXPECT_EQ(clock(day, first.centre), "00:18");
  EXPECT_TRUE(first.clippedStart);
  EXPECT_EQ(first.start, day.dayStart);
  EXPECT_EQ(clock(day, first.end), "01:18");
}

TEST(Periods, ADayWithoutMoonriseHasNoSuchMinorAndAMoonlessChartSaysSo) {
  // The moon up until 10:00 on the chosen day, with no rise on it.
  model::ChartDays sky = chart_test::januarySky();
  sky[0].moonrise = 11.0;
  sky[0].moonset = 9.0;  // up across the first midnight
  sky[1].moonrise = 0.0;
  sky[1].moonset = 10.0;
  sky[2].moonrise = 24.0;
  sky[2].moonset = 0.0;
  sky[3] = sky[2];
  const std::time_t start = model::chartTimeBase(1994, 0, 15).chartStart;
  const forecast::DayForecast day = forecastOf({sky, start}).day;
  int minors = 0;
  for (const auto& e : day.events) {
    EXPECT_NE(e.event, PeakKind::Moonrise);
    minors += e.kind == forecast::PeriodKind::Minor;
  }
  EXPECT_EQ(minors, 1);  // the moonset
  EXPECT_TRUE(day.moonRun);

  for (auto& d : sky) {
    d.moonrise = 24.0;  // never up
    d.moonset = 0.0;
  }
  const forecast::DayForecast moonless = forecastOf({sky, start}).day;
  EXPECT_FALSE(moonless.moonRun);
  for (const auto& e : moonless.events) EXPECT_EQ(e.kind, forecast::PeriodKind::Sun);
}

TEST(CurvePeak, ReadsTheDaysHighestPointAgainstTheBestLine) {
  // The "Best" line of the 480-line chart stands 359 pixels above its baseline.
  struct Case {
    float peak;
    int curveHeight;
    int score;
  } cases[] = {
      {359.0f, 309, 100},
      {500.0f, 309, 100},
      {287.2f, 309, 80},
      {283.6f, 309, 79},
      {233.35f, 309, 65},
      {229.8f, 309, 64},
      {179.5f, 309, 50},
      {175.9f, 309, 49},
      {0.0f, 309, 0},
      {179.5f / 309 * 153, 153, 50},  // a 200-line chart's curve, brought to 480 lines
  };
  for (const Case& c : cases) {
    model::ActivityCurve curve{};
    curve[100] = c.peak;
    curve[99] = c.peak / 2;
    curve[300] = 1000.0f;  // outside the day
    const forecast::DayRating r = forecast::rateDay(curve, 71, 299, c.curveHeight);
    EXPECT_EQ(r.score, c.score) << c.peak;
  }
}

TEST(MoonPhase, EighthsOfTheMoonSunAngleNamedByGrowth) {
  struct Case {
    double illumination;
    bool growing;
    const char* name;
  } cases[] = {
      {0.0, true, "New"},
      {12.4, false, "New"},
      {12.5, true, "Waxing Crescent"},
      {30.0, false, "Waning Crescent"},
      {37.5, true, "First Quarter"},
      {50.0, false, "Last Quarter"},
      {62.5, true, "Waxing Gibbous"},
      {80.0, false, "Waning Gibbous"},
      {87.5, true, "Full"},
      {100.0, false, "Full"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forecast::moonPhaseName(c.illumination, c.growing), c.name) << c.illumination;
  // 21 June 1994: 85.67 % and growing towards the full moon of the 23rd.
  EXPECT_EQ(forecast::chosenDayPhase(chart_test::juneSky()), "Waxing Gibbous");
}

}  // namespace
