#pragma once
// The emulated PC as one object, and the services the subsystems call on the installed one.
//
// Exactly one machine is installed at a time (by main(), or by a test); the subsystems reach it
// through these free functions, as programs reach the PC's BIOS and DOS services.

#include <ctime>
#include <string>

#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/mouse_driver.h"
#include "pc/text_memory.h"

namespace pc {

class Machine {
 public:
  explicit Machine(Host* host = nullptr) : host_(host) {}

  TextMemory text;
  Keyboard keyboard;
  MouseDriver mouse;

  // While set (the chart runs), a break request throws ChartBreak; otherwise QuitRequest.
  bool chartBreakEnabled = false;
  // Set by the host when the program is asked to end (SIGTERM, SIGHUP, SIGINT).
  bool quitRequested = false;
  // A line of text the chart wants shown with the graphics picture (status and cursor
  // read-out), for terminals whose picture is too coarse to read.
  std::string graphicsCaption;

  Host* host() const { return host_; }
  void setHost(Host* host) { host_ = host; }

 private:
  Host* host_;
};

// The installed machine. Without one installed, a quiet machine with no host stands in.
Machine& machine();

// Installs a machine for the lifetime of this object (and restores the previous one after).
class MachineScope {
 public:
  explicit MachineScope(Machine& m);
  ~MachineScope();
  MachineScope(const MachineScope&) = delete;
  MachineScope& operator=(const MachineScope&) = delete;

 private:
  Machine* previous_;
};

// Keyboard services. keyWaiting() hands one queued mouse report to the mouse handler, then,
// when no key is buffered, waits up to 20 ms for input (so polling loops never spin); it
// raises a pending break request or quit request (see break_request.h).
bool keyWaiting();
// Waits for a key and returns the next byte (0 announces an extended key's scan code).
int readChar();
// Reads input without waiting and raises a pending break or quit request; for loops that work
// between polls (the chart's column scan).
void checkBreak();

// The one delay function: tests make it instant.
void delayMs(int ms);
// The speaker.
void beep();

}  // namespace pc
