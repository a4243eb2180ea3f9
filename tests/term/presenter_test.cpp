/*
 * Checks the bytes that paint an 80-by-25 text screen on a terminal. A Presenter remembers what it
 * has sent, so the order of update calls matters: the first result paints everything, and later
 * ones on the same object carry just the differences. Some tests compare the bytes directly;
 * others replay them on a model terminal and compare its cells with the text memory. The rest
 * cover colour attributes and the character table.
 */
#include "term/presenter.h"

#include <gtest/gtest.h>

#include <string>

#include "display/cp437.h"

namespace {

using term::Presenter;
using term::RenderOptions;

// Neighbouring cells in a row or column hold different letters, so text placed one cell off is
// noticed. Cell (5, 10) holds 'A' + 15, which is 'P', with attribute 0x17 + 2 = 0x19.
pc::TextMemory sampleScreen() {
  pc::TextMemory t;
  for (int r = 0; r < pc::kScreenRows; ++r)
    for (int c = 0; c < pc::kScreenCols; ++c)
      t.at(r, c) =
          pc::Cell{static_cast<uint8_t>('A' + (r + c) % 26), static_cast<uint8_t>(0x17 + r % 3)};
  t.setCursor(24, 79);
  return t;
}

// Replays the bytes on a tiny model terminal: absolute moves (CSI r;c H), SGR, UTF-8 text,
// and a clear; enough to check that the cells end up where they belong.
struct ModelTerminal {
  // Each entry is one whole UTF-8 character. Entries start as empty strings, so a cell that was
  // neither cleared nor written matches no expected character.
  std::string cells[pc::kScreenRows][pc::kScreenCols];
  int row = 0, col = 0;
  void run(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
      if (s[i] == '\x1b') {
        ASSERT_EQ(s[i + 1], '[');
        std::size_t j = i + 2;
        while (j < s.size() && !(s[j] >= 0x40 && s[j] <= 0x7e)) ++j;
        // The parameters lie between the bracket and the final byte: CSI 13;41 H gives "13;41",
        // which becomes row 12, column 40 counted from zero.
        const std::string params = s.substr(i + 2, j - i - 2);
        if (s[j] == 'H') {
          const auto semi = params.find(';');
          row = semi == std::string::npos ? 0 : std::stoi(params.substr(0, semi)) - 1;
          col = semi == std::string::npos ? 0 : std::stoi(params.substr(semi + 1)) - 1;
        } else if (s[j] == 'J') {
          for (auto& r : cells)
            for (auto& c : r) c = " ";
        }
        i = j + 1;
        continue;
      }
      std::size_t len = 1;
      const auto b = static_cast<unsigned char>(s[i]);
      if (b >= 0xF0)
        len = 4;
      else if (b >= 0xE0)
        len = 3;
      else if (b >= 0xC0)
        len = 2;
      // Column 80 is legal right after the last cell is written; a further character before an
      // absolute move fails here, since the model does not wrap.
      ASSERT_LT(col, pc::kScreenCols) << "text written past the last column";
      cells[row][col++] = s.substr(i, len);
      i += len;
    }
  }
};

TEST(Presenter, UnchangedFrameWritesNothingAndOneCellChangeIsSmall) {
  Presenter p;
  pc::TextMemory t = sampleScreen();
  const RenderOptions opts;
  const std::string full = p.update(t, opts);
  EXPECT_GT(full.size(), 2000u);
  EXPECT_EQ(p.update(t, opts), "");

  t.at(12, 40) = pc::Cell{'#', 0x4E};
  const std::string one = p.update(t, opts);
  EXPECT_LE(one.size(), 40u) << one;
  EXPECT_NE(one.find("\x1b[13;41H"), std::string::npos);
  EXPECT_EQ(p.update(t, opts), "");

  // Even with exact colours, a box character and the cursor to put back.
  RenderOptions exact;
  exact.colors = display::ColorDepth::TrueColor;
  t.setCursor(3, 3);
  // The output is dropped: it absorbs the change of colour depth and cursor, so the next size
  // measures one changed cell.
  p.update(t, exact);
  t.at(7, 7) = pc::Cell{0xCD, 0x4E};
  EXPECT_LE(p.update(t, exact).size(), 60u);
}

