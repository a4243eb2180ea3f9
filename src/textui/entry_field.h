#pragma once
// Bounded entry fields inside an open window: whole numbers of a fixed width checked against a
// range, one line of text with a template, and a one-line question that waits for a key.
//
// Rows and columns are window coordinates as windowGoto takes them.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace textui {

/// How a number field looks: the attribute of its cells and the blank that fills them.
struct FieldLook {
  uint16_t attr = 0;
  uint8_t fill = ' ';
};

/// The day a calendar shows and the length of its month.
struct CalendarDay {
  int day = 1;
  int monthLength = 31;
};

/// The calendar that a day field drives with the arrow keys: called with 0 to mark and show
/// the current day, and with 1 Up, 2 Right, 3 Down, 4 Left to move it (it writes the day into
/// the field); answers where it then stands. An empty function: no calendar.
using CalendarMove = std::function<CalendarDay(int direction)>;

/// One pass of number entry: the value, and with a calendar the length of the month it stood
/// on at the end.
struct NumberEntry {
  bool escaped = false;
  int value = 0;
  int monthLength = 0;
};

/// One pass of number entry in the look's cells; no range check. Without typed digits Enter
/// gives the default, or, when the calendar has been moved, the calendar's day.
NumberEntry editNumber(const FieldLook& look, int window, int row, int col, int width,
                       int defaultValue, const CalendarMove& calendar = {});

enum FieldOutcome { FIELD_ACCEPTED, FIELD_ESCAPED };

struct NumberAnswer {
  FieldOutcome outcome = FIELD_ACCEPTED;
  int value = 0;  // meaningful when accepted
};

/// Repeats editNumber until the value lies in minimum..maximum (in calendar mode: 1..the
/// length of the calendar's month), showing " Out of Range, Rekey " on the window's bottom
/// frame line after a bad one; once the next value is entered the frame is redrawn in style 1,
/// which removes the message. Equal bounds answer the default at once.
NumberAnswer askNumberInRange(const FieldLook& look, int window, int row, int col, int width,
                              int minimum, int maximum, int defaultValue,
                              const CalendarMove& calendar = {});

// Extended keys that end a text field like Enter, handing back their scan code: Home, Up, PgUp,
// End, Down, PgDn, Alt+Q, Alt+E, Alt+H.
inline constexpr std::array<int, 9> EXIT_KEYS = {0x47, 0x48, 0x49, 0x4F, 0x50,
                                                 0x51, 0x10, 0x12, 0x23};

// Edits one line of at most width characters, starting from the template. Returns 0 for
// Enter, 27 for Escape or the scan code of one of EXIT_KEYS; result receives the text in every
// case.
int editText(int window, int row, int col, int width, std::string& result,
             std::string_view templateText);

// Shows the message in a small shadowed box in the middle of the screen and returns the key
// pressed (a character code, or the scan code of an extended key; mouse buttons count as
// Enter and Escape).
int promptKey(std::string_view message);

}  // namespace textui
