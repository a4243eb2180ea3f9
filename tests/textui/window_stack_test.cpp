/*
 * Checks that overlapping text windows keep their contents and the background while they are
 * opened, written to, raised and closed in any order. Windows are known by number, and their
 * records form a stack through the below field, with -1 at the bottom. Most tests compare the
 * whole screen with one built by opening windows in the expected order. The records belong to the
 * toolkit and not to the fixture, so it is reset before and after a test.
 */
#include "textui/window_stack.h"
#include "../support/toolkit_reset.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/screen_text.h"
#include "pc/machine.h"
#include "support/scripted_host.h"

namespace {

using textui::closeShadowWindow;
using textui::closeWindow;
using textui::openShadowWindow;
using textui::openWindow;
using textui::windowWrite;

class WindowStackTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  void reset() { testing_support::resetToolkit(); }
  pc::TextMemory& text() { return machine.text; }
  std::string row(int r, int from, int to) { return testing_support::rowOf(text(), r, from, to); }
  // A background in which every cell differs from its neighbours, so a misplaced copy shows.
  void paintBackground() {
    // Going down a row moves the letter on by 7 and going right by 1. The attributes run from 0x10
    // to 0x16, so none can be mistaken for the shadow's 0x07.
    for (int r = 0; r < pc::kScreenRows; ++r)
      for (int c = 0; c < pc::kScreenCols; ++c)
        text().at(r, c) = pc::Cell{static_cast<uint8_t>('a' + (r * 7 + c) % 26),
                                   static_cast<uint8_t>(0x10 + (r + c) % 7)};
  }
  // Three overlapping windows with their own colours and text.
  struct Shape {
    int top, left, bottom, right, style;
    uint16_t attr;
    const char* text;
  };
  static constexpr Shape kA{2, 2, 10, 30, 1, 0x1F, "window A\nsecond line"};
  static constexpr Shape kB{5, 20, 15, 50, 3, 0x2E, "window B"};
  static constexpr Shape kC{8, 10, 20, 60, 0, 0x4F, "window C\tafter tab"};
  // The colour is set before opening because the window takes it over at that moment and keeps it
  // for later writes.
  int open(const Shape& s) {
    textui::setColors(s.attr);
    const int w = openWindow(s.top, s.left, s.bottom, s.right, s.style);
    windowWrite(w, s.text);
    return w;
  }
  // Gives the screen that results from opening the shapes bottom to top on a fresh background. It
  // resets the toolkit at both ends, which discards any open windows, so a test must call it
  // before opening those it wants to keep and must paint the background again afterwards.
  pc::TextMemory::Cells screenOf(std::initializer_list<Shape> shapes) {
    reset();
    paintBackground();
    for (const Shape& s : shapes) open(s);
    pc::TextMemory::Cells cells = text().cells();
    reset();
    return cells;
  }

  pc::ScriptedHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
};

TEST_F(WindowStackTest, TwentyFiveWindowsOpenAndTheTwentySixthIsRefusedWithoutATrace) {
  paintBackground();
  for (int i = 0; i < textui::kMaxWindows; ++i) {
    // Colours, positions and frame styles change from window to window, so even a small change
    // made by a refused open would show in the comparison.
    textui::setColors(0x10 + i % 7);
    EXPECT_EQ(openWindow(i % 20, i, i % 20 + 4, i + 10, i % 3), i);
  }
  const pc::TextMemory::Cells before = text().cells();
  EXPECT_EQ(openWindow(3, 3, 8, 40, 1), -1);
  // The shadow variant has to refuse before it greys anything, or the screen would differ from the
  // copy taken above.
  EXPECT_EQ(openShadowWindow(3, 3, 8, 40, 1), -1);
  EXPECT_EQ(text().cells(), before);
  EXPECT_EQ(textui::openWindowCount(), 25);
  EXPECT_EQ(textui::currentWindow(), 24);

  // Numbers are reused: the lowest free record goes to the next open.
  EXPECT_EQ(closeWindow(7), 0);
  EXPECT_EQ(openWindow(1, 1, 3, 3, 0), 7);
  EXPECT_EQ(textui::currentWindow(), 7);
}

