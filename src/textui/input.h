#pragma once
// Keyboard and mouse input of the text toolkit, and the error tone. The mouse stands in for
// the common keys: motion gives arrows, the left button Enter, the right button Escape.

#include <cstdint>

#include "pc/mouse_driver.h"

namespace textui {

inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;

// The one program-wide mouse event, written by the event handler; consumers read condition
// and set it back to 0.
pc::MouseEvent& mouseEvent();

struct MouseStatus {
  bool present = false;
  int buttons = 0;
};
MouseStatus mouseStatus();

// Resets the driver, installs the event handler with the mask (when a mouse is present) and
// sets the mickey ratio to 48 x 48.
void mouseStart(uint16_t eventMask);

// The arrow key that slow motion adds up to, or 0; sums belong to the caller.
int mouseMotionKey(int& horizontalSum, int& verticalSum);

// Waits for a key (or a mouse stand-in) and returns its code; extendedKey() tells whether it
// is the scan code of an extended key.
int readKey(bool useMouse);
void readKey(int& code, bool useMouse);
bool extendedKey();

struct ToneSettings {
  long frequency = 33000;
  long duration = 100;
};
ToneSettings toneSettings();

void beep();

// Back to the start-up state; for tests.
void resetInputState();

}  // namespace textui
