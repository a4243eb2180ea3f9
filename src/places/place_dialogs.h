#pragma once
// The place dialogs of the main menu.

namespace places {

void selectPlace();
void searchPlaceByName();
void manageSpecialPlaces();

}  // namespace places
