#pragma once
// The keyboard buffer of the emulated PC: bytes as the console's "read a key" service gives
// them, a character, or 0 followed by the scan code of an extended key.

#include <cstddef>
#include <cstdint>
#include <deque>

namespace pc {

// Scan codes of the extended keys the terminal decoder produces.
namespace scan {
inline constexpr int kUp = 72, kDown = 80, kLeft = 75, kRight = 77;
inline constexpr int kHome = 71, kEnd = 79, kPgUp = 73, kPgDn = 81;
inline constexpr int kInsert = 82, kDelete = 83;
inline constexpr int kCtrlLeft = 115, kCtrlRight = 116;
inline constexpr int kF1 = 59, kF10 = 68;
}  // namespace scan

inline constexpr int kBreakChar = 0x03;  // Ctrl+C, the break request

class Keyboard {
 public:
  /// The most bytes the buffer holds; keys typed beyond it are dropped, as a full PC keyboard
  /// buffer drops them, so no amount of input costs memory without bound.
  static constexpr std::size_t kMaxQueued = 4096;

  // A plain character (never 0); Ctrl+C is not queued but raises the break request.
  void pushChar(uint8_t ch);
  // An extended key: 0, then the scan code.
  void pushExtended(uint8_t scanCode);

  bool hasKey() const { return !queue_.empty(); }
  // The next byte; only valid when hasKey().
  int take();
  void clear() { queue_.clear(); }

  bool breakPending() const { return breakPending_; }
  void raiseBreak() { breakPending_ = true; }
  void clearBreak() { breakPending_ = false; }

 private:
  std::deque<uint8_t> queue_;
  bool breakPending_ = false;
};

}  // namespace pc
