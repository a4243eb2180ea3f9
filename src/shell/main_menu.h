#pragma once
// The main menu of eight entries and the loop that dispatches them.

namespace shell {

void openMainMenu();
// Runs until Quit or Escape.
void runMainMenu();
void closeMainMenu();

}  // namespace shell
