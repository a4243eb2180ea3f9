// The headless chart and print commands pass values: each chart is drawn from its own command's
// inputs, whatever chart came before it in the process and whatever the interactive program's
// selection and chart state hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/program_reset.h"
#include "../support/scratch_dir.h"
#include "app/commands.h"
#include "chart/chart_state.h"
#include "state/app_state.h"

namespace {

using Args = std::vector<std::string>;

struct Written {
  std::string png, json, print;
  bool operator==(const Written&) const = default;
};

// chart (PNG and JSON) and print of one place and day, read back from their files.
Written runChartAndPrint(const testing_support::ScratchDir& dir, const Args& day) {
  Args chart = day, print = day;
  chart.insert(chart.end(), {"--png", dir / "c.png", "--json", dir / "c.json"});
  print.insert(print.end(), {"--model", "0", "--output", dir / "p.prn"});
  EXPECT_EQ(app::runCommand("chart", chart), 0);
  EXPECT_EQ(app::runCommand("print", print), 0);
  return {testing_support::readText(dir / "c.png"), testing_support::readText(dir / "c.json"),
          testing_support::readText(dir / "p.prn")};
}

const Args kQuincy = {"--place", "Quincy", "--date", "6-21", "--year", "2027"};
const Args kNorth = {"--lat",  "6010", "--lon",     "-2458", "--zone", "-2",
                     "--date", "12-5", "--adapter", "cga",   "--name", "North"};

TEST(HeadlessChart, TwoChartsInOneProcessEachGiveTheirOwnCommandsOutput) {
  testing_support::ProgramStateReset reset;
  testing_support::ScratchDir dir;
  const Written quincy = runChartAndPrint(dir, kQuincy);
  const Written north = runChartAndPrint(dir, kNorth);
  EXPECT_NE(quincy.png, north.png);
  EXPECT_NE(quincy.json, north.json);
  EXPECT_NE(quincy.print, north.print);
  EXPECT_TRUE(runChartAndPrint(dir, kQuincy) == quincy);
  EXPECT_TRUE(runChartAndPrint(dir, kNorth) == north);
}

TEST(HeadlessChart, ReadsAndWritesNothingOfTheInteractiveProgram) {
  testing_support::ProgramStateReset reset;
  testing_support::ScratchDir dir;
  const Written clean = runChartAndPrint(dir, kQuincy);

  // Another selection, a chart waiting to be redrawn from another sky without its species.
  state::AppState& app = state::appState();
  app.placeName = "Elsewhere";
  app.latitude = 4500;
  app.longitude = -900;
  app.timeZone = -1;
  app.year = 1999;
  app.month = 0;
  app.day = 3;
  chart::ChartState& drawn = chart::chartState();
  drawn.redrawOnly = true;
  drawn.speciesPanelHidden = 1;
  drawn.run.curve.fill(7.0f);
  drawn.run.seasonDay = 17;

  EXPECT_TRUE(runChartAndPrint(dir, kQuincy) == clean);
  EXPECT_EQ(app.placeName, "Elsewhere");
  EXPECT_EQ(app.year, 1999);
  EXPECT_EQ(app.month, 0);
  EXPECT_EQ(app.day, 3);
  EXPECT_TRUE(drawn.redrawOnly);
  EXPECT_EQ(drawn.run.seasonDay, 17);
}

}  // namespace
