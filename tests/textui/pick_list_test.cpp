/*
 * Drives the pick lists of textui from creation to closing, with scripted keys and mouse events as
 * input and the emulated text screen as evidence. menuCreate opens a window and returns a list
 * number, menuRun takes that number with a start item and returns the chosen index or a special
 * code, and menuClose gives the window and the number back. Colours and open lists are toolkit
 * state shared between tests, so the fixture resets them on both sides.
 */
#include "textui/pick_list.h"
#include "../support/toolkit_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/screen_text.h"
#include "pc/machine.h"
#include "support/scripted_host.h"
#include "textui/input.h"
#include "textui/window_stack.h"

namespace {

// The high digit is the background and the low digit the foreground. All three differ, so one
// attribute shows whether a cell was drawn as item, frame or highlight.
constexpr uint16_t kNormal = 0x70, kFrame = 0x6E, kHighlight = 0x4E;

class PickListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before menuColors, so the colours chosen here are the ones in force when a
    // test creates its first list.
    reset();
    textui::menuColors(kNormal, kFrame, kHighlight);
    host.emptyPollLimit = 5;
  }
  void TearDown() override { reset(); }
  void reset() { testing_support::resetToolkit(); }
  pc::TextMemory& text() { return machine.text; }
  std::string row(int r, int from, int to) { return testing_support::rowOf(text(), r, from, to); }
  // The attribute of item i of a framed list whose window starts at (top, left).
  uint16_t itemAttr(int top, int left, int i) { return text().at(top + 1 + i, left + 2).attr; }

  std::vector<std::string> mainItems() {
    return {"Pick a location for predictions",     "Set the date for the predictions",
            "Graphically display the predictions", "Search DataBase for a Specific name",
            "Add or Remove a Special selection",   "Assign a printer and output port",
            "Read information about this program", " Quit/Exit/End/Abort/Stop/Escape "};
  }

  pc::ScriptedHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
};

TEST_F(PickListTest, WidthFollowsTheLongestItemWithAMinimumOfTwenty) {
  std::vector<std::string> items = mainItems();
  const int m = textui::menuCreate(7, 18, "\xB9 Finnowcasts \xCC", items, 3);
  ASSERT_GE(m, 0);
  const textui::TextWindow& w = textui::windowRecord(textui::menuWindow(m));
  EXPECT_EQ(w.top, 7);
  EXPECT_EQ(w.bottom, 16);
  EXPECT_EQ(w.left, 18);
  // The longest item has 35 characters. Four go before it for " G. " and one blank follows, which
  // makes 40 inner columns, 19 to 58, with the frame at 18 and 59.
  EXPECT_EQ(w.right, 59);
  EXPECT_EQ(row(14, 19, 58), " G. Read information about this program ");
  // The item's own leading and trailing blanks are dropped before the letter is put in front and
  // the row is filled up to 40 columns.
  EXPECT_EQ(row(15, 19, 58), " H. Quit/Exit/End/Abort/Stop/Escape     ");
  // The title has 15 characters, so 25 of the 40 columns are spare. 12 of them go to the left,
  // which puts the first character at 19 + 12 = 31.
  EXPECT_EQ(row(7, 31, 45), "\xB9 Finnowcasts \xCC");
  EXPECT_EQ(text().at(8, 19).attr, kNormal);
  EXPECT_EQ(text().at(7, 18).attr, kFrame);
  EXPECT_EQ(text().at(17, 60).attr, 0x07);  // the shadow
  EXPECT_EQ(textui::textAttr(), kNormal);
  EXPECT_EQ(textui::frameAttr(), kFrame);

  std::vector<std::string> shortItems = {"0123456789", "x"};
  const int s = textui::menuCreate(2, 0, "", shortItems, 1);
  EXPECT_EQ(textui::windowRecord(textui::menuWindow(s)).right, 21);  // 20 columns inside
  EXPECT_EQ(row(3, 1, 20), " A. 0123456789      ");

  // Without a frame: no title, and a "-" item is an ordinary lettered item.
  std::vector<std::string> bare = {"-dash", "plain"};
  const int b = textui::menuCreate(20, 40, "ignored", bare, 0);
  const textui::TextWindow& bw = textui::windowRecord(textui::menuWindow(b));
  EXPECT_EQ(bw.bottom, 21);
  EXPECT_EQ(bw.right, 59);
  EXPECT_EQ(row(20, 40, 48), " A. -dash");
  host.keys("a");
  // The run starts on item 1, so a result of 0 can only come from the letter A, which shows that
  // "-dash" can be chosen here.
  EXPECT_EQ(textui::menuRun(b, 1), 0);
}

