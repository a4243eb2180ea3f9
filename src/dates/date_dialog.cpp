/*
 * Lets the user pick a month from a list and then a day, typed or reached with the arrows on a
 * calendar. selectDate opens the windows and runs the day field, which calls moveAndTell for
 * movements; that passes through moveCalendarDay, which changes the month and day in AppState
 * directly. Drawing and marking both place days by firstWeekday, so it must be recomputed after
 * each month change and before either of them runs.
 */
#include "dates/date_dialog.h"

#include <cstdio>
#include <vector>

#include "state/app_state.h"
#include "textui/entry_field.h"
#include "textui/pick_list.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace dates {

namespace {

constexpr uint16_t kPlainDay = 0x70;
constexpr uint16_t kMarkedDay = 0x4E;

constexpr int kCalendarTop = 11, kCalendarLeft = 48, kCalendarBottom = 20, kCalendarRight = 71;
constexpr int kNameRow = 12, kHeaderRow = 13, kFirstWeekRow = 14, kInnerLeft = 49,
              kFirstDayCol = 50, kInnerRight = 70;
constexpr int kFieldRow = 1, kFieldCol = 28, kFieldWidth = 2;

state::AppState& app() {
  return state::appState();
}

int daysIn(int month) {
  return app().daysInMonth(month);
}

// The day field drives the calendar, and is told where it stands: the day and its month's
// length, which is the field's range.
textui::CalendarDay moveAndTell(int direction) {
  moveCalendarDay(direction);
  const state::AppState& s = app();
  return {s.day, daysIn(s.month % 12)};
}

}  // namespace

void computeFirstWeekday() {
  state::AppState& s = app();
  // The calendar's own weekday: the same in every time zone.
  s.firstWeekday = static_cast<int16_t>(state::weekday(s.year, s.month % 12, 1));
}

void drawCalendar() {
  const state::AppState& s = app();
  std::string name;
  textui::centerText(s.monthNames[static_cast<std::size_t>(s.month % 12)], name, 22);
  textui::putTextAt(kNameRow, kInnerLeft, name);
  textui::putTextAt(kHeaderRow, kInnerLeft, " Su Mo Tu We Th Fr Sa ");
  const int days = daysIn(s.month % 12);
  // Six rows are needed at most: 31 days starting on a Saturday fill cells 6 to 36, and cell 36 is
  // in the sixth. Cells outside the month are written as blanks, which wipes the days of the month
  // shown before.
  for (int week = 0; week < 6; ++week) {
    const int row = kFirstWeekRow + week;
    textui::putTextAt(row, kInnerLeft, " ");
    for (int j = 0; j < 7; ++j) {
      const int k = 7 * week + j;
      char cell[8] = "   ";
      if (k >= s.firstWeekday && k < s.firstWeekday + days)
        std::snprintf(cell, sizeof cell, "%2d ", k - s.firstWeekday + 1);
      textui::putTextAt(row, kFirstDayCol + 3 * j, cell);
    }
    textui::putTextAt(row, kInnerRight, " ");
  }
}

std::string markCalendarDay(uint16_t attr) {
  const state::AppState& s = app();
  // The cell index counts from the first Sunday column. With firstWeekday 3, day 15 is cell 17,
  // which is row 14 + 2 = 16 and column 50 + 3 * 3 = 59.
  const int k = s.firstWeekday + s.day - 1;
  char text[8];
  std::snprintf(text, sizeof text, "%2d", s.day % 100);
  textui::gotoRowCol(kFirstWeekRow + k / 7, kFirstDayCol + 3 * (k % 7));
  textui::putText(text, attr);
  return text;
}

