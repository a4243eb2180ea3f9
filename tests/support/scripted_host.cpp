/*
 * Builds a queue of input through chainable calls, then plays it from the front into the machine's
 * keyboard, mouse or quit flag. Tests queue items before the code that polls runs; polling an
 * empty queue delivers nothing.
 */
#include "support/scripted_host.h"

#include "pc/machine.h"

namespace pc {

ScriptedHost& ScriptedHost::keys(std::string_view text) {
  // Going through unsigned char keeps bytes above 127 from becoming negative codes.
  for (char c : text) key(static_cast<unsigned char>(c));
  return *this;
}

ScriptedHost& ScriptedHost::key(int ch) {
  script_.push_back(Item{Item::kChar, ch});
  return *this;
}

ScriptedHost& ScriptedHost::extended(int scanCode) {
  script_.push_back(Item{Item::kExtended, scanCode});
  return *this;
}

ScriptedHost& ScriptedHost::mouse(uint16_t condition, uint16_t buttons, int dxPixels,
                                  int dyPixels) {
  script_.push_back(Item{Item::kMouse, 0, condition, buttons, dxPixels, dyPixels});
  return *this;
}

ScriptedHost& ScriptedHost::quit() {
  script_.push_back(Item{Item::kQuit});
  return *this;
}

void ScriptedHost::poll(Machine& machine, int) {
  ++polls;
  if (script_.empty()) {
    // With the limit at 100000, the 100001st empty poll in a row throws.
    if (++emptyPolls_ > emptyPollLimit) throw ScriptExhausted();
    return;
  }
  // A delivered item restarts the count.
  emptyPolls_ = 0;
  const Item item = script_.front();
  script_.pop_front();
  switch (item.kind) {
    case Item::kChar:
      machine.keyboard.pushChar(static_cast<uint8_t>(item.code));
      break;
    case Item::kExtended:
      machine.keyboard.pushExtended(static_cast<uint8_t>(item.code));
      break;
    case Item::kMouse:
      machine.mouse.report(item.condition, item.buttons, item.dx, item.dy);
      break;
    case Item::kQuit:
      machine.quitRequested = true;
      break;
  }
}

}  // namespace pc
