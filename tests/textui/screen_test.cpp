/*
 * Checks the drawing layer of textui against the cells, cursor and video mode of an emulated text
 * screen. The fixture's tests call free functions that share a current colour, a saved screen and
 * a remembered cursor position, and then read the result from the machine. That shared state is
 * reset around each of them, while the text helpers at the end work on strings alone and need no
 * machine.
 */
#include "textui/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/screen_text.h"
#include "pc/machine.h"
#include "support/scripted_host.h"

namespace {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { textui::resetScreenState(); }
  // TearDown runs before the fixture's members are destroyed, so the machine still exists during
  // this reset.
  void TearDown() override { textui::resetScreenState(); }
  pc::TextMemory& text() { return machine.text; }
  std::string row(int r, int from, int to) { return testing_support::rowOf(text(), r, from, to); }
  pc::ScriptedHost host;
  // The machine takes the address of host and scope takes the machine, so the three must stay
  // declared in this order. They are destroyed in reverse.
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
};

TEST_F(ScreenTest, FramesOfEveryStyleUseTheirCornerAndLineCharacters) {
  // Styles 1 to 5 have their own character sets. The value 42 is the code of '*', which then
  // serves for all corners and lines.
  struct Case {
    int style;
    uint8_t tl, h, tr, v, bl, br;
  } cases[] = {
      {1, 0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9}, {2, 0xD5, 0xCD, 0xB8, 0xB3, 0xD4, 0xBE},
      {3, 0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC}, {4, 0xD6, 0xC4, 0xB7, 0xBA, 0xD3, 0xBD},
      {5, '+', '-', '+', '|', '+', '+'},       {42, '*', '*', '*', '*', '*', '*'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // The box of the previous case is wiped first, otherwise its characters could satisfy the
    // checks of this one.
    textui::clearScreen(0x07);
    textui::setColors(0x1E);
    textui::drawBox(7, 18, 16, 59, c.style);
    EXPECT_EQ(text().at(7, 18).ch, c.tl);
    EXPECT_EQ(text().at(7, 59).ch, c.tr);
    EXPECT_EQ(text().at(16, 18).ch, c.bl);
    EXPECT_EQ(text().at(16, 59).ch, c.br);
    for (int col = 19; col <= 58; ++col) {
      EXPECT_EQ(text().at(7, col).ch, c.h);
      EXPECT_EQ(text().at(16, col).ch, c.h);
    }
    for (int r = 8; r <= 15; ++r) {
      EXPECT_EQ(text().at(r, 18).ch, c.v);
      EXPECT_EQ(text().at(r, 59).ch, c.v);
      EXPECT_EQ(text().at(r, 19).ch, ' ');  // inside untouched
    }
    EXPECT_EQ(text().at(16, 59).attr, 0x1E);
    // The last corner is written without moving the cursor.
    EXPECT_EQ(text().cursorRow(), 16);
    EXPECT_EQ(text().cursorCol(), 59);
  }
}

TEST_F(ScreenTest, DividersJoinTheFrame) {
  textui::drawBox(2, 10, 8, 30, 3);
  textui::drawRowDivider(4, 10, 30, 3);
  // Takes the column first and then the top and bottom rows, whereas the row divider takes its row
  // and then the columns. The ends replace frame characters with joints that match style 3.
  textui::drawColumnDivider(20, 2, 8, 3);
  EXPECT_EQ(text().at(4, 10).ch, 0xCC);
  EXPECT_EQ(text().at(4, 30).ch, 0xB9);
  EXPECT_EQ(text().at(2, 20).ch, 0xCB);
  EXPECT_EQ(text().at(8, 20).ch, 0xCA);
  EXPECT_EQ(text().at(5, 20).ch, 0xBA);
}

TEST_F(ScreenTest, MonochromeMappingOnlyOnMonochromeModes) {
  // In these pairs a background of 7 or a foreground of 0 gives reverse video, 0x70. Otherwise the
  // bright bit 0x08 decides: 0x1E becomes 0x0F, and 0x47 becomes 0x07.
  const std::pair<uint16_t, uint16_t> examples[] = {{0x1E, 0x0F}, {0x70, 0x70}, {0x71, 0x70},
                                                    {0x4E, 0x0F}, {0x10, 0x70}, {0x47, 0x07}};
  for (int mode : {0, 2, 7}) {
    SCOPED_TRACE(mode);
    textui::resetScreenState();
    text().setVideoMode(mode);
    EXPECT_EQ(textui::videoSegment(), mode == 7 ? 0xB000 : 0xB800);
    for (auto [in, out] : examples) {
      uint16_t a = in;
      textui::monoAttr(a);
      EXPECT_EQ(a, out) << std::hex << in;
      textui::monoAttr(a);
      EXPECT_EQ(a, out) << "mapping a mapped value changes it";
    }
    // setColors applies the mapping itself and returns the attribute in force, so callers can pass
    // colour values on any screen.
    EXPECT_EQ(textui::setColors(0x1E), 0x0F);
  }
  textui::resetScreenState();
  text().setVideoMode(3);
  EXPECT_EQ(textui::setColors(0x1E), 0x1E);
  // -1 keeps the current colour and just reports it. The frame colour has followed the single
  // argument given before.
  EXPECT_EQ(textui::setColors(-1), 0x1E);
  EXPECT_EQ(textui::frameAttr(), 0x1E);
}

TEST_F(ScreenTest, NormalCursorDependsOnTheMode) {
  textui::normalCursor();
  EXPECT_EQ(text().cursorShape(), (pc::CursorShape{6, 7}));
  text().setVideoMode(7);
  textui::normalCursor();
  // The shape is a pair of scan lines at the foot of the character cell, and cells are taller in
  // mode 7.
  EXPECT_EQ(text().cursorShape(), (pc::CursorShape{12, 13}));
  textui::hideCursor();
  EXPECT_FALSE(text().cursorVisible());
}

TEST_F(ScreenTest, SavedRectanglesAndScreensComeBackExactly) {
  textui::putTextAt(3, 5, "hello");
  std::vector<pc::Cell> buffer;
  textui::saveRect(2, 4, 4, 12, buffer);
  // Both edges belong to the rectangle: rows 2 to 4 and columns 4 to 12 make 3 * 9 = 27 cells.
  EXPECT_EQ(buffer.size(), 27u);
  const auto before = text().cells();
  textui::saveScreen();
  textui::clearScreen(0x1E);
  // The screen has been cleared by now, so "hello" can only come from the buffer. restoreScreen
  // must then also undo this partial restore.
  textui::restoreRect(2, 4, 4, 12, buffer);
  EXPECT_EQ(row(3, 5, 9), "hello");
  textui::restoreScreen();
  EXPECT_EQ(text().cells(), before);
  // A rectangle reaching off the screen neither crashes nor writes outside it.
  textui::saveRect(23, 75, 27, 85, buffer);
  textui::restoreRect(23, 75, 27, 85, buffer);
  EXPECT_EQ(text().cells(), before);
}

TEST_F(ScreenTest, CursorPositionIsRememberedAndRestored) {
  textui::gotoRowCol(12, 34);
  // Row and column are packed as row * 256 + column, here 3106.
  EXPECT_EQ(textui::saveCursorPos(), 12 * 256 + 34);
  textui::gotoRowCol(0, 0);
  // 0 stands for the position saved last and not for the top left corner, where the cursor already
  // is.
  textui::restoreCursorPos(0);
  EXPECT_EQ(text().cursorRow(), 12);
  EXPECT_EQ(text().cursorCol(), 34);
  textui::restoreCursorPos(5 * 256 + 6);
  EXPECT_EQ(text().cursorCol(), 6);
}

TEST_F(ScreenTest, PutCellAdvanceNeverWrapsAndOffScreenWritesAreDropped) {
  textui::gotoRowCol(0, 78);
  // Two columns are left, so 'c' is dropped. It neither moves to row 1 nor overwrites the 'b' in
  // the last column.
  textui::putText("abc", 0x07);
  EXPECT_EQ(text().at(0, 78).ch, 'a');
  EXPECT_EQ(text().at(0, 79).ch, 'b');
  EXPECT_EQ(text().at(1, 0).ch, ' ');
  textui::gotoRowCol(30, 0);
  textui::putCells('x', 0x07, 5);  // parked cursor: nothing written
  for (const pc::Cell& c : text().cells()) EXPECT_NE(c.ch, 'x');
}

TEST(TextHelpers, TrimPadAndCentre) {
  struct Case {
    const char* source;
    int width;
    const char* trimmed;
    const char* padded;
    const char* centred;
  } cases[] = {
      {"   ", 4, "", "    ", "    "},
      {"  May ", 10, "May", "May       ", "    May   "},
      {"May", 8, "May", "May     ", "  May   "},
      {"\t\r\nx\f\v", 3, "x", "x  ", "\t\r\nx\f\v"},
      {"Longer text", 4, "Longer text", "Longer text", "Longer text"},
      {"\xB3 x \xB3", 6, "\xB3 x \xB3", "\xB3 x \xB3 ", "\xB3 x \xB3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::string out;
    EXPECT_EQ(textui::trimText(c.source, out), static_cast<int>(std::string(c.trimmed).size()));
    EXPECT_EQ(out, c.trimmed);
    textui::padText(c.source, out, c.width);
    EXPECT_EQ(out, c.padded);
    textui::centerText(c.source, out, c.width);
    EXPECT_EQ(out, c.centred);
  }
  std::string same = "  both  ";
  textui::trimText(same, same);  // source and destination may be the same
  EXPECT_EQ(same, "both");
}

}  // namespace
