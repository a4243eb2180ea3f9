/*
 * Runs keyboard and mouse input without hardware: keys queued on a scripted host come back through
 * pc::readChar, which takes no machine argument and so relies on the MachineScope set up before
 * it, while the mouse case reports moves straight to a driver.
 */
#include <gtest/gtest.h>

#include "pc/break_request.h"
#include "pc/machine.h"
#include "support/scripted_host.h"

namespace {

TEST(Keyboard, ExtendedKeysArriveAsZeroThenScanCode) {
  pc::ScriptedHost host;
  pc::Machine m(&host);
  pc::MachineScope scope(m);
  host.key('H').extended(pc::scan::kUp);
  EXPECT_EQ(pc::readChar(), 'H');
  // One extended key takes two reads; the zero tells the caller that a scan code follows.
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
  // With the flag off, the same key ends in QuitRequest instead.
  m.chartBreakEnabled = false;
  host.key(3);
  EXPECT_THROW(pc::readChar(), pc::QuitRequest);
}

}  // namespace

namespace {

TEST(MouseDriver, CountersCountMickeysOnTextAndImagePixelsOnTheGraphicsScreen) {
  pc::MouseDriver mouse;
  mouse.setPresent(true);
  mouse.reset();
  mouse.setMickeyRatio(48, 48);
  int h = 0, v = 0;
  mouse.report(pc::mouse_condition::kMoved, 0, 8, -8);  // one text cell
  mouse.deliverOne();
  mouse.readMotionCounters(h, v);
  EXPECT_EQ(h, 48);
  EXPECT_EQ(v, -48);
  mouse.setCountsImagePixels(true);
  mouse.report(pc::mouse_condition::kMoved, 0, 3, 0);  // three image pixels
  mouse.deliverOne();
  // The earlier read cleared the counters, so this gives 3, not 51.
  mouse.readMotionCounters(h, v);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(v, 0);
  // Slow motion is kept in the counters, not lost to rounding.
  mouse.setCountsImagePixels(false);
  // At 4 mickeys per 8 pixels, each one-pixel move is worth half a mickey, and two make 1.
  mouse.setMickeyRatio(4, 4);
  mouse.report(pc::mouse_condition::kMoved, 0, 1, 0);
  mouse.deliverOne();
  mouse.report(pc::mouse_condition::kMoved, 0, 1, 0);
  mouse.deliverOne();
  mouse.readMotionCounters(h, v);
  EXPECT_EQ(h, 1);
}

}  // namespace
