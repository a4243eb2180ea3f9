#pragma once
// Bounded entry fields inside an open window: whole numbers of a fixed width checked against a
// range, one line of text with a template, and a one-line question that waits for a key.
//
// Rows and columns are window coordinates as windowGoto takes them.

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace textui {

// The calendar that a day field drives with the arrow keys: called with 0 to mark and show the
// current day, and with 1 Up, 2 Right, 3 Down, 4 Left to move it. It changes AppState's day
// (and month) and writes the day into the field. An empty function: no calendar.
using CalendarMove = std::function<void(int direction)>;

struct NumberEntry {
  bool escaped = false;
  int value = 0;
};

// One pass of number entry in accentAttr cells; no range check. Without typed digits Enter
// gives the default, or, when the calendar has been moved, AppState's day.
NumberEntry editNumber(int window, int row, int col, int width, int defaultValue,
                       const CalendarMove& calendar = {});

enum FieldOutcome { FIELD_ACCEPTED, FIELD_ESCAPED };

struct NumberAnswer {
  FieldOutcome outcome = FIELD_ACCEPTED;
  int value = 0;  // meaningful when accepted
};

// Repeats editNumber until the value lies in minimum..maximum (in calendar mode: 1..days of
// AppState's month), showing " Out of Range, Rekey " on the window's bottom frame line after a
// bad one; once the next value is entered the frame is redrawn in style 1, which removes the
// message. Equal bounds answer the default at once.
NumberAnswer askNumberInRange(int window, int row, int col, int width, int minimum, int maximum,
                              int defaultValue, const CalendarMove& calendar = {});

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
