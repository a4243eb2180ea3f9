#include "textui/entry_field.h"
#include "../support/toolkit_reset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/watching_host.h"
#include "pc/machine.h"
#include "support/scripted_host.h"
#include "textui/input.h"
#include "textui/window_stack.h"

namespace {

using testing_support::rowOf;
using testing_support::WatchingHost;

// The look the date dialog gives its day field.
constexpr textui::FieldLook kLook{0x6F, ' '};

class EntryFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    host.emptyPollLimit = 5;
    textui::setColors(0x70);
    // Rows 11..13, columns 12..44, as the day entry: one inner row, inner columns 13..43.
    window = textui::openWindow(11, 12, 13, 44, 2);
  }
  void TearDown() override { reset(); }
  void reset() { testing_support::resetToolkit(); }
  std::string row(int r, int from, int to) { return rowOf(machine.text.cells(), r, from, to); }
  std::string fieldText(int col, int width) { return row(12, 13 + col, 12 + col + width); }

  WatchingHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
  int window = -1;
};

TEST_F(EntryFieldTest, NumberFieldTakesDigitsUpToItsWidth) {
  struct Case {
    const char* keys;
    int expected;
    int beeps;
  } cases[] = {
      {"", 15, 0},        // Enter alone gives the default
      {"123", 12, 1},     // a third digit is refused with the beep; the two stay
      {"4\b7", 7, 0},     // Backspace takes the digit back
      {"\b\b9", 9, 0},    // Backspace with nothing typed is ignored
      {"x7", 7, 0},       // other keys are ignored outside calendar mode
      {"99\b\b", 15, 0},  // every digit taken back: the default again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    host.beeps = 0;
    host.keys(c.keys).key(13);
    const textui::NumberEntry e = textui::editNumber(kLook, window, 0, 28, 2, 15);
    EXPECT_FALSE(e.escaped);
    EXPECT_EQ(e.value, c.expected);
    EXPECT_EQ(host.beeps, c.beeps);
  }
  host.keys("12").key(13);
  textui::editNumber(kLook, window, 0, 28, 2, 15);
  EXPECT_EQ(fieldText(28, 2), "12");
  EXPECT_EQ(machine.text.at(12, 41).attr, 0x6F);
  EXPECT_EQ(machine.text.at(12, 43).attr, 0x70);  // nothing beyond the width

  host.keys("3").key(27);
  EXPECT_TRUE(textui::editNumber(kLook, window, 0, 28, 2, 15).escaped);
}

TEST_F(EntryFieldTest, OutOfRangeShowsTheMessageUntilTheNextValueIsEntered) {
  host.keys("45").key(13).keys("2").key(13);
  const textui::NumberAnswer a = textui::askNumberInRange(kLook, window, 0, 28, 2, 1, 30, 15);
  EXPECT_EQ(a.outcome, textui::FIELD_ACCEPTED);
  EXPECT_EQ(a.value, 2);

  // While the second value was typed the message sat centred on the bottom frame line, and
  // the field had started again from the default.
  const pc::TextMemory::Cells& during = host.seen[host.seen.size() - 2];
  EXPECT_EQ(rowOf(during, 13, 18, 38), " Out of Range, Rekey ");
  EXPECT_EQ(rowOf(during, 12, 41, 42), "15");
  // Afterwards the frame is whole again, redrawn single-lined although the window was opened
  // double-lined.
  EXPECT_EQ(row(13, 13, 43), std::string(31, '\xC4'));
  EXPECT_EQ(machine.text.at(11, 12).ch, 0xDA);
  EXPECT_EQ(machine.text.at(12, 44).ch, 0xB3);
  EXPECT_EQ(machine.text.at(13, 12).ch, 0xC0);

  // Escape after the message removes it too.
  textui::windowSetFrame(window, 2);
  host.keys("0").key(13).key(27);
  EXPECT_EQ(textui::askNumberInRange(kLook, window, 0, 28, 2, 1, 30, 15).outcome,
            textui::FIELD_ESCAPED);
  EXPECT_EQ(row(13, 13, 43), std::string(31, '\xC4'));
  EXPECT_EQ(machine.text.at(13, 12).ch, 0xC0);

  // Every number of the range is an ordinary answer, the bounds included.
  host.keys("0").key(13);
  EXPECT_EQ(textui::askNumberInRange(kLook, window, 0, 28, 3, 0, 999, 5).value, 0);

  // Equal bounds: the default, with nothing shown or read.
  host.emptyPollLimit = 0;
  const pc::TextMemory::Cells before = machine.text.cells();
  const textui::NumberAnswer same = textui::askNumberInRange(kLook, window, 0, 28, 2, 6, 6, 6);
  EXPECT_EQ(same.value, 6);
  EXPECT_EQ(machine.text.cells(), before);
}

