/*
 * Draws the main screen's frame and status boxes into a text screen in memory and compares
 * characters and attributes with the place, date and printer set beforehand. The draw functions
 * take no arguments but read shared program state, so a test changes that state first and then
 * draws. The last test goes the other way, from the host's clock into the state.
 */
#include "shell/main_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/screen_text.h"
#include "pc/machine.h"
#include "print/printer_state.h"
#include "state/app_state.h"
#include "support/program_reset.h"
#include "support/scripted_host.h"
#include "textui/screen.h"

namespace {

class MainScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state::AppState& s = state::appState();
    s.placeName = "Quincy";
    s.areaName = "Adams";
    // Degrees times 100 plus minutes: 3956 is shown as 39 degrees 56', and 9124 below as 91
    // degrees 24'.
    s.latitude = 3956;
    s.longitude = 9124;
    s.timeZone = 6;
    // Months count from 0, days from 1: 2 and 16 give March 16.
    s.month = 2;
    s.day = 16;
    print::printerState() = print::PrinterState{45, "LPT2"};
  }
  std::string textAt(int row, int col, std::size_t length) {
    // rowOf includes its last column, hence the -1: 8 characters from column 2 are columns 2..9.
    return testing_support::rowOf(machine.text, row, col, col + static_cast<int>(length) - 1);
  }
  void expectBox(int row, const std::string& text) {
    const int length = static_cast<int>(text.size());
    // Both halves round down, yet right is start + length for odd lengths too: 47 gives start 16
    // and right 63.
    const int start = (80 - length) / 2, left = start - 1, right = (length + 80) / 2;
    EXPECT_EQ(textAt(row, start, text.size()), text);
    EXPECT_EQ(machine.text.at(row, start).attr, 0x6F);
    EXPECT_EQ(machine.text.at(row - 1, left).ch, 0xD5);
    EXPECT_EQ(machine.text.at(row - 1, right).ch, 0xB8);
    EXPECT_EQ(machine.text.at(row + 1, left).ch, 0xD4);
    EXPECT_EQ(machine.text.at(row + 1, right).ch, 0xBE);
    EXPECT_EQ(machine.text.at(row, left).ch, 0xB3);
    EXPECT_EQ(machine.text.at(row - 1, left + 1).ch, 0xCD);
    EXPECT_EQ(machine.text.at(row - 1, left).attr, 0x1E);
    EXPECT_EQ(machine.text.at(row, left - 1).attr, 0x1E);
  }
  testing_support::ProgramStateReset programReset;
  pc::ScriptedHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
};

TEST_F(MainScreenTest, StatusBoxesShowPlaceDatePrinterAndLocation) {
  shell::drawMainFrame();
  shell::drawPrinterLine();
  shell::drawStatusLines();
  EXPECT_EQ(machine.text.at(0, 0).ch, 0xC9);
  EXPECT_EQ(machine.text.at(24, 79).ch, 0xBC);
  EXPECT_EQ(machine.text.at(12, 0).ch, 0xBA);
  EXPECT_EQ(machine.text.at(12, 40).attr, 0x1E);

  // " ► Predictions for Quincy on March 16, 1994 ◄ " is 46 long: columns 17..62.
  expectBox(2, " \x10 Predictions for Quincy on March 16, 1994 \x11 ");
  EXPECT_EQ(machine.text.at(1, 16).ch, 0xD5);
  EXPECT_EQ(machine.text.at(1, 63).ch, 0xB8);
  expectBox(5, " Adams, Illinoise ");
  expectBox(19, " \x10 Printer output styled for Epson LQ Series 24-pin \xAF LPT2 \x11 ");
  // The literal is split after \xF8 because a hex escape would also swallow the digits of the
  // minutes.
  expectBox(22,
            " Located 39\xF8"
            "56' N, 91\xF8"
            "24' W; Time Zone 6 ");

  EXPECT_EQ(textAt(22, 2, 8), "Version:");
  EXPECT_EQ(machine.text.at(22, 2).attr, 0x1E);
  EXPECT_EQ(textAt(22, 70, 8), "Release:");
  EXPECT_EQ(textAt(23, 2, 9), "Illinoise");
  EXPECT_EQ(machine.text.at(23, 2).attr, 0x1F);
  EXPECT_EQ(textAt(23, 72, 3), "'H'");
  EXPECT_EQ(machine.text.at(23, 72).attr, 0x1F);
  EXPECT_EQ(textui::textAttr(), 0x1E);
}

TEST_F(MainScreenTest, LeadingDotIsDroppedOnTheScreenButKeptInTheStoredName) {
  state::appState().placeName = ".Special Spot";
  shell::drawStatusLines();
  // The second draw would show a name that the first had altered in the state.
  shell::drawStatusLines();
  EXPECT_EQ(state::appState().placeName, ".Special Spot");
  expectBox(2, " \x10 Predictions for Special Spot on March 16, 1994 \x11 ");
}

TEST_F(MainScreenTest, OverlongTextStaysInsideTheOuterFrame) {
  shell::drawMainFrame();
  // With the state's name and padding the line is 133 characters, so centring it would start left
  // of column 0.
  state::appState().areaName = std::string(120, 'A');
  shell::drawStatusLines();
  EXPECT_EQ(machine.text.at(4, 0).ch, 0xBA);
  EXPECT_EQ(machine.text.at(4, 79).ch, 0xBA);
}

TEST_F(MainScreenTest, TodayComesFromTheClockWithoutItsYear) {
  // Noon keeps the date at the 29th in time zones less than 12 hours from UTC.
  host.clock = 1709208000;  // 2024-02-29 12:00 UTC, a leap day
  shell::setTodayAsDate();
  EXPECT_EQ(state::appState().month, 1);
  EXPECT_EQ(state::appState().day, 29);
}

}  // namespace