// A terminal may draw a box character wider than one column. Addressing the next cell absolutely
// keeps such a difference from shifting the rest of the row.
TEST(Presenter, NonAsciiCellIsFollowedByAbsoluteAddressing) {
  Presenter p;
  pc::TextMemory t = sampleScreen();
  p.update(t, {});
  t.at(5, 10) = pc::Cell{0xC4, 0x17};  // ─
  t.at(5, 11) = pc::Cell{'x', 0x17};
  t.at(5, 12) = pc::Cell{'y', 0x17};
  const std::string out = p.update(t, {});
  const std::size_t box = out.find("─");
  ASSERT_NE(box, std::string::npos);
  // The box character takes three bytes in UTF-8, so the address must start right there. Cell (5,
  // 11) is row 6, column 12 when counted from one.
  EXPECT_EQ(out.substr(box + 3, 7), "\x1b[6;12H") << out;
  // Plain characters run on without addressing.
  EXPECT_NE(out.find("\x1b[6;12Hxy"), std::string::npos) << out;
}

TEST(Presenter, FramesReplayToTheTextMemory) {
  Presenter p;
  pc::TextMemory t = sampleScreen();
  for (int c = 0; c < pc::kScreenCols; c += 3) t.at(2, c) = pc::Cell{0xBA, 0x1E};  // ║
  t.at(24, 79) = pc::Cell{0xDB, 0x70};
  ModelTerminal model;
  model.run(p.update(t, {}));
  t.scrollUp(1, 3, 5, 20, 70, 0x30);
  t.at(10, 30) = pc::Cell{0x01, 0x07};
  model.run(p.update(t, {}));
  for (int r = 0; r < pc::kScreenRows; ++r)
    for (int c = 0; c < pc::kScreenCols; ++c)
      ASSERT_EQ(model.cells[r][c], display::cp437ToUtf8(t.at(r, c).ch)) << r << "," << c;
}