TEST_F(WindowStackTest, ClosingAWindowUnderTwoOthersRestoresExactlyWhatItCovered) {
  // With the lowest window gone, the screen must look as if only the other two had ever been
  // opened.
  const pc::TextMemory::Cells expected = screenOf({kB, kC});
  paintBackground();
  const int a = open(kA);
  const int b = open(kB);
  const int c = open(kC);
  // Windows B and C were opened over parts of A, so what they cover must now turn into background,
  // or closing them later would bring pieces of A back.
  EXPECT_EQ(closeWindow(a), 0);
  EXPECT_EQ(text().cells(), expected);
  EXPECT_EQ(textui::currentWindow(), c);
  EXPECT_EQ(textui::windowRecord(c).below, b);
  // B has become the bottom window, so its link must no longer name the closed one.
  EXPECT_EQ(textui::windowRecord(b).below, -1);

  // Closing the rest in any order gives the background back.
  const pc::TextMemory::Cells background = screenOf({});
  paintBackground();
  const int a2 = open(kA), b2 = open(kB), c2 = open(kC);
  // Closes the middle window, then the top one, then the bottom one.
  closeWindow(b2);
  closeWindow(c2);
  closeWindow(a2);
  EXPECT_EQ(text().cells(), background);
  EXPECT_EQ(textui::currentWindow(), -1);
  // The number is free by now, so closing or activating it reports -1.
  EXPECT_EQ(closeWindow(a2), -1);
  EXPECT_EQ(textui::activateWindow(a2), -1);
}

TEST_F(WindowStackTest, WritingIntoACoveredWindowBringsItUpIntact) {
  Shape aWithMore = kA;
  aWithMore.text = "window A\nsecond line!";
  // The expected order puts A last, because writing to it raises it above B and C.
  const pc::TextMemory::Cells expected = screenOf({kB, kC, aWithMore});
  paintBackground();
  const int a = open(kA);
  open(kB);
  const int c = open(kC);
  // The window keeps its own cursor while covered, so the mark lands right after "second line".
  EXPECT_EQ(windowWrite(a, "!"), 0);
  EXPECT_EQ(text().cells(), expected);
  EXPECT_EQ(textui::currentWindow(), a);
  EXPECT_EQ(textui::windowRecord(a).below, c);

  // Activating the middle of three also keeps every window's contents.
  const pc::TextMemory::Cells middleUp = screenOf({kC, aWithMore, kB});
  // Nothing needs closing first, since screenOf has just reset the toolkit and dropped the three
  // windows opened above.
  paintBackground();
  open(kC);
  const int a3 = open(aWithMore);
  const int b3 = open(kB);
  // The order goes from C, A, B to C, B, A. That makes b3 the middle window, and raising it brings
  // back C, A, B.
  textui::activateWindow(a3);
  EXPECT_EQ(textui::activateWindow(b3), 1);
  EXPECT_EQ(text().cells(), middleUp);
}

TEST_F(WindowStackTest, ANumberAboveTheTopWindowIsStillWritable) {
  // With windows closed out of order the top window need not have the highest number.
  textui::setColors(0x07);
  openWindow(0, 0, 5, 20, 1);
  openWindow(6, 0, 10, 20, 1);
  const int w2 = openWindow(11, 0, 15, 20, 1);
  closeWindow(1);
  // The new window reuses number 1 and is on top, so w2 is a valid window whose number is higher
  // than the top one's.
  EXPECT_EQ(openWindow(16, 0, 20, 20, 1), 1);
  EXPECT_EQ(windowWrite(w2, "here"), 0);
  EXPECT_EQ(row(12, 1, 4), "here");
  EXPECT_EQ(textui::currentWindow(), w2);
  EXPECT_EQ(windowWrite(-1, "x"), -1);
  EXPECT_EQ(windowWrite(9, "x"), -1);  // never opened
}

