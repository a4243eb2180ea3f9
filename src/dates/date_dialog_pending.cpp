/*
 * Shows a notice instead of a dialog; computeFirstWeekday does nothing here.
 */
#include "dates/date_dialog.h"
#include "textui/notice.h"

namespace dates {

void selectDate() { textui::showNotice("The date dialog is not available yet."); }
void computeFirstWeekday() {}

}  // namespace dates