// The low four bits are the foreground, bits 4 to 6 the background and bit 7 blink. The PC puts
// blue in bit 0 and red in bit 2, ANSI the reverse. For 0x1E the background 1 becomes 4, giving
// 44; the foreground 14 is bright plus 6, which becomes 3, giving 93.
TEST(Presenter, ColoursSwapRedAndBlueAndMarkBlink) {
  struct Case {
    uint8_t attr;
    display::ColorDepth colors;
    int mode;
    const char* sgr;
  };
  constexpr auto kAnsi = display::ColorDepth::Ansi16;
  constexpr auto k256 = display::ColorDepth::Palette256;
  constexpr auto kTrue = display::ColorDepth::TrueColor;
  const Case cases[] = {
      {0x07, kAnsi, 3, "\x1b[0;37;40m"},
      {0x1E, kAnsi, 3, "\x1b[0;93;44m"},  // yellow on blue
      // Light red on red is 1.3:1 in xterm's colours: white instead.
      {0x4C, kAnsi, 3, "\x1b[0;97;41m"},
      {0x31, kAnsi, 3, "\x1b[0;34;46m"},    // blue on cyan
      {0x96, kAnsi, 3, "\x1b[0;33;44;5m"},  // brown on blue, blinking
      {0x03, kTrue, 3, "\x1b[0;38;2;0;170;170;48;2;0;0;0m"},
      // Brown on black is 4.0:1 even in the exact colours: its bright twin, yellow.
      {0x06, kTrue, 3, "\x1b[0;38;2;255;255;85;48;2;0;0;0m"},
      {0x6F, k256, 3, "\x1b[0;38;5;231;48;5;130m"},  // white on brown, brown kept
      {0x5F, kTrue, 3, "\x1b[0;38;2;255;255;255;48;2;170;0;170m"},
      // The monochrome adapter: normal, bright, underline, reverse, invisible.
      {0x07, kAnsi, 7, "\x1b[0;37;40m"},
      {0x0F, kAnsi, 7, "\x1b[0;97;40m"},
      {0x01, kAnsi, 7, "\x1b[0;37;40;4m"},
      {0x70, kAnsi, 7, "\x1b[0;30;47m"},
      {0x00, kAnsi, 7, "\x1b[0;30;40m"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(term::sgrForAttribute(c.attr, c.colors, c.mode), c.sgr) << int(c.attr);
}

TEST(Presenter, CursorFollowsPositionAndShape) {
  Presenter p;
  pc::TextMemory t = sampleScreen();
  t.setCursor(4, 9);
  std::string out = p.update(t, {});
  // The last 18 bytes are 7 for the position, 5 for the shape and 6 for showing the cursor. They
  // come last because painting moves the cursor.
  EXPECT_EQ(out.substr(out.size() - 18), "\x1b[5;10H\x1b[3 q\x1b[?25h");
  t.setCursorShape(0, 7);
  EXPECT_EQ(p.update(t, {}), "\x1b[1 q");
  t.setCursorShape(0x20, 0);
  EXPECT_EQ(p.update(t, {}), "\x1b[?25l");
  t.setCursorShape(6, 7);
  t.setCursor(30, 0);  // parked off the screen
  // The cursor is already hidden, so neither the new shape nor the position is sent until it
  // returns to the screen.
  EXPECT_EQ(p.update(t, {}), "");
  t.setCursor(1, 1);
  EXPECT_EQ(p.update(t, {}), "\x1b[2;2H\x1b[3 q\x1b[?25h");
}

TEST(Presenter, SmallTerminalGetsOneRequestThenTheWholeScreen) {
  Presenter p;
  pc::TextMemory t = sampleScreen();
  RenderOptions small;
  small.termCols = 60;
  small.termRows = 20;
  const std::string request = p.update(t, small);
  EXPECT_NE(request.find("Please enlarge the terminal to 80x20 (it is 60x20)."), std::string::npos);
  EXPECT_EQ(p.update(t, small), "");
  t.at(0, 0) = pc::Cell{'!', 0x07};
  EXPECT_EQ(p.update(t, small), "");
  RenderOptions narrow = small;
  narrow.termCols = 20;
  const std::string cut = p.update(t, narrow);
  EXPECT_NE(cut.find("Please enlarge the t"), std::string::npos);
  EXPECT_EQ(cut.find("Please enlarge the te"), std::string::npos);
  const std::string full = p.update(t, {});
  EXPECT_EQ(full.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u);
  EXPECT_GT(full.size(), 2000u);
}

TEST(Presenter, ShortTerminalsShowAViewThatKeepsCursorAndTopWindowInSight) {
  struct Case {
    const char* what;
    int rows;
    int cursorRow;  // -1: hidden
    int focusTop, focusBottom;
    // First screen row shown. When a window's last row must be visible it is that row - rows + 1:
    // row 23 in 20 rows gives 4.
    int top;
  };
  // The cursor outranks a tall window: with 20 rows and a window from row 2, top 2 would end at
  // row 21, so a cursor on row 22 pushes the top to 3.
  const Case cases[] = {
      {"the main screen alone: its bottom frame line goes", 24, 10, -1, -1, 0},
      {"a window down to row 23", 24, 12, 5, 23, 0},
      {"a window whose shadow reaches row 24", 24, 12, 5, 24, 1},
      {"the cursor on row 24", 24, 24, -1, -1, 1},
      {"a window of the whole screen keeps its top", 24, 3, 0, 24, 0},
      // tmux in an 80x24 terminal: a pane of 23 rows.
      {"23 rows: the main screen", 23, 10, -1, -1, 0},
      {"23 rows: a window down to row 24", 23, 12, 5, 24, 2},
      {"20 rows: a window down to row 23", 20, 12, 5, 23, 4},
      {"20 rows: the cursor on row 24", 20, 24, -1, -1, 5},
      {"20 rows: a tall window gives way to the cursor", 20, 22, 2, 24, 3},
      {"20 rows: a window of the whole screen keeps its top", 20, 3, 0, 24, 0},
  };
  for (const Case& c : cases) {
    pc::TextMemory t = sampleScreen();
    if (c.cursorRow >= 0) {
      t.setCursor(c.cursorRow, 5);
    } else {
      t.setCursor(30, 0);
    }
    t.setFocusRows(c.focusTop, c.focusBottom);
    const term::ScreenImage image = term::ScreenImage::of(t);
    EXPECT_EQ(term::viewTop(image, c.rows), c.top) << c.what;

    Presenter p;
    RenderOptions view;
    view.termRows = c.rows;
    ModelTerminal model;
    const std::string out = p.update(t, view);
    model.run(out);
    EXPECT_EQ(out.find("\x1b[" + std::to_string(c.rows + 1) + ";"), std::string::npos)
        << "nothing is written below the terminal: " << c.what;
    // The shown rows are the view's, each hidden edge is marked in the last column.
    for (int r = 0; r < c.rows; ++r)
      for (int col = 0; col < 79; ++col)
        ASSERT_EQ(model.cells[r][col], display::cp437ToUtf8(t.at(r + c.top, col).ch))
            << c.what << " " << r << "," << col;
    if (c.top > 0) {
      EXPECT_EQ(model.cells[0][79], "▲") << c.what;
    }
    // Both marks can appear together: top 4 with 20 rows shows rows 4 to 23, leaving rows hidden
    // above and row 24 below.
    if (c.top + c.rows < pc::kScreenRows) {
      EXPECT_EQ(model.cells[c.rows - 1][79], "▼") << c.what;
    }
    if (c.cursorRow >= 0) {
      EXPECT_NE(out.find("\x1b[?25h"), std::string::npos) << "the cursor is shown: " << c.what;
    }
    // The same screen again writes nothing.
    EXPECT_EQ(p.update(t, view), "") << c.what;
  }
}

TEST(Cp437, TableCoversTheWholeCodePage) {
  EXPECT_EQ(display::cp437ToUtf8(0x00), " ");
  EXPECT_EQ(display::cp437ToUtf8(0x01), "☺");
  EXPECT_EQ(display::cp437ToUtf8(0x10), "►");
  EXPECT_EQ(display::cp437ToUtf8(0x11), "◄");
  EXPECT_EQ(display::cp437ToUtf8(0x12), "↕");
  EXPECT_EQ(display::cp437ToUtf8(0x1F), "▼");
  EXPECT_EQ(display::cp437ToUtf8('A'), "A");
  EXPECT_EQ(display::cp437ToUtf8(0x7F), "⌂");
  EXPECT_EQ(display::cp437ToUtf8(0x80), "Ç");
  EXPECT_EQ(display::cp437ToUtf8(0xB3), "│");
  EXPECT_EQ(display::cp437ToUtf8(0xC9), "╔");
  EXPECT_EQ(display::cp437ToUtf8(0xDB), "█");
  EXPECT_EQ(display::cp437ToUtf8(0xE1), "ß");
  EXPECT_EQ(display::cp437ToUtf8(0xFE), "■");
  // Every upper-half character is distinct and maps back.
  for (int ch = 0x80; ch <= 0xFF; ++ch) {
    const std::string_view s = display::cp437ToUtf8(static_cast<uint8_t>(ch));
    const auto byte = [&](std::size_t k) -> char32_t { return static_cast<unsigned char>(s[k]); };
    // Rebuilds the code point from two or three bytes. For Ç, 0xC3 0x87 gives 3 << 6 | 7 = 0xC7.
    // As the reverse lookup returns one code for a code point, two codes sharing a character would
    // fail.
    const char32_t cp = s.size() == 2
                            ? (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F)
                            : (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    EXPECT_EQ(display::unicodeToCp437(cp), ch);
  }
}

}  // namespace