void moveCalendarDay(int direction) {
  state::AppState& s = app();
  // The old day loses its mark while month and day still point at it; within one month the
  // calendar is not redrawn, so the mark would otherwise stay.
  markCalendarDay(kPlainDay);
  const int n = daysIn(s.month);
  const int oldMonth = s.month;
  int day = s.day;
  int month = s.month;
  switch (direction) {
    case 1:  // Up
      if (day > 7) {
        day -= 7;
      } else if (month > 0) {
        --month;
        // Counts back into the month before: Up from 3 March, with 28 days in February, gives 3 +
        // 28 - 7 = 24 February.
        day += daysIn(month) - 7;
      } else {
        // In January's first week there is no week above within the year, so Up stops at the 1st.
        day = 1;
      }
      break;
    case 2:  // Right
      if (day < n) {
        ++day;
      } else if (month < 11) {
        ++month;
        day = 1;
      } else {
        day = 31;
      }
      break;
    case 3:  // Down
      // True while a week later is still in this month. With 30 days, 23 moves to 30, but 24 goes
      // on to 24 + 7 - 30 = 1 of the next month.
      if (day < n - 6) {
        day += 7;
      } else if (month < 11) {
        day += 7 - n;
        ++month;
      } else {
        day = 31;
      }
      break;
    case 4:  // Left
      if (day > 1) {
        --day;
      } else if (month > 0) {
        --month;
        day = daysIn(month);
      } else {
        day = 1;
      }
      break;
    default:
      break;
  }
  s.day = static_cast<int16_t>(day);
  s.month = static_cast<int16_t>(month);
  if (month != oldMonth) {
    computeFirstWeekday();
    drawCalendar();
  }
  const std::string text = markCalendarDay(kMarkedDay);
  textui::windowGoto(s.dayWindow, kFieldRow, kFieldCol);
  textui::putText(text, s.accentAttr);
  // Writing the day moved the cursor past it, so it is set back to the start of the field.
  textui::windowGoto(s.dayWindow, kFieldRow, kFieldCol);
}

void selectDate(const std::function<void()>& redrawStatusLines) {
  state::AppState& s = app();
  std::vector<std::string> items(s.monthNames.begin(), s.monthNames.end());
  const int list = textui::menuCreate(5, 8, "\xB6 Month ? \xC7", items, 4);
  // The loop writes its choices straight into AppState, so these copies are what Escape in the
  // month list restores.
  const int16_t savedMonth = s.month, savedDay = s.day;

  for (bool first = true;; first = false) {
    // The first run chooses the current month at once, so the calendar shows straight away.
    const int chosen = textui::menuRun(list, first ? textui::kMenuAutomatic + s.month : s.month);
    if (chosen < 0) {
      s.month = savedMonth;
      s.day = savedDay;
      computeFirstWeekday();  // the arrows may have left it on another month
      break;
    }
    s.month = static_cast<int16_t>(chosen);

    std::vector<pc::Cell> under;
    textui::saveRect(kCalendarTop, kCalendarLeft, kCalendarBottom, kCalendarRight, under);
    const int calendar =
        textui::openShadowWindow(kCalendarTop, kCalendarLeft, kCalendarBottom, kCalendarRight, 1);
    computeFirstWeekday();
    drawCalendar();

    s.dayWindow = static_cast<int16_t>(textui::openShadowWindow(11, 12, 13, 44, 2));
    textui::windowWriteAt(s.dayWindow, 1, 2, "Enter the beginning day: ");
    const int days = daysIn(s.month);
    // A day carried over from a longer month is cut to fit, 31 becoming 30 in April, so that the
    // field starts within its range.
    if (s.day > days) s.day = static_cast<int16_t>(days);
    const textui::NumberAnswer answer =
        textui::askNumberInRange({s.accentAttr, static_cast<uint8_t>(s.fieldFill)}, s.dayWindow,
                                 kFieldRow, kFieldCol, kFieldWidth, 1, days, s.day, moveAndTell);
    // Only the day is stored here, since the arrows have already written any new month into
    // AppState.
    if (answer.outcome == textui::FIELD_ACCEPTED) s.day = static_cast<int16_t>(answer.value);

    textui::closeShadowWindow(calendar);
    textui::closeShadowWindow(s.dayWindow);
    textui::restoreRect(kCalendarTop, kCalendarLeft, kCalendarBottom, kCalendarRight, under);
    // Escape in the day entry goes back to the month list, on the month the arrows reached.
    if (answer.outcome == textui::FIELD_ACCEPTED) break;
  }
  textui::menuClose(list);
  if (redrawStatusLines) redrawStatusLines();
}

}  // namespace dates
