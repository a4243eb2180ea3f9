/*
 * Each dialog function here only shows a notice that its feature is unavailable.
 */
#include "places/place_dialogs.h"
#include "textui/notice.h"

namespace places {

void searchPlaceByName() { textui::showNotice("The search by name is not available yet."); }
void manageSpecialPlaces() { textui::showNotice("Special places are not available yet."); }

}  // namespace places
