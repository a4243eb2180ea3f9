#pragma once
// The date dialog: month list, calendar and day entry, for a day of AppState's year.

#include <cstdint>
#include <functional>
#include <string>

namespace dates {

/// The dialog of the main menu: changes AppState's month and day when a day is accepted,
/// leaves them as they were on Escape, and in every case redraws the status lines with the
/// shell's redrawStatusLines (empty: nothing is redrawn).
void selectDate(const std::function<void()>& redrawStatusLines);
// Recomputes AppState::firstWeekday for AppState::month of AppState::year.
void computeFirstWeekday();
// Writes the calendar of AppState's month into the calendar window (rows 12..19, columns
// 49..70) in the toolkit's current text colour.
void drawCalendar();
// Writes AppState's day at its calendar cell in the attribute; returns the two-character text.
std::string markCalendarDay(uint16_t attr);
// Moves the marked day: 0 none, 1 Up, 2 Right, 3 Down, 4 Left, across month edges (never out
// of the year), then shows it in the day field. Only while the dialog's day entry runs.
void moveCalendarDay(int direction);

}  // namespace dates
