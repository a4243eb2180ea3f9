#pragma once
// What the emulated PC needs from the outside world: the real terminal in the program, a
// script in the tests.

#include <ctime>

namespace pc {

class Machine;

class Host {
 public:
  virtual ~Host() = default;
  // Reads what input has arrived, waiting up to timeoutMs when nothing has, and feeds it to the
  // machine's keyboard and mouse; shows what changed on the screen. A timeout of 0 never waits.
  virtual void poll(Machine& machine, int timeoutMs) = 0;
  // Waits ms milliseconds, keeping the screen shown.
  virtual void delay(Machine& machine, int ms) = 0;
  // The error tone.
  virtual void beep() = 0;
  // The system clock, seconds since 1970-01-01 00:00 UTC.
  virtual std::time_t now() { return std::time(nullptr); }
};

}  // namespace pc
