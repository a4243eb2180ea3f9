#include "dates/date_dialog.h"
#include "support/program_reset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../support/watching_host.h"
#include "pc/machine.h"
#include "state/app_state.h"
#include "support/scripted_host.h"
#include "textui/input.h"
#include "textui/pick_list.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace {

using testing_support::attrOf;
using testing_support::rowOf;
using testing_support::WatchingHost;

constexpr int kEnter = 13, kEscape = 27;
constexpr int kUp = 72, kDown = 80, kLeft = 75, kRight = 77;

class DateDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    host.emptyPollLimit = 5;
    // As the main menu leaves them, over a screen of letters for the dialog to restore.
    textui::menuColors(0x70, 0x6E, 0x4E);
    for (int r = 0; r < 25; ++r)
      textui::putTextAt(r, 0, std::string(80, static_cast<char>('A' + r)));
  }
  void setDate(int month, int day) {
    app().month = static_cast<int16_t>(month);
    app().day = static_cast<int16_t>(day);
    dates::computeFirstWeekday();
  }
  state::AppState& app() { return state::appState(); }
  void reset() {
    testing_support::resetProgramState();
    redrawn.clear();
  }
  // Stands in for the shell's status-line redraw: the month and day at each call.
  std::vector<std::pair<int, int>> redrawn;
  const std::function<void()> redraw = [this] { redrawn.emplace_back(app().month, app().day); };

  testing_support::ProgramStateReset programReset;
  WatchingHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
};