TEST_F(WindowStackTest, TabLineFeedFormFeedAndCarriageReturn) {
  textui::setColors(0x1F);
  // Inner columns 11..50: the last inner column is 39.
  const int w = openWindow(2, 10, 8, 51, 1);
  ASSERT_EQ(textui::windowLastCol(w), 39);
  ASSERT_EQ(textui::windowLastRow(w), 4);
  const auto& rec = textui::windowRecord(w);

  textui::windowGoto(w, 0, 31);
  windowWrite(w, "\t");
  // A tab moves 8 columns on, and 31 + 8 = 39 is still the last column. From 32 it would reach 40,
  // so the cursor goes to column 0 of the same row.
  EXPECT_EQ(rec.cursorCol, 39);
  textui::windowGoto(w, 0, 32);
  windowWrite(w, "\t");
  EXPECT_EQ(rec.cursorCol, 0);
  EXPECT_EQ(rec.cursorRow, 0);

  windowWrite(w, "abc\rX\nline two");
  // A carriage return goes back to column 0 without erasing, so X replaces only the 'a'.
  EXPECT_EQ(row(3, 11, 13), "Xbc");
  EXPECT_EQ(row(4, 11, 18), "line two");
  EXPECT_EQ(text().cursorRow(), 4);
  // The screen cursor follows the window's: inner column 8, after "line two", is screen column 11
  // + 8 = 19.
  EXPECT_EQ(text().cursorCol(), 19);

  // Past the last column the text goes on at the next row.
  textui::windowGoto(w, 2, 38);
  windowWrite(w, "12345");
  // Inner column 38 is screen column 49, which leaves room for two characters before the text goes
  // on at column 11 of the next row.
  EXPECT_EQ(row(5, 49, 50), "12");
  EXPECT_EQ(row(6, 11, 13), "345");

  // On the last row of the scroll region a line feed scrolls up one line.
  textui::windowGoto(w, 4, 0);
  windowWrite(w, "bottom\n");
  EXPECT_EQ(row(6, 11, 16), "bottom");
  // The line scrolled in is blank and has the window's own attribute, while the cursor stays on
  // row 4.
  EXPECT_EQ(row(7, 11, 16), "      ");
  EXPECT_EQ(text().at(7, 11).attr, 0x1F);
  EXPECT_EQ(rec.cursorRow, 4);
  EXPECT_EQ(text().at(8, 10).ch, 0xC0);  // the frame is not scrolled

  // A row beyond the last lands on the last; a form feed blanks and homes the cursor.
  textui::windowGoto(w, 99, 99);
  EXPECT_EQ(rec.cursorRow, 4);
  EXPECT_EQ(rec.cursorCol, 39);
  // The window writes in its own colour and gives the toolkit its colour back.
  textui::setColors(0x4E);
  windowWrite(w, "\f");
  for (int r = 3; r <= 7; ++r) EXPECT_EQ(row(r, 11, 50), std::string(40, ' '));
  EXPECT_EQ(text().at(3, 11).attr, 0x1F);
  EXPECT_EQ(text().at(7, 50).attr, 0x1F);
  EXPECT_EQ(rec.cursorRow, 0);
  EXPECT_EQ(rec.cursorCol, 0);
  EXPECT_EQ(textui::textAttr(), 0x4E);
}

