/*
 * Keeps a pointer to the installed machine, which the services look up at each call. Input enters
 * through the host's poll, and requests noted meanwhile leave as exceptions from the service that
 * finds them.
 */
#include "pc/machine.h"

#include <stdexcept>

#include "pc/break_request.h"

namespace pc {

namespace {

Machine& standIn() {
  static Machine quiet;
  return quiet;
}

Machine* current = nullptr;

void raisePending(Machine& m) {
  // A quit goes before a break. Each flag is cleared before the throw, so whoever catches it can
  // poll again without the same request coming back.
  if (m.quitRequested) {
    m.quitRequested = false;
    throw QuitRequest();
  }
  if (m.keyboard.breakPending()) {
    m.keyboard.clearBreak();
    if (m.chartBreakEnabled) throw ChartBreak();
    throw QuitRequest();
  }
}

}  // namespace

Machine& machine() {
  return current ? *current : standIn();
}

MachineScope::MachineScope(Machine& m) : previous_(current) {
  current = &m;
}
MachineScope::~MachineScope() {
  // Nested scopes must end in reverse order, or a stale pointer would be reinstalled.
  current = previous_;
}

bool keyWaiting() {
  Machine& m = machine();
  raisePending(m);
  if (m.keyboard.hasKey()) return true;
  // Returning at once lets queued reports drain without a 20 ms wait for each.
  if (m.mouse.deliverOne()) return false;
  if (m.host()) m.host()->poll(m, 20);
  raisePending(m);
  if (!m.keyboard.hasKey()) m.mouse.deliverOne();
  return m.keyboard.hasKey();
}

int readChar() {
  Machine& m = machine();
  while (!keyWaiting()) {
    // Without a host nothing can ever arrive: fail rather than hang.
    if (!m.host() && !m.mouse.hasPending()) throw std::logic_error("no keyboard input source");
  }
  return m.keyboard.take();
}

void checkBreak() {
  Machine& m = machine();
  if (m.host()) m.host()->poll(m, 0);
  raisePending(m);
}

void delayMs(int ms) {
  Machine& m = machine();
  if (m.host() && ms > 0) m.host()->delay(m, ms);
}

void beep() {
  Machine& m = machine();
  if (m.host()) m.host()->beep();
}

}  // namespace pc
