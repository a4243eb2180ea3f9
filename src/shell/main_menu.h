#pragma once
// The main menu of eight entries and the loop that dispatches them.

namespace shell {

// Creates the menu in the middle of the main screen (rows 7..16, columns 18..59).
void openMainMenu();
// Runs the menu and its entries until Quit or Escape.
void runMainMenu();
void closeMainMenu();

// The entry highlighted next after the previous result: place leads to date, date to chart,
// chart to place; a search or a printer change brings the chart back, special places the
// place entry; anything else leaves the highlight where it is.
int nextDefaultItem(int previousResult, int currentHighlight);

// The main menu's pick-list number, -1 while it is closed.
int mainMenuNumber();

}  // namespace shell
