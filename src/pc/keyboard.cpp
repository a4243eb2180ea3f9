/*
 * Buffers key bytes first in, first out, with the break request held apart as a flag.
 */
#include "pc/keyboard.h"

namespace pc {

void Keyboard::pushChar(uint8_t ch) {
  if (ch == kBreakChar) {
    breakPending_ = true;
    return;
  }
  if (ch != 0 && queue_.size() < kMaxQueued) queue_.push_back(ch);
}

void Keyboard::pushExtended(uint8_t scanCode) {
  // Both bytes or neither: a lone 0 would turn the next byte into a scan code.
  if (queue_.size() + 2 > kMaxQueued) return;
  queue_.push_back(0);
  queue_.push_back(scanCode);
}

int Keyboard::take() {
  const int ch = queue_.front();
  queue_.pop_front();
  return ch;
}

}  // namespace pc
