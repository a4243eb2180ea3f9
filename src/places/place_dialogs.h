#pragma once
// The place dialogs of the main menu.

#include <functional>

namespace places {

/// The place list and the name search of the main menu. Both make the chosen place the
/// selection and in every case redraw the status lines with the shell's redrawStatusLines
/// (empty: nothing is redrawn).
void selectPlace(const std::function<void()>& redrawStatusLines);
void searchPlaceByName(const std::function<void()>& redrawStatusLines);
void manageSpecialPlaces();

}  // namespace places