TEST_F(EntryFieldTest, CalendarModeMovesTheDayWithArrowsAndLetterCodes) {
  textui::CalendarDay at{10, 30};  // April
  std::vector<int> moves;
  const textui::CalendarMove calendar = [&](int direction) {
    moves.push_back(direction);
    if (direction == 2) ++at.day;
    if (direction == 1) at.day -= 7;
    if (direction == 4) at = {31, 31};  // back into March
    return at;
  };

  host.extended(77).extended(77).key(13);
  EXPECT_EQ(textui::askNumberInRange(kLook, window, 0, 28, 2, 1, 30, 10, calendar).value, 12);
  EXPECT_EQ(moves, (std::vector<int>{0, 2, 2}));

  // "H" has the code of Up; typed digits give way to a later move, since the field then
  // shows the moved day; any other key leaves the moved day the answer.
  moves.clear();
  host.keys("3H").keys("x").key(13);
  EXPECT_EQ(textui::askNumberInRange(kLook, window, 0, 28, 2, 1, 30, 12, calendar).value, 5);
  EXPECT_EQ(moves, (std::vector<int>{0, 1}));

  // The range is that of the month the calendar stands on, whatever the caller's bounds.
  at = {5, 30};
  host.keys("31").key(13).keys("30").key(13);
  EXPECT_EQ(textui::askNumberInRange(kLook, window, 0, 28, 2, 1, 31, 5, calendar).value, 30);
  host.keys("31").key(13).extended(75).keys("31").key(13);
  EXPECT_EQ(textui::askNumberInRange(kLook, window, 0, 28, 2, 1, 30, 5, calendar).value, 31);
}

TEST_F(EntryFieldTest, TextFieldStartsFromItsTemplate) {
  const std::string dots(20, '.');
  std::string result;
  host.key(13);
  EXPECT_EQ(textui::editText(window, 0, 1, 20, result, dots), 0);
  EXPECT_EQ(result, dots);

  host.keys("Cairo").extended(0x50);
  EXPECT_EQ(textui::editText(window, 0, 1, 20, result, dots), 0x50);
  EXPECT_EQ(result, "Cairo");
  EXPECT_EQ(fieldText(1, 20), "Cairo...............");
  EXPECT_EQ(machine.text.at(12, 14).attr, 0x4E);

  host.keys("Peoria").key(27);
  EXPECT_EQ(textui::editText(window, 0, 1, 20, result, "Springfield"), 27);
  EXPECT_EQ(result, "Peoria");

  // A first key that is not a character keeps the template, which is then edited.
  host.extended(0x4D).keys("e").key(13);
  EXPECT_EQ(textui::editText(window, 0, 1, 20, result, "Cairo"), 0);
  EXPECT_EQ(result, "Ceiro");

  for (int scan : textui::EXIT_KEYS) {
    SCOPED_TRACE(scan);
    host.keys("ab").extended(scan);
    EXPECT_EQ(textui::editText(window, 0, 1, 20, result, dots), scan);
    EXPECT_EQ(result, "ab");
  }
}

TEST_F(EntryFieldTest, TextFieldEditingKeys) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // negative: an extended key's scan code
    const char* expected;
    int beeps;
  } cases[] = {
      {"full field refuses", {'a', 'b', 'c', 'd', 'e', 'f'}, "abcde", 1},
      {"backspace at end", {'a', 'b', 8, 'c'}, "ac", 0},
      {"backspace inside beeps", {'a', 'b', -0x4B, 8}, "ab", 1},
      {"overwrite", {'a', 'b', 'c', -0x4B, -0x4B, 'X'}, "aXc", 0},
      {"insert", {'a', 'c', -0x4B, -0x52, 'b'}, "abc", 0},
      {"delete", {'a', 'b', 'c', -0x4B, -0x4B, -0x53}, "ac", 0},
      {"delete at end ignored", {'a', -0x53}, "a", 0},
      {"alt-x clears", {'a', 'b', -0x2D, 'z'}, "z", 0},
      {"alt-d restores template", {'a', -0x20}, "tmpl", 0},
      {"control character beeps", {'a', 1, 'b'}, "ab", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.beeps = 0;
    for (int k : c.keys) {
      if (k < 0)
        host.extended(-k);
      else
        host.key(k);
    }
    host.key(13);
    std::string result;
    textui::editText(window, 0, 1, 5, result, "tmpl");
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(host.beeps, c.beeps);
  }

  // Typing into a full 20-character text in insert mode drops its last character.
  const std::string full = "ABCDEFGHIJKLMNOPQRST";
  host.extended(0x4D).extended(0x52).keys("x").key(13);
  std::string result;
  textui::editText(window, 0, 1, 20, result, full);
  EXPECT_EQ(result, "AxBCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(fieldText(1, 20), "AxBCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(machine.text.cursorShape(), (pc::CursorShape{3, 7}));  // insert mode stays on

  // After Delete the old text's last cell shows an empty cell again.
  host.extended(0x53).key(13);
  textui::editText(window, 0, 1, 6, result, "abc");
  EXPECT_EQ(result, "bc");
  EXPECT_EQ(fieldText(1, 6), "bc....");
}

TEST_F(EntryFieldTest, PromptKeyShowsACentredBoxAndReturnsTheKey) {
  const pc::TextMemory::Cells before = machine.text.cells();
  const std::string message = "Add or Delete? (A/D)";  // 20 characters
  host.keys("d");
  EXPECT_EQ(textui::promptKey(message), 'd');
  const pc::TextMemory::Cells& shown = host.seen.back();
  EXPECT_EQ(shown[11 * 80 + 28].ch, 0xDA);  // columns (76 - 20) / 2 .. (20 + 80) / 2
  EXPECT_EQ(shown[11 * 80 + 50].ch, 0xBF);
  EXPECT_EQ(rowOf(shown, 12, 29, 48), message);
  EXPECT_EQ(machine.text.cells(), before);

  host.extended(72);
  EXPECT_EQ(textui::promptKey(message), 72);
  EXPECT_TRUE(textui::extendedKey());
}

}  // namespace