TEST_F(PickListTest, HotKeysInEitherCaseChooseAtOnce) {
  std::vector<std::string> items = mainItems();
  const int m = textui::menuCreate(7, 18, "", items, 3);
  host.keys("c");
  EXPECT_EQ(textui::menuRun(m, 0), 2);
  EXPECT_EQ(itemAttr(7, 18, 2), kHighlight);
  EXPECT_EQ(itemAttr(7, 18, 0), kNormal);
  host.keys("C");
  EXPECT_EQ(textui::menuRun(m, 5), 2);
  // Letters beyond the last item and control characters do nothing.
  host.keys("Iz\x01\x08").key(13);
  EXPECT_EQ(textui::menuRun(m, 4), 4);
  // An empty script shows that the ignored keys were read and dropped, not left waiting for the
  // next run.
  EXPECT_TRUE(host.empty());
}

TEST_F(PickListTest, ArrowsWrapAndSkipDividersAndDisabledItems) {
  // In a framed list a leading "#" disables an item and a leading "-" makes a divider. Both still
  // use up a letter and an index, so "two" is item 3 with the letter D.
  std::vector<std::string> items = {"#off", "one", "-----", "two", "#gone"};
  const int m = textui::menuCreate(3, 10, "", items, 1);
  EXPECT_EQ(items[0], "off");  // the caller's text loses its mark
  EXPECT_EQ(row(4, 11, 17), " A. off");
  EXPECT_EQ(text().at(6, 10).ch, 0xC3);  // the divider joins the frame
  EXPECT_EQ(text().at(6, 11).ch, 0xC4);

  struct Case {
    int start;
    std::vector<int> arrows;
    int expected;
  } cases[] = {
      {1, {72}, 3},      // Up from the first choosable item wraps past both disabled items
      {3, {80}, 1},      // Down from the last choosable item wraps past them too
      {1, {80}, 3},      // the divider is skipped
      {3, {72, 72}, 3},  // and back again
  };
  // The same list is run again for each case, so a highlight left by the previous run must not
  // disturb the next. In the last case Up goes from 3 over the divider to 1, then past 0 and 4
  // back to 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    for (int scan : c.arrows) host.extended(scan);
    host.key(13);
    EXPECT_EQ(textui::menuRun(m, c.start), c.expected);
    EXPECT_EQ(itemAttr(3, 10, c.expected), kHighlight);
  }
  // A divider as the first item stays a divider when the highlight first moves away from it.
  std::vector<std::string> leading = {"---", "only"};
  const int d = textui::menuCreate(12, 10, "", leading, 1);
  host.key(13);
  EXPECT_EQ(textui::menuRun(d, 0), 1);
  EXPECT_EQ(row(13, 10, 12), "\xC3\xC4\xC4");

  // A disabled item's letter and a divider's letter do nothing.
  host.keys("aceb");
  EXPECT_EQ(textui::menuRun(m, 1), 1);
  EXPECT_EQ(itemAttr(3, 10, 0), kNormal);
  EXPECT_EQ(itemAttr(3, 10, 4), kNormal);
}

TEST_F(PickListTest, EscapeReturnsMinusOneAndUnhighlights) {
  std::vector<std::string> items = mainItems();
  const int m = textui::menuCreate(7, 18, "", items, 3);
  // Down first moves the highlight from item 2 to item 3, so Escape has to clear an item other
  // than the start item.
  host.extended(80).key(27);
  EXPECT_EQ(textui::menuRun(m, 2), textui::kMenuEscaped);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(itemAttr(7, 18, i), kNormal);
  // After Escape no item counts as highlighted, in contrast to the paging exits, which keep the
  // item. The normal cursor shape is back as well.
  EXPECT_EQ(textui::menuHighlighted(m), -1);
  EXPECT_EQ(text().cursorShape(), (pc::CursorShape{6, 7}));
}

TEST_F(PickListTest, PagingModeEndsOnLeftAndRightWithTheCursorOnTheItem) {
  std::vector<std::string> items = {"north", "south", "east", "west"};
  const int m = textui::menuCreate(4, 30, "", items, 1);
  host.extended(77);
  // menuPagingStart packs the start item and the paging mode into one argument. Only in this mode
  // do Left and Right end the run.
  EXPECT_EQ(textui::menuRun(m, textui::menuPagingStart(2)), textui::kMenuRight);
  EXPECT_EQ(text().cursorRow(), 4 + 1 + 2);
  EXPECT_EQ(itemAttr(4, 30, 2), kHighlight);
  EXPECT_FALSE(text().cursorVisible());
  host.extended(80).extended(75);
  // Down moves from item 2 to item 3 before Left ends the run. The return value tells only the
  // direction, so the caller gets the item from menuHighlighted.
  EXPECT_EQ(textui::menuRun(m, textui::menuPagingStart(2)), textui::kMenuLeft);
  EXPECT_EQ(text().cursorRow(), 4 + 1 + 3);
  EXPECT_EQ(textui::menuHighlighted(m), 3);
  // In normal mode Left and Right are ignored.
  host.extended(75).extended(77).key(13);
  EXPECT_EQ(textui::menuRun(m, 1), 1);
}

