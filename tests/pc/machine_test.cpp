#include <gtest/gtest.h>

#include "pc/break_request.h"
#include "pc/machine.h"
#include "pc/scripted_host.h"

namespace {

TEST(Keyboard, ExtendedKeysArriveAsZeroThenScanCode) {
  pc::ScriptedHost host;
  pc::Machine m(&host);
  pc::MachineScope scope(m);
  host.key('H').extended(pc::scan::kUp);
  EXPECT_EQ(pc::readChar(), 'H');
  EXPECT_EQ(pc::readChar(), 0);
  EXPECT_EQ(pc::readChar(), 72);
}

TEST(Keyboard, ScriptThatRunsOutFailsInsteadOfHanging) {
  pc::ScriptedHost host;
  host.emptyPollLimit = 50;
  pc::Machine m(&host);
  pc::MachineScope scope(m);
  EXPECT_THROW(pc::readChar(), pc::ScriptExhausted);
}

TEST(Keyboard, BreakRequestThrowsChartBreakOnlyWhileChartRuns) {
  pc::ScriptedHost host;
  pc::Machine m(&host);
  pc::MachineScope scope(m);
  host.key(3);
  m.chartBreakEnabled = true;
  EXPECT_THROW(pc::readChar(), pc::ChartBreak);
  m.chartBreakEnabled = false;
  host.key(3);
  EXPECT_THROW(pc::readChar(), pc::QuitRequest);
}

}  // namespace
