/*
 * Runs the information window against a scripted host and checks what it shows, what it leaves
 * behind and which inputs close it. The host keeps screens while a call runs, so the window is
 * examined there, and machine.text shows what remains afterwards.
 */
#include "shell/information.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/toolkit_reset.h"
#include "../support/watching_host.h"
#include "pc/machine.h"
#include "textui/input.h"
#include "textui/window_stack.h"

namespace {

using testing_support::attrOf;
using testing_support::rowOf;
using testing_support::WatchingHost;

class InformationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::resetToolkit();
    // A recognisable background: a cell the window fails to put back no longer matches.
    for (auto& cell : machine.text.cells()) cell = pc::Cell{'m', 0x1E};
    host.emptyPollLimit = 5;
  }
  void TearDown() override { testing_support::resetToolkit(); }
  WatchingHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
};

TEST_F(InformationTest, ShowsTheTextUntilAnyKeyOrButton) {
  machine.mouse.setPresent(true);
  textui::mouseStart(0x55);
  // Taken after mouseStart, so the comparisons cover only what showInformation changes.
  const pc::TextMemory::Cells before = machine.text.cells();
  host.keys("x");
  shell::showInformation();
  const pc::TextMemory::Cells& shown = host.seen.back();
  EXPECT_EQ(shown[1 * 80 + 1].ch, 0xDA);
  EXPECT_EQ(shown[23 * 80 + 78].ch, 0xD9);
  EXPECT_EQ(rowOf(shown, 2, 2, 42), "                   Welcome to Finnowcast ");
  EXPECT_EQ(rowOf(shown, 3, 2, 76),
            " program finds and graphically displays astronomic data needed to predict  ");
  EXPECT_EQ(rowOf(shown, 12, 2, 76),
            " the selected output. A 'T' toggles the display. Each state has a version. ");
  EXPECT_EQ(rowOf(shown, 13, 2, 10), std::string(9, ' '));
  // The prompt stands in the frame's bottom border; both column bounds count, 60 - 19 + 1 = 42
  // characters.
  EXPECT_EQ(rowOf(shown, 23, 19, 60), "<<< Strike a key when ready to proceed >>>");
  EXPECT_EQ(attrOf(shown, 2, 30), 0x1F);
  EXPECT_EQ(attrOf(shown, 23, 19), 0x1F);
  EXPECT_EQ(machine.text.cells(), before);
  EXPECT_EQ(textui::openWindowCount(), 0);

  // One input is queued per call, so a call that ignored its input would find the script empty.
  host.extended(80);
  shell::showInformation();
  host.mouse(pc::mouse_condition::kLeftPressed, 1);
  shell::showInformation();
  host.mouse(pc::mouse_condition::kRightPressed, 2);
  shell::showInformation();
  EXPECT_TRUE(host.empty());
  EXPECT_EQ(machine.text.cells(), before);
}

}  // namespace
