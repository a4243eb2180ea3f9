// What the forecast commands write: chart --json holds the data of the chart the command drew
// (checked against a model run of its own inputs) and is written whole or not at all; a place
// name reaches the reports printable.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "../support/scratch_dir.h"
#include "app/command_error.h"
#include "app/commands.h"
#include "app/forecast_inputs.h"
#include "model/chart_time_base.h"
#include "model/model_run.h"
#include "places/place_lookup.h"

namespace {

// The numbers of the array after "\"name\": [" in a document of the program's writer.
std::vector<float> numberArray(const std::string& json, const std::string& name) {
  std::vector<float> out;
  std::size_t at = json.find("\"" + name + "\": [");
  if (at == std::string::npos) return out;
  at = json.find('[', at) + 1;
  const std::size_t end = json.find(']', at);
  while (at < end) {
    float x = 0;
    const auto r = std::from_chars(json.data() + at, json.data() + end, x);
    if (r.ec != std::errc()) break;
    out.push_back(x);
    at = static_cast<std::size_t>(r.ptr - json.data()) + 2;  // ", "
  }
  return out;
}

TEST(ChartJson, HoldsTheSamplesTheModelGivesForTheChartsOwnInputs) {
  testing_support::ScratchDir dir;
  const std::string path = dir / "quincy.json";
  ASSERT_EQ(app::runCommand(
                "chart", {"--place", "Quincy", "--date", "6-21", "--year", "2027", "--json", path}),
            0);
  const std::vector<float> curve = numberArray(testing_support::readText(path), "curve");
  ASSERT_EQ(curve.size(), 640u);

  const places::PlaceLookup quincy = places::findPlaceByName("Quincy");
  ASSERT_TRUE(quincy.match);
  const places::Place& place = quincy.match->place;
  const std::time_t chartStart = model::chartTimeBase(2027, 5, 21).chartStart;
  const astro::Observer observer{place.latitude, place.longitude, place.timeZone};
  const model::ModelRun run =
      model::runModel(astro::computeAlmanac(observer, 2027, 5, 21, chartStart).days,
                         chartStart, model::reportCurveHeight());
  for (std::size_t x = 0; x < curve.size(); ++x) EXPECT_EQ(curve[x], run.curve[x]) << x;
  EXPECT_EQ(dir.listing(), "quincy.json ");  // and no temporary file beside it
}

TEST(ChartJson, AFileThatCannotBeWrittenLeavesNothing) {
  testing_support::ScratchDir dir;
  EXPECT_EQ(app::runCommand("chart", {"--place", "Quincy", "--date", "6-21", "--json",
                                      dir / "missing/quincy.json"}),
            app::kOutputErrorStatus);
  EXPECT_EQ(dir.listing(), "");
}

}  // namespace

namespace {

TEST(ReportPlace, ANameCannotSendTerminalCommands) {
  places::Place place;
  place.name = "Lake\x1b]0;owned\x07";
  place.latitude = 5231;
  place.longitude = -1324;
  place.timeZone = -1;
  const exporter::ReportPlace shown =
      app::reportPlace(place, *pc::ZoneClock::load("Europe/Berlin"));
  EXPECT_EQ(shown.name, "Lake\\x1B]0;owned\\x07");
  EXPECT_EQ(shown.longitude, -1324);
  EXPECT_EQ(shown.timeZone, "Europe/Berlin");
}

}  // namespace
