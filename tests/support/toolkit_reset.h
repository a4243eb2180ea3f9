#pragma once
// Puts the text toolkit's module state back to start-up (colours, input, windows, menus), so
// that every test starts from a clean stack.

#include "textui/input.h"
#include "textui/pick_list.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace testing_support {

inline void resetToolkit() {
  textui::resetScreenState();
  textui::resetInputState();
  textui::resetWindowStack();
  textui::resetMenus();
}

}  // namespace testing_support
