/*
 * Edits number and text fields inside a window, and shows a short message that waits for one key.
 * Both editors draw the field with its starting value, then loop on keys, changing a string in
 * memory and the cells on screen side by side until a key ends the loop. The range check wraps the
 * number editor and runs it again until the value fits or Escape gives up.
 */
#include "textui/entry_field.h"

#include <algorithm>
#include <climits>

#include "pc/machine.h"
#include "textui/input.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace textui {

namespace {

constexpr uint16_t kTextFieldAttr = 0x4E;
constexpr uint8_t kEmptyTextCell = '.';
constexpr std::string_view kRangeMessage = " Out of Range, Rekey ";
constexpr FrameStyle kFrameAfterRangeMessage = 1;

constexpr int kBackspace = 8;
// Second bytes of extended keys, to be compared only after a 0 byte has been read: on its own 0x53
// is the letter S, not Delete.
constexpr int kAltX = 0x2D, kAltD = 0x20, kInsert = 0x52, kLeft = 0x4B, kRight = 0x4D,
              kDelete = 0x53;

// Numbers the arrows clockwise from Up: 1 up, 2 right, 3 down, 4 left; 0 for a key that moves
// nothing.
int calendarDirection(int code) {
  switch (code) {
    case 72:
      return 1;
    case 77:
      return 2;
    case 80:
      return 3;
    case 75:
      return 4;
    default:
      return 0;
  }
}

// Stops at INT_MAX instead of overflowing: the tenth digit of "9999999999" would make 9999999999,
// which is cut to 2147483647. Expects digits only; an empty string gives 0.
int digitsValue(const std::string& digits) {
  long long value = 0;
  for (char d : digits) value = std::min<long long>(value * 10 + (d - '0'), INT_MAX);
  return static_cast<int>(value);
}

}  // namespace

// Digits still present at Enter win, then the day of a calendar move, then the default.
// Backspacing all digits away therefore answers with the default or that day, although the field
// looks blank.
NumberEntry editNumber(const FieldLook& look, int window, int row, int col, int width,
                       int defaultValue, const CalendarMove& calendar) {
  const uint16_t attr = look.attr;
  const uint8_t fill = look.fill;
  const auto gotoField = [&](int offset) { windowGoto(window, row, col + offset); };

  gotoField(0);
  putCells(fill, attr, width);
  putText(std::to_string(defaultValue), attr);
  gotoField(0);

  std::string digits;
  bool calendarMoved = false;
  CalendarDay shown;
  if (calendar) shown = calendar(0);

  for (;;) {
    // The field looks at the code alone: "H" moves the calendar like Up does.
    const int code = readKey(true);
    if (code == kEscape) return NumberEntry{true, defaultValue, shown.monthLength};
    if (code == kEnter) break;
    if (code == kBackspace) {
      if (!digits.empty()) {
        digits.pop_back();
        gotoField(static_cast<int>(digits.size()));
        putCell(fill, attr);
      }
    } else if (code >= '0' && code <= '9') {
      // The first digit wipes the default or the calendar's day, so typing replaces the value
      // instead of adding to it.
      if (digits.empty()) {
        gotoField(0);
        putCells(fill, attr, width);
      }
      if (static_cast<int>(digits.size()) >= width) {
        beep();
      } else {
        gotoField(static_cast<int>(digits.size()));
        putCellAdvance(static_cast<uint8_t>(code), attr);
        digits.push_back(static_cast<char>(code));
      }
    } else if (calendar) {
      const int direction = calendarDirection(code);
      if (direction != 0) {
        // The field now shows the day the calendar moved to, and that is the answer: digits
        // typed before the move are dropped so that what is shown is what is taken.
        digits.clear();
        calendarMoved = true;
        shown = calendar(direction);
      }
    }
  }
  const int monthLength = calendar ? shown.monthLength : 0;
  if (!digits.empty()) return NumberEntry{false, digitsValue(digits), monthLength};
  if (calendar && calendarMoved) return NumberEntry{false, shown.day, monthLength};
  return NumberEntry{false, defaultValue, monthLength};
}

NumberAnswer askNumberInRange(const FieldLook& look, int window, int row, int col, int width,
                              int minimum, int maximum, int defaultValue,
                              const CalendarMove& calendar) {
  // A range of one value leaves nothing to ask, so no field is drawn and no key is read.
  if (minimum == maximum) return NumberAnswer{FIELD_ACCEPTED, defaultValue};
  bool messageShown = false;
  for (;;) {
    const NumberEntry entry = editNumber(look, window, row, col, width, defaultValue, calendar);
    if (messageShown) {
      // Redrawing the frame removes the message. It is redrawn single-lined whatever style
      // the window was opened with, so a double-lined window is single-lined from then on.
      windowSetFrame(window, kFrameAfterRangeMessage);
      messageShown = false;
    }
    if (entry.escaped) return NumberAnswer{FIELD_ESCAPED, 0};
    // With a calendar, minimum and maximum no longer count: 31 is refused in a month of 30 days
    // even if maximum is 31.
    const bool inRange = calendar ? entry.value >= 1 && entry.value <= entry.monthLength
                                  : entry.value >= minimum && entry.value <= maximum;
    if (inRange) return NumberAnswer{FIELD_ACCEPTED, entry.value};
    windowFooter(window, kRangeMessage, 0);
    messageShown = true;
  }
}

