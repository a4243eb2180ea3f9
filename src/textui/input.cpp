/*
 * Merges keyboard characters and mouse events into single key codes. The handler that mouseStart
 * installs stores the latest event in one shared state; readKey polls it and the keyboard until a
 * code is nonzero, and notes beside it whether that is a scan code. extendedKey() therefore has to
 * be asked before the next read.
 */
#include "textui/input.h"

#include "pc/machine.h"

namespace textui {

namespace {

struct InputState {
  pc::MouseEvent event;
  MouseStatus status;
  bool extended = false;
  ToneSettings tone;
};

InputState& state() {
  static InputState s;
  return s;
}

}  // namespace

pc::MouseEvent& mouseEvent() {
  return state().event;
}
MouseStatus mouseStatus() {
  return state().status;
}
bool extendedKey() {
  return state().extended;
}
ToneSettings toneSettings() {
  return state().tone;
}

void mouseStart(uint16_t eventMask) {
  pc::MouseDriver& driver = pc::machine().mouse;
  InputState& s = state();
  s.status.present = driver.reset(&s.status.buttons);
  if (s.status.present) {
    s.event.condition = 0;
    driver.installHandler(eventMask, [](const pc::MouseEvent& e) { state().event = e; });
  }
  driver.setMickeyRatio(48, 48);
}

// The caller's sums grow until one passes 30 either way; exactly 30 still gives 0. Horizontal
// wins: sums of 31 and 40 give 77.
int mouseMotionKey(int& horizontalSum, int& verticalSum) {
  InputState& s = state();
  if (s.event.condition != pc::mouse_condition::kMoved) return 0;
  int h = 0, v = 0;
  pc::machine().mouse.readMotionCounters(h, v);
  horizontalSum += h;
  verticalSum += v;
  int key = 0;
  if (horizontalSum < -30)
    key = 75;
  else if (horizontalSum > 30)
    key = 77;
  else if (verticalSum < -30)
    key = 72;
  else if (verticalSum > 30)
    key = 80;
  s.extended = key != 0;
  return key;
}

int readKey(bool useMouse) {
  InputState& s = state();
  int h = 0, v = 0;
  int code = 0;
  while (code == 0) {
    if (useMouse) code = mouseMotionKey(h, v);
    if (s.event.condition == pc::mouse_condition::kLeftPressed) {
      code = 13;
      s.extended = false;
    } else if (s.event.condition == pc::mouse_condition::kRightPressed) {
      code = 27;
      s.extended = false;
    }
    // Uses up the event, or one click would answer the next call too.
    s.event.condition = 0;
    // Checked last, so a waiting key replaces a mouse code from the same pass.
    if (pc::keyWaiting()) {
      const int ch = pc::readChar();
      if (ch != 0) {
        code = ch;
        s.extended = false;
      } else {
        s.extended = true;
        code = pc::readChar();
      }
    }
  }
  return code;
}

void readKey(int& code, bool useMouse) {
  code = readKey(useMouse);
}

void beep() {
  pc::beep();
}

void resetInputState() {
  state() = InputState{};
}

}  // namespace textui
