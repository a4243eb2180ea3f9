#pragma once
// The date dialog: month list, calendar and day entry.

namespace dates {

void selectDate();
// Recomputes AppState::firstWeekday for AppState::month of FORECAST_YEAR.
void computeFirstWeekday();

}  // namespace dates