// Returns 0 for Enter, 27 for Escape, or the code of the exit key that ended editing. The result
// is filled in all three cases, so a caller that wants to discard the text after Escape must do so
// itself.
int editText(int window, int row, int col, int width, std::string& result,
             std::string_view templateText) {
  // A negative width would turn into a huge unsigned length, hence the lower bound of 0.
  const std::string templ(templateText.substr(0, static_cast<std::size_t>(std::max(width, 0))));
  std::string text = templ;
  int cursor = 0;
  bool insert = false;
  bool firstKey = true;

  const auto gotoField = [&](int offset) { windowGoto(window, row, col + offset); };
  const auto showEmpty = [&] {
    gotoField(0);
    putCells(kEmptyTextCell, kTextFieldAttr, width);
  };
  const auto writeText = [&] {
    gotoField(0);
    putText(text, kTextFieldAttr);
  };
  const auto clearField = [&] {
    showEmpty();
    text.clear();
    cursor = 0;
    gotoField(0);
  };

  showEmpty();
  writeText();
  gotoField(0);

  int ending = 0;
  for (;;) {
    // An extended key arrives as two characters, a 0 and then its code, so both must be read
    // before anything is decided.
    int code = pc::readChar();
    const bool extended = code == 0;
    if (extended) code = pc::readChar();
    const bool first = firstKey;
    firstKey = false;
    const int length = static_cast<int>(text.size());

    if (!extended) {
      if (code == kEscape) {
        ending = 27;
        break;
      }
      if (code == kEnter) {
        ending = 0;
        break;
      }
      if (!((code >= 32 && code <= 126) || code == kBackspace)) {
        beep();
        continue;
      }
      // Typing at once replaces the template, while an arrow or another extended key first keeps
      // it for editing. A Backspace as first key empties the field and then beeps, as nothing is
      // left to delete.
      if (first) clearField();
      // Counted again because clearField() may just have emptied the text.
      const int len = static_cast<int>(text.size());
      if (code == kBackspace) {
        // Backspace deletes only at the end of the text; further left it beeps.
        if (cursor == len && len > 0) {
          text.pop_back();
          --cursor;
          gotoField(cursor);
          putCell(kEmptyTextCell, kTextFieldAttr);
        } else {
          beep();
        }
      } else if (len >= width && cursor >= len) {
        beep();
      } else if (insert && cursor < len) {
        // In a full field the last character drops off: X typed at offset 1 of "ABCD", width 4,
        // gives "AXBC".
        text.insert(static_cast<std::size_t>(cursor), 1, static_cast<char>(code));
        if (static_cast<int>(text.size()) > width) text.pop_back();
        writeText();
        ++cursor;
        gotoField(cursor);
      } else {
        if (cursor < len)
          text[static_cast<std::size_t>(cursor)] = static_cast<char>(code);
        else
          text.push_back(static_cast<char>(code));
        gotoField(cursor);
        putCellAdvance(static_cast<uint8_t>(code), kTextFieldAttr);
        ++cursor;
      }
      continue;
    }

    if (code == kAltX) {
      clearField();
    } else if (code == kAltD) {
      showEmpty();
      text = templ;
      writeText();
      cursor = 0;
      gotoField(0);
    } else if (code == kInsert) {
      insert = !insert;
      // Mode 7 is the monochrome text mode, whose taller character cells need other scan lines for
      // the insert cursor.
      if (!insert)
        normalCursor();
      else if (pc::machine().text.videoMode() == 7)
        setCursorShape(5, 13);
      else
        setCursorShape(3, 7);
    } else if (code == kLeft) {
      if (cursor > 0) gotoField(--cursor);
    } else if (code == kRight) {
      if (cursor < length) {
        gotoField(cursor);
        putCellAdvance(static_cast<uint8_t>(text[static_cast<std::size_t>(cursor)]),
                       kTextFieldAttr);
        ++cursor;
      }
    } else if (code == kDelete) {
      if (cursor < length) {
        text.erase(static_cast<std::size_t>(cursor), 1);
        writeText();
        // The redrawn text is one cell shorter, so the old last cell must be blanked: "ABCD"
        // without B becomes "ACD", and offset 3 would still show D.
        gotoField(length - 1);
        putCell(kEmptyTextCell, kTextFieldAttr);
        gotoField(cursor);
      }
    } else if (std::find(EXIT_KEYS.begin(), EXIT_KEYS.end(), code) != EXIT_KEYS.end()) {
      ending = code;
      break;
    }
  }
  // The text is handed back as it stands; an untouched field still holds the template.
  result = text;
  // A click while the field was edited must not be taken as Enter by the next reader.
  mouseEvent().condition = 0;
  return ending;
}

int promptKey(std::string_view message) {
  const int length = static_cast<int>(message.size());
  // Centres the window and keeps its side columns length + 2 apart: 20 characters give columns 28
  // and 50. Beyond 77 characters the left column would be negative.
  const int w = openShadowWindow(11, (76 - length) / 2, 13, (length + 80) / 2, 1);
  windowWrite(w, message);
  const int key = readKey(false);
  closeShadowWindow(w);
  return key;
}

}  // namespace textui
