#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/watching_host.h"
#include "pc/machine.h"
#include "shell/main_screen.h"
#include "state/app_state.h"
#include "support/program_reset.h"
#include "textui/input.h"
#include "textui/pick_list.h"
#include "textui/window_stack.h"

namespace {

using testing_support::attrOf;
using testing_support::rowOf;
using testing_support::WatchingHost;

constexpr int kEnter = 13, kEscape = 27, kBreak = 3;
constexpr int kUp = 72, kDown = 80, kLeft = 75;

// Keeps the screen at every delay, and can type a key while one runs.
struct MenuHost : WatchingHost {
  void delay(pc::Machine& m, int ms) override {
    WatchingHost::delay(m, ms);
    atDelays.push_back(m.text.cells());
    if (typeDuringDelay != 0 && atDelays.size() == typeAtDelay)
      m.keyboard.pushChar(typeDuringDelay);
  }
  std::vector<pc::TextMemory::Cells> atDelays;
  uint8_t typeDuringDelay = 0;
  std::size_t typeAtDelay = 0;  // 1 for the first delay
};

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.emptyPollLimit = 5;
    shell::drawMainFrame();
    shell::drawStatusLines();
    shell::drawPrinterLine();
    shell::openMainMenu();
    menuShown = machine.text.cells();
  }
  void TearDown() override { shell::closeMainMenu(); }
  // The highlighted main-menu entry on a screen, -1 for none.
  static int highlightOn(const pc::TextMemory::Cells& cells) {
    int found = -1;
    for (int i = 0; i < 8; ++i)
      if (attrOf(cells, 8 + i, 20) == 0x4E) found = found == -1 ? i : -2;
    return found;
  }
  // The highlight while the menu waited for the last key of the script.
  int highlightAtLastKey() { return highlightOn(host.seen.back()); }
  // The chart polls the keyboard while it draws (once a column); pauses in the script let it
  // finish drawing so that the next key reaches its key loop.
  void pauseWhileTheChartDraws() {
    for (int i = 0; i < 3000; ++i) host.mouse(0);
  }

  testing_support::ProgramStateReset programReset;
  MenuHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
  pc::TextMemory::Cells menuShown;
};

TEST_F(MainMenuTest, SitsInTheMiddleOfTheMainScreen) {
  EXPECT_EQ(rowOf(menuShown, 7, 18, 59).substr(0, 1), "\xC9");
  EXPECT_EQ(rowOf(menuShown, 7, 31, 45), "\xB9 Finnowcasts \xCC");
  EXPECT_EQ(rowOf(menuShown, 8, 19, 58), " A. Pick a location for predictions     ");
  EXPECT_EQ(rowOf(menuShown, 15, 19, 58), " H. Quit/Exit/End/Abort/Stop/Escape     ");
  EXPECT_EQ(menuShown[16 * 80 + 59].ch, 0xBC);
  EXPECT_EQ(attrOf(menuShown, 8, 19), 0x70);
  EXPECT_EQ(attrOf(menuShown, 7, 18), 0x6E);
  EXPECT_EQ(attrOf(menuShown, 17, 20), 0x07);  // the shadow
  EXPECT_EQ(attrOf(menuShown, 10, 60), 0x07);
}

TEST_F(MainMenuTest, FirstRunHighlightsTheChartAndEscapeEnds) {
  host.key(kEscape);
  shell::runMainMenu();
  EXPECT_EQ(highlightAtLastKey(), 2);
  EXPECT_TRUE(host.empty());
  EXPECT_EQ(machine.text.cells(), menuShown);  // the highlight is taken back on Escape
}

// The menu hands its dialogs the status-line redraw: what they chose shows at once.
TEST_F(MainMenuTest, TheDialogsRedrawTheStatusLinesWithTheirChoice) {
  state::AppState& app = state::appState();
  app.month = 0;
  app.day = 31;
  host.key('b').key(kEscape).keys("d").key(kEnter);  // the date: back to the months, April
  host.key('a').extended(kLeft).extended(kLeft).extended(kDown).key(kEnter).key(kEnter).key(kEnter);
  host.key(kEscape);
  shell::runMainMenu();
  EXPECT_EQ(app.month, 3);
  EXPECT_EQ(app.day, 30);
  EXPECT_EQ(app.regionIndex, 1);
  ASSERT_FALSE(app.placeName.empty());
  EXPECT_NE(rowOf(machine.text.cells(), 2, 1, 78).find("April 30, 1994"), std::string::npos);
  EXPECT_NE(rowOf(machine.text.cells(), 2, 0, 79).find(app.placeName), std::string::npos);
  EXPECT_NE(rowOf(machine.text.cells(), 5, 0, 79).find(app.areaName), std::string::npos);
}

TEST_F(MainMenuTest, NextDefaultItemLeadsFromPlaceToDateToChart) {
  const int expected[] = {1, 2, 0, 2, 0, 2};
  for (int previous = 0; previous < 6; ++previous)
    EXPECT_EQ(shell::nextDefaultItem(previous, 5), expected[previous]) << previous;
  EXPECT_EQ(shell::nextDefaultItem(6, 6), 6);
  EXPECT_EQ(shell::nextDefaultItem(-1, 4), 4);
}

