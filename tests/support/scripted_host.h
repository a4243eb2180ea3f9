#pragma once
// A host for tests (the in-memory fake of pc::Host; never part of the program): input comes from a script, delays take no time, the clock is fixed, and a
// run that waits for input after the script is used up fails instead of hanging.

#include <cstdint>
#include <ctime>
#include <deque>
#include <stdexcept>
#include <string_view>

#include "pc/host.h"

namespace pc {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the scripted keyboard ran out of input") {}
};

class ScriptedHost : public Host {
 public:
  // Each call adds one item; one item reaches the machine per poll.
  ScriptedHost& keys(std::string_view text);  // plain characters
  ScriptedHost& key(int ch);                  // one plain character (27 Escape, 13 Enter, 3 break)
  ScriptedHost& extended(int scanCode);       // an extended key
  ScriptedHost& mouse(uint16_t condition, uint16_t buttons = 0, int dxPixels = 0,
                      int dyPixels = 0);  // a mouse report (dropped unless the
                                          // machine's mouse is present)
  ScriptedHost& quit();                   // a termination signal

  void poll(Machine& machine, int timeoutMs) override;
  void delay(Machine&, int ms) override { totalDelayMs += ms; }
  void beep() override { ++beeps; }
  std::time_t now() override { return clock; }

  bool empty() const { return script_.empty(); }

  // Empty polls allowed in a row before the script counts as exhausted.
  int emptyPollLimit = 100000;
  long totalDelayMs = 0;
  int beeps = 0;
  long polls = 0;
  // 1994-03-16 12:00 UTC unless a test sets another.
  std::time_t clock = 763819200;

 private:
  struct Item {
    enum Kind { kChar, kExtended, kMouse, kQuit } kind;
    int code = 0;
    uint16_t condition = 0, buttons = 0;
    int dx = 0, dy = 0;
  };
  std::deque<Item> script_;
  int emptyPolls_ = 0;
};

}  // namespace pc
