#include "pc/machine.h"
#include "shell/main_menu.h"
#include "textui/input.h"

namespace shell {

// Until the menu is built the program only waits for Escape or 'Q' to end.
void openMainMenu() {}
void runMainMenu() {
  for (;;) {
    const int key = textui::readKey(false);
    if (!textui::extendedKey() && (key == 27 || key == 'q' || key == 'Q')) return;
  }
}
void closeMainMenu() {}

}  // namespace shell
