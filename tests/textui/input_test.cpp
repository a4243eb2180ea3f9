/*
 * Feeds scripted key and mouse events to textui::readKey and checks the code it returns together
 * with the extendedKey flag left by that read. Events queue in the host, and successive reads use
 * them up in order. Input state lives in textui and not in the fixture, so it is reset before and
 * after a test, and the mouse must be marked present before mouseStart.
 */
#include "textui/input.h"

#include <gtest/gtest.h>

#include "pc/machine.h"
#include "support/scripted_host.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    textui::resetInputState();
    machine.mouse.setPresent(true);
    textui::mouseStart(0x55);
  }
  void TearDown() override { textui::resetInputState(); }
  pc::ScriptedHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
};

TEST_F(InputTest, KeysAndExtendedKeys) {
  host.extended(pc::scan::kUp).key('H').key(27);
  // The Up arrow and a capital H both read as 72, so extendedKey() alone tells them apart and must
  // be asked before the next read.
  EXPECT_EQ(textui::readKey(true), 72);
  EXPECT_TRUE(textui::extendedKey());
  EXPECT_EQ(textui::readKey(true), 72);
  EXPECT_FALSE(textui::extendedKey());
  EXPECT_EQ(textui::readKey(true), 27);
}

TEST_F(InputTest, ButtonsStandInForEnterAndEscape) {
  using namespace pc::mouse_condition;
  host.extended(pc::scan::kLeft).mouse(kLeftPressed, 1).mouse(kRightPressed, 2);
  EXPECT_EQ(textui::readKey(true), 75);
  EXPECT_EQ(textui::readKey(true), 13);
  EXPECT_FALSE(textui::extendedKey());
  EXPECT_EQ(textui::readKey(false), 27);  // buttons work with motion off too
  EXPECT_FALSE(textui::extendedKey());
}

TEST_F(InputTest, MiddleButtonReleasesAndCombinedEventsGiveNothing) {
  using namespace pc::mouse_condition;
  host.mouse(kMiddlePressed, 4).mouse(kLeftReleased).mouse(kMoved | kLeftPressed, 1, 8, 0).key('x');
  EXPECT_EQ(textui::readKey(true), 'x');
}

TEST_F(InputTest, SlowMotionAddsUpAndHorizontalWins) {
  using namespace pc::mouse_condition;
  // 48 mickeys per 8 pixels: 4 pixels = 24 mickeys, not yet past 30; 8 more pixels pass it.
  host.mouse(kMoved, 0, -4, 0).mouse(kMoved, 0, -4, 0);
  EXPECT_EQ(textui::readKey(true), 75);
  EXPECT_TRUE(textui::extendedKey());
  host.mouse(kMoved, 0, 8, 8);  // diagonal: 48 mickeys each way
  EXPECT_EQ(textui::readKey(true), 77);
  host.mouse(kMoved, 0, 0, 8);
  EXPECT_EQ(textui::readKey(true), 80);
  // A key typed in the same pass as the motion wins over it.
  host.mouse(kMoved, 0, 0, 8).key('j');
  EXPECT_EQ(textui::readKey(true), 'j');
  // With the mouse off, motion produces nothing.
  host.mouse(kMoved, 0, 16, 0).key('k');
  EXPECT_EQ(textui::readKey(false), 'k');
}

TEST_F(InputTest, NoMouseMeansKeyboardAlone) {
  // SetUp has already started a mouse, so that state is cleared before mouseStart runs again
  // without one.
  textui::resetInputState();
  machine.mouse.setPresent(false);
  textui::mouseStart(0x55);
  EXPECT_FALSE(textui::mouseStatus().present);
  host.mouse(pc::mouse_condition::kLeftPressed).key('a');
  EXPECT_EQ(textui::readKey(true), 'a');
}

}  // namespace