TEST_F(DateDialogTest, FirstWeekdaysOf1994) {
  const int expected[12] = {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  for (int month = 0; month < 12; ++month) {
    app().month = static_cast<int16_t>(month);
    dates::computeFirstWeekday();
    EXPECT_EQ(app().firstWeekday, expected[month]) << "month " << month;
  }
}

// A calendar is a calendar in every zone: far east of UTC+6, where a clock-based anchor of the
// 1st fell on the 2nd, March 2027 still starts on a Monday and February 2028 on a Tuesday.
TEST_F(DateDialogTest, FirstWeekdaysAreTheSameInEveryZone) {
  const std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
  for (const char* zone : {"Pacific/Kiritimati", "Asia/Tokyo", "Pacific/Pago_Pago", "UTC"}) {
    setenv("TZ", zone, 1);
    tzset();
    for (const auto& [year, month, weekday] : {std::tuple{2027, 2, 1}, std::tuple{2028, 1, 2}}) {
      app().year = year;
      app().month = static_cast<int16_t>(month);
      dates::computeFirstWeekday();
      EXPECT_EQ(app().firstWeekday, weekday) << zone << " " << year << "-" << month + 1;
    }
  }
  setenv("TZ", saved.c_str(), 1);
  tzset();
}

TEST_F(DateDialogTest, OpensOnTheCurrentMonthWithTheDayMarkedAndAcceptsItWithEnter) {
  setDate(0, 1);
  const pc::TextMemory::Cells before = machine.text.cells();
  host.key(kEnter);
  dates::selectDate(redraw);

  const pc::TextMemory::Cells& shown = host.seen.back();
  EXPECT_EQ(rowOf(shown, 5, 13, 23), "\xB6 Month ? \xC7");
  EXPECT_EQ(rowOf(shown, 6, 9, 19), " A. January");
  EXPECT_EQ(attrOf(shown, 6, 10), 0x4E);  // the month list highlights January
  EXPECT_EQ(rowOf(shown, 12, 49, 70), "       January        ");
  EXPECT_EQ(rowOf(shown, 13, 49, 70), " Su Mo Tu We Th Fr Sa ");
  // 1 January 1994 is a Saturday: the last cell of the first week row, marked.
  EXPECT_EQ(rowOf(shown, 14, 49, 70), "                    1 ");
  EXPECT_EQ(attrOf(shown, 14, 68), 0x4E);
  EXPECT_EQ(rowOf(shown, 15, 49, 70), "  2  3  4  5  6  7  8 ");
  EXPECT_EQ(rowOf(shown, 19, 49, 70), " 30 31                ");
  EXPECT_EQ(attrOf(shown, 15, 50), 0x70);
  EXPECT_EQ(rowOf(shown, 12, 15, 39), "Enter the beginning day: ");
  EXPECT_EQ(rowOf(shown, 12, 41, 42), " 1");
  EXPECT_EQ(attrOf(shown, 12, 41), 0x6F);

  EXPECT_EQ(app().month, 0);
  EXPECT_EQ(app().day, 1);
  EXPECT_EQ(machine.text.cells(), before);  // every window gone, the screen as it was
  EXPECT_EQ(textui::openWindowCount(), 0);
}

TEST_F(DateDialogTest, ADayBeyondTheChosenMonthBecomesItsLastDay) {
  setDate(0, 31);
  host.key(kEscape).keys("d").key(kEnter);  // back to the month list, then April
  dates::selectDate(redraw);
  EXPECT_EQ(rowOf(host.seen.back(), 12, 41, 42), "30");
  EXPECT_EQ(rowOf(host.seen.back(), 12, 49, 70), "        April         ");
  EXPECT_EQ(app().month, 3);
  EXPECT_EQ(app().day, 30);
  EXPECT_EQ(redrawn, (std::vector<std::pair<int, int>>{{3, 30}}));  // once, with the new day
}

TEST_F(DateDialogTest, ArrowsMoveTheDayAcrossMonthsButNeverOutOfTheYear) {
  struct Case {
    int month, day;
    std::vector<int> arrows;
    int endMonth, endDay;
  } cases[] = {
      {0, 31, {kRight}, 1, 1},
      {2, 3, {kUp}, 1, 24},
      {1, 25, {kDown}, 2, 4},
      {2, 1, {kLeft}, 1, 28},
      {3, 10, {kDown}, 3, 17},
      {3, 10, {kUp}, 3, 3},
      {11, 25, {kDown}, 11, 31},
      {11, 31, {kDown}, 11, 31},
      {11, 31, {kRight}, 11, 31},
      {0, 1, {kUp}, 0, 1},
      {0, 7, {kUp}, 0, 1},
      {0, 1, {kLeft}, 0, 1},
      {0, 30, {kRight, kRight, kRight, kLeft}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.day);
    reset();
    textui::menuColors(0x70, 0x6E, 0x4E);
    setDate(c.month, c.day);
    for (int scan : c.arrows) host.extended(scan);
    host.key(kEnter);
    dates::selectDate(redraw);
    EXPECT_EQ(app().month, c.endMonth);
    EXPECT_EQ(app().day, c.endDay);
  }
}

TEST_F(DateDialogTest, MovingIntoAnotherMonthRedrawsTheCalendar) {
  setDate(0, 31);
  host.extended(kRight).key(kEnter);
  dates::selectDate(redraw);
  const pc::TextMemory::Cells& shown = host.seen.back();
  EXPECT_EQ(rowOf(shown, 12, 49, 70), "       February       ");
  // February 1994 starts on a Tuesday, and the moved-to day is marked there and in the field.
  EXPECT_EQ(rowOf(shown, 14, 49, 70), "        1  2  3  4  5 ");
  EXPECT_EQ(attrOf(shown, 14, 56), 0x4E);
  EXPECT_EQ(rowOf(shown, 18, 49, 70), " 27 28                ");
  EXPECT_EQ(rowOf(shown, 12, 41, 42), " 1");
  EXPECT_EQ(app().firstWeekday, 2);
}

TEST_F(DateDialogTest, EscapeRestoresTheMonthAndDayTheArrowsHadMoved) {
  setDate(0, 31);
  const pc::TextMemory::Cells before = machine.text.cells();
  host.extended(kRight).extended(kDown).key(kEscape).key(kEscape);
  dates::selectDate(redraw);
  EXPECT_EQ(app().month, 0);
  EXPECT_EQ(app().day, 31);
  EXPECT_EQ(app().firstWeekday, 6);
  EXPECT_EQ(redrawn, (std::vector<std::pair<int, int>>{{0, 31}}));
  EXPECT_EQ(machine.text.cells(), before);
  // Back in the month list the highlight was on the month the arrows reached.
  EXPECT_EQ(attrOf(host.seen.back(), 7, 10), 0x4E);
}

TEST_F(DateDialogTest, ATypedDayOutsideTheMonthIsAskedAgain) {
  setDate(1, 10);
  host.keys("30").key(kEnter).keys("31").key(kEnter).keys("28").key(kEnter);
  dates::selectDate(redraw);
  // The second pass shows the message on the day window's double-lined frame.
  const pc::TextMemory::Cells& second = host.seen[host.seen.size() - 6];
  EXPECT_EQ(rowOf(second, 13, 18, 38), " Out of Range, Rekey ");
  EXPECT_EQ(rowOf(second, 13, 13, 17), std::string(5, '\xCD'));
  // Entering the second value redrew the frame single-lined, and the message that followed sits
  // on that frame during the third pass.
  const pc::TextMemory::Cells& third = host.seen[host.seen.size() - 3];
  EXPECT_EQ(rowOf(third, 13, 18, 38), " Out of Range, Rekey ");
  EXPECT_EQ(rowOf(third, 13, 13, 17), std::string(5, '\xC4'));
  EXPECT_EQ(rowOf(third, 11, 13, 43), std::string(31, '\xC4'));
  EXPECT_EQ(rowOf(third, 11, 12, 12), "\xDA");
  EXPECT_EQ(rowOf(third, 12, 44, 44), "\xB3");
  EXPECT_EQ(app().month, 1);
  EXPECT_EQ(app().day, 28);
}

}  // namespace