TEST_F(MainMenuTest, HotKeysRunTheirEntriesAndSuggestTheNext) {
  struct Case {
    char letter;
    std::vector<int> closeKeys;  // negative: an extended key's scan code
    int nextHighlight;
  } cases[] =
      {
          {'a', {kEscape}, 1}, {'B', {kEscape, kEscape}, 2}, {'c', {kEscape}, 0},
          {'D', {kEscape}, 2}, {'e', {kEscape}, 0},          {'F', {kEscape}, 2},
          {'g', {-kUp}, 6},  // the key that closes the information is not passed on
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    TearDown();
    SetUp();
    host.key(c.letter);
    if (c.letter == 'c') pauseWhileTheChartDraws();
    for (int k : c.closeKeys) {
      if (k < 0)
        host.extended(-k);
      else
        host.key(k);
    }
    host.key(kEscape);
    shell::runMainMenu();
    EXPECT_EQ(highlightAtLastKey(), c.nextHighlight);
    // The entry's dialog took its closing keys: had nothing run, the menu would have ended
    // on the first of them and left the rest.
    EXPECT_TRUE(host.empty());
  }
}

TEST_F(MainMenuTest, ADateChosenInTheDialogShowsInTheStatusBox) {
  host.keys("b").extended(77).key(kEnter).key(kEscape);
  shell::runMainMenu();
  EXPECT_NE(rowOf(host.seen.back(), 2, 1, 78).find("January 2, 1994"), std::string::npos);
  EXPECT_EQ(state::appState().day, 2);
  EXPECT_EQ(highlightAtLastKey(), 2);
}

TEST_F(MainMenuTest, QuitEndsLikeEscape) {
  host.keys("h");
  shell::runMainMenu();  // no key is read after Quit: the script would run out
  EXPECT_TRUE(host.empty());
  // The highlight stays on Quit for the next run.
  host.key(kEnter);
  shell::runMainMenu();
  EXPECT_EQ(highlightAtLastKey(), 7);
  EXPECT_TRUE(host.empty());
}

TEST_F(MainMenuTest, DateAndPrinterEntriesRedrawThePrinterBox) {
  const auto spoil = [&] { machine.text.at(19, 30) = pc::Cell{'#', 0x07}; };
  for (const char* keys : {"b\x1b\x1b\x1b", "f\x1b\x1b"}) {
    SCOPED_TRACE(keys);
    spoil();
    host.keys(keys);
    shell::runMainMenu();
    EXPECT_EQ(machine.text.at(19, 30), menuShown[19 * 80 + 30]);
  }
  spoil();
  host.keys("g \x1b");
  shell::runMainMenu();
  EXPECT_EQ(machine.text.at(19, 30).ch, '#');
}

TEST_F(MainMenuTest, TheMouseMovesAndChooses) {
  machine.mouse.setPresent(true);
  textui::mouseStart(0x55);
  // One cell down from the chart entry is the search; a left click runs it, Escape leaves
  // it, and a right click ends the menu.
  // (A report with no condition is a pause: a key in the same pass as a click wins over it.)
  host.mouse(pc::mouse_condition::kMoved, 0, 0, 8)
      .mouse(pc::mouse_condition::kLeftPressed, 1)
      .mouse(0)
      .key(kEscape)
      .mouse(pc::mouse_condition::kRightPressed, 2);
  shell::runMainMenu();
  EXPECT_TRUE(host.empty());
  EXPECT_EQ(highlightAtLastKey(), 2);  // after the search the chart is suggested again
  EXPECT_EQ(machine.mouse.minX(), 20 * 8);
  EXPECT_EQ(machine.mouse.maxY(), 17 * 8);
}

TEST_F(MainMenuTest, TheChartComesBackToTheSameTextScreenAfterHalfASecond) {
  struct Case {
    const char* name;
    int leaveKey;
  } cases[] = {{"left with a key", kEscape}, {"broken off", kBreak}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // While the chart runs Ctrl+C is a chart break (the chart entry arranges that).
    machine.chartBreakEnabled = true;
    host.totalDelayMs = 0;
    host.keys("c");
    pauseWhileTheChartDraws();
    host.key(c.leaveKey).key(kEscape);
    shell::runMainMenu();
    // The chart's own half second before it draws, then the menu's after it.
    EXPECT_EQ(host.totalDelayMs, 500 + 500);
    EXPECT_EQ(machine.text.cells(), menuShown);
    EXPECT_FALSE(machine.chartBreakEnabled);
    EXPECT_EQ(highlightAtLastKey(), 0);
  }
}

// During the half second after the chart the screen is empty, as text mode comes back on the
// PC; a key typed then waits in the keyboard buffer and is the menu's next key.
TEST_F(MainMenuTest, TheWaitAfterTheChartShowsAnEmptyScreenAndKeepsTypedKeys) {
  for (int leaveKey : {kEscape, kBreak}) {
    SCOPED_TRACE(leaveKey);
    TearDown();
    SetUp();
    machine.chartBreakEnabled = true;
    host.atDelays.clear();
    host.keys("c");
    pauseWhileTheChartDraws();
    host.key(leaveKey);
    // The chart's own delay comes first, then the menu's wait; "H" is the menu's Quit. Were
    // it lost, the menu would ask the script for more and fail.
    host.typeDuringDelay = 'h';
    host.typeAtDelay = 2;
    shell::runMainMenu();
    ASSERT_EQ(host.atDelays.size(), 2u);
    EXPECT_TRUE(host.atDelays[1] == pc::TextMemory::Cells{}) << rowOf(host.atDelays[1], 8, 0, 79);
    EXPECT_EQ(highlightOn(machine.text.cells()), 7);  // the menu took "H"
  }
}

}  // namespace