TEST_F(WindowStackTest, CaptionsSitOnTheFrameLinesInTheFrameColour) {
  textui::setWindowColors(0x70, 0x6E);
  const int w = openWindow(7, 18, 16, 59, 3);
  // The last argument places the caption: 0 centres it, 1 puts it at the left and 2 at the right.
  textui::windowTitle(w, "\xB9 Finnowcasts \xCC", 0);
  EXPECT_EQ(row(7, 31, 45), "\xB9 Finnowcasts \xCC");
  EXPECT_EQ(text().at(7, 31).attr, 0x6E);
  textui::windowFooter(w, "left", 1);
  // A left caption starts two columns after the corner at 18. A right one ends three columns
  // before the corner at 59, at column 56.
  EXPECT_EQ(row(16, 20, 23), "left");
  textui::windowFooter(w, "right", 2);
  EXPECT_EQ(row(16, 52, 56), "right");
  EXPECT_FALSE(text().cursorVisible());
  // Row 30 lies below the 25 rows of the screen, which is how the cursor is hidden.
  EXPECT_EQ(text().cursorRow(), 30);

  const int bare = openWindow(18, 0, 20, 30, 0);
  const pc::TextMemory::Cells before = text().cells();
  // Style 0 has no frame lines to write on, so captions draw nothing, and a frame cannot be added
  // to such a window later.
  textui::windowTitle(bare, "title", 0);
  textui::windowFooter(bare, "footer", 0);
  EXPECT_EQ(text().cells(), before);
  EXPECT_EQ(textui::windowSetFrame(bare, 1), -1);
}

TEST_F(WindowStackTest, DividerJoinsTheFrameAndSetFrameRedraws) {
  textui::setWindowColors(0x1F, 0x1E);
  const int w = openWindow(3, 5, 9, 25, 1);
  // The row counts from the first inner row, so 2 means screen row 3 + 1 + 2 = 6.
  textui::windowDivider(w, 2);
  EXPECT_EQ(text().at(6, 5).ch, 0xC3);
  EXPECT_EQ(text().at(6, 15).ch, 0xC4);
  EXPECT_EQ(text().at(6, 25).ch, 0xB4);
  EXPECT_EQ(text().at(6, 15).attr, 0x1E);
  EXPECT_EQ(textui::windowSetFrame(w, 3), 1);
  EXPECT_EQ(text().at(3, 5).ch, 0xC9);
  EXPECT_EQ(text().at(9, 25).ch, 0xBC);
  EXPECT_EQ(textui::windowRecord(w).frameStyle, 3);
}

TEST_F(WindowStackTest, ShadowGreysTheStripsAndGoesAwayOnClose) {
  paintBackground();
  const pc::TextMemory::Cells background = text().cells();
  textui::setColors(0x1F);
  // The right strip is cut at the screen edge: a window ending at column 60 has two free columns
  // for it, one ending at 78 has one and one ending at 79 has none.
  struct Case {
    int right, rightStripWidth;
  } cases[] = {{60, 2}, {78, 1}, {79, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    const int w = openShadowWindow(4, 40, 10, c.right, 1);
    for (int r = 5; r <= 11; ++r)
      for (int col = c.right + 1; col <= c.right + 2 && col < 80; ++col) {
        EXPECT_EQ(text().at(r, col).attr, 0x07);
        // The shadow changes only the attribute, so the characters beneath stay readable.
        EXPECT_EQ(text().at(r, col).ch, background[static_cast<size_t>(r * 80 + col)].ch);
      }
    if (c.right + c.rightStripWidth < 79) {
      // Only the case of column 60 gets here. It checks column 63, the first one past the strip.
      EXPECT_EQ(text().at(5, c.right + c.rightStripWidth + 1),
                background[static_cast<size_t>(5 * 80 + c.right + c.rightStripWidth + 1)]);
    }
    // The bottom strip starts two columns right of the window's left edge at 40, so column 41
    // keeps its background.
    for (int col = 42; col <= c.right; ++col) EXPECT_EQ(text().at(11, col).attr, 0x07);
    EXPECT_EQ(text().at(11, 41), background[11 * 80 + 41]);
    if (c.right < 79) {  // the strip starts one row below the window's top
      EXPECT_EQ(text().at(4, c.right + 1), background[static_cast<size_t>(4 * 80 + c.right + 1)]);
    }
    // The window must be fully gone before the next case, which compares against the same
    // background.
    closeShadowWindow(w);
    EXPECT_EQ(text().cells(), background);
  }
  // A shadow below the last row is skipped.
  const int low = openShadowWindow(20, 10, 24, 30, 1);
  closeShadowWindow(low);
  EXPECT_EQ(text().cells(), background);
}

}  // namespace