TEST_F(PickListTest, AutomaticModeChoosesWithoutReadingAKey) {
  std::vector<std::string> items = {"a", "#b", "c", "#d"};
  const int m = textui::menuCreate(4, 30, "", items, 1);
  host.emptyPollLimit = 0;  // any wait for a key fails the test
  EXPECT_EQ(textui::menuRun(m, textui::kMenuAutomatic + 2), 2);
  // Item 1 is disabled, so the search goes forward to item 2. From item 3, also disabled, it runs
  // off the end and begins again at item 0.
  EXPECT_EQ(textui::menuRun(m, textui::kMenuAutomatic + 1), 2);
  EXPECT_EQ(textui::menuRun(m, textui::kMenuAutomatic + 3), 0);  // past the last, from "A"
  EXPECT_EQ(itemAttr(4, 30, 0), kHighlight);
  EXPECT_EQ(itemAttr(4, 30, 2), kNormal);
  EXPECT_EQ(host.polls, 0);
}

TEST_F(PickListTest, TheMouseMovesTheHighlightAndItsButtonsChooseOrEscape) {
  machine.mouse.setPresent(true);
  textui::mouseStart(0x55);
  std::vector<std::string> items = {"first", "second", "third"};
  const int m = textui::menuCreate(4, 30, "", items, 1);
  // 8 pixels down are 48 mickeys, enough for one Down arrow, which takes the highlight from item 0
  // to item 1. The left button then acts as Enter.
  host.mouse(pc::mouse_condition::kMoved, 0, 0, 8).mouse(pc::mouse_condition::kLeftPressed, 1);
  EXPECT_EQ(textui::menuRun(m, 0), 1);
  host.mouse(pc::mouse_condition::kRightPressed, 2);
  EXPECT_EQ(textui::menuRun(m, 0), textui::kMenuEscaped);

  textui::menuConfineMouse(10, 19, 7, items);
  // The limits are in pixels, 8 to a text cell. The left one is a column inside the frame at 19,
  // and the right one adds the 6 letters of "second" plus 2. The rows run from 11 to 17, as given
  // by the argument 7 and not by the three items.
  EXPECT_EQ(machine.mouse.minX(), 20 * 8);
  EXPECT_EQ(machine.mouse.maxX(), (19 + 6 + 2) * 8);
  EXPECT_EQ(machine.mouse.minY(), 11 * 8);
  EXPECT_EQ(machine.mouse.maxY(), 17 * 8);
}

TEST_F(PickListTest, TenListsAtMostAndClosingFreesTheNumber) {
  std::vector<std::string> items = {"x"};
  for (int i = 0; i < textui::kMaxMenus; ++i) EXPECT_EQ(textui::menuCreate(i, i, "", items, 1), i);
  EXPECT_EQ(textui::menuCreate(0, 0, "", items, 1), -1);
  textui::menuClose(4);
  EXPECT_EQ(textui::menuWindow(4), -1);
  // Number 4 is the only free one, so the new list must take it while the other nine keep theirs.
  EXPECT_EQ(textui::menuCreate(0, 0, "", items, 1), 4);

  std::vector<std::string> none = {"#x", "#y"};
  EXPECT_EQ(textui::menuCreate(0, 0, "", none, 1), -1);
}

TEST_F(PickListTest, ClosingPutsBackTheScreen) {
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c)
      text().at(r, c) = pc::Cell{static_cast<uint8_t>('0' + c % 10), 0x1E};
  // The whole screen is compared, so a shadow cell left behind would show too, since its 0x07
  // differs from the 0x1E painted here.
  const pc::TextMemory::Cells before = text().cells();
  std::vector<std::string> items = mainItems();
  const int m = textui::menuCreate(7, 18, "title", items, 3);
  host.keys("b");
  textui::menuRun(m, 0);
  textui::menuClose(m);
  EXPECT_EQ(text().cells(), before);
  EXPECT_EQ(textui::openWindowCount(), 0);
}

TEST_F(PickListTest, PagingArrowsBlinkInTheDirectionsTheStageAllows) {
  struct Case {
    int stage;
    // Bit 0x80 of an attribute is the blink bit, set in 0xEE and clear in 0x6F. Stage 0 blinks
    // only the right arrow, stage 1 both and stage 2 only the left.
    uint8_t left, right;
  } cases[] = {{0, 0x6F, 0xEE}, {1, 0xEE, 0xEE}, {2, 0xEE, 0x6F}};
  for (const Case& c : cases) {
    // The column comes before the row here, unlike in text().at(). The right arrow stands 7
    // columns after the left one.
    textui::drawPagingArrows(40, 20, c.stage);
    EXPECT_EQ(text().at(20, 40), (pc::Cell{0x1B, c.left}));
    EXPECT_EQ(text().at(20, 47), (pc::Cell{0x1A, c.right}));
  }
}

}  // namespace
