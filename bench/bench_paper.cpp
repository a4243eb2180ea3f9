// The printed calendar: a month's page drawn into a PDF, an SVG and a PNG (the drawing and
// the file, without the forecast), and the page record filled from a month's forecast.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "astro/almanac.h"
#include "chart/almanac_clock.h"
#include "forecast/month.h"
#include "model/chart_time_base.h"
#include "model/model_run.h"
#include "paper/calendar_file.h"
#include "paper/month_adapter.h"
#include "paper/paper_size.h"

namespace {

constexpr astro::Observer kQuincy{3956, 9125, 360};
constexpr int kYear = 2027;

model::ModelRun juneRun(int day) {
  const model::ChartTimeBase base = model::chartTimeBase(kYear, 5, day);
  return model::runModel(astro::computeAlmanac(kQuincy, kYear, 5, day,
                                               chart::processDayClock(kQuincy, base.chartStart))
                             .days,
                         base.chartStart, model::reportCurveHeight());
}

const pc::ZoneClock& chicago() {
  static const pc::ZoneClock clock = *pc::ZoneClock::load("America/Chicago");
  return clock;
}

const paper::MonthPage& junePage() {
  static const paper::MonthPage page = paper::monthPage(
      paper::pagePlace({"Quincy, Illinois",
                        3956,
                        9125,
                        6,
                        exporter::ReportPlace::kWholeHours,
                        "America/Chicago",
                        {}},
                       {}),
      chicago(), kYear, 5, forecast::forecastMonth(kQuincy, chicago(), kYear, 6), juneRun);
  return page;
}

// The month's table and each day's model run, made into the page's record.
void BM_MonthPageRecord(benchmark::State& state) {
  for (auto _ : state) {
    paper::MonthPage page =
        paper::monthPage(junePage().place, chicago(), kYear, 5,
                         forecast::forecastMonth(kQuincy, chicago(), kYear, 6), juneRun);
    benchmark::DoNotOptimize(page.days.data());
  }
}

void BM_MonthFile(benchmark::State& state) {
  const auto kind = static_cast<paper::FileKind>(state.range(0));
  const std::string path = "/tmp/fc_bench_calendar";
  for (auto _ : state)
    benchmark::DoNotOptimize(
        paper::writeMonthFile(path, kind, junePage(), paper::kLetter, paper::WeekStart::Sunday));
  std::remove(path.c_str());
}

BENCHMARK(BM_MonthPageRecord)->Unit(benchmark::kMillisecond);
// 0 PDF, 1 SVG, 2 PNG.
BENCHMARK(BM_MonthFile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
