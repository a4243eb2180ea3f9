// The menu's chart entry: graphics and the break handler are undone however the chart ends.

#include <gtest/gtest.h>

#include "chart/chart_entry.h"
#include "chart/chart_state.h"
#include "chart_fixtures.h"
#include "gfx/graphics.h"
#include "pc/break_request.h"
#include "pc/machine.h"
#include "state/app_state.h"
#include "support/scripted_host.h"

namespace {

// Records, at every poll, whether the chart had graphics and the break handler on.
struct WatchingHost : pc::ScriptedHost {
  void poll(pc::Machine& m, int timeoutMs) override {
    if (gfx::graphicsActive() && m.chartBreakEnabled) ++pollsInsideChart;
    pc::ScriptedHost::poll(m, timeoutMs);
  }
  int pollsInsideChart = 0;
};

struct EntryTest : testing::Test {
  EntryTest() : scope(machine) {
    chart_test::selectAdamsOnJune21();
    gfx::setAdapterOverride("vga");
  }
  ~EntryTest() override { gfx::setAdapterOverride(""); }

  void expectAllUndone() {
    EXPECT_FALSE(gfx::graphicsActive());
    EXPECT_FALSE(machine.chartBreakEnabled);
    EXPECT_TRUE(machine.graphicsCaption.empty());
    EXPECT_FALSE(chart::chartState().redrawOnly);
    EXPECT_FALSE(chart::chartState().workingShown);
  }

  WatchingHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope;
};

TEST_F(EntryTest, BreakRequestDuringTheChartLeavesAsChartBreak) {
  host.key(3);
  EXPECT_THROW(chart::runChartEntry(), pc::ChartBreak);
  EXPECT_GT(host.pollsInsideChart, 0);
  expectAllUndone();
}

TEST_F(EntryTest, BreakRequestLateInTheDrawingAlsoUndoesTheWorkingWord) {
  // The drawing polls once per status change, column and Working toggle: this arrives towards
  // the end of the scan or during the smoothing.
  for (int i = 0; i < 645; ++i) host.mouse(0);
  host.key(3);
  EXPECT_THROW(chart::runChartEntry(), pc::ChartBreak);
  expectAllUndone();
}

TEST_F(EntryTest, AKeyLeavesNormallyAndShowsThePanelAgainNextTime) {
  chart::chartState().speciesPanelHidden = 1;
  host.key(27);
  chart::runChartEntry();
  EXPECT_EQ(chart::chartState().speciesPanelHidden, 0);
  EXPECT_TRUE(host.empty());
  expectAllUndone();
}

TEST_F(EntryTest, AnAdapterWithoutDriverEndsWithTheGraphicsErrorLine) {
  gfx::setAdapterOverride("herc");
  try {
    chart::runChartEntry();
    FAIL() << "no failure";
  } catch (const chart::GraphicsFailure& failure) {
    EXPECT_EQ(failure.exitStatus, 1);
    EXPECT_EQ(failure.line.rfind(" Graphics System Error: ", 0), 0u) << failure.line;
    EXPECT_EQ(failure.line.back(), '\n');
  }
  expectAllUndone();
}

}  // namespace
