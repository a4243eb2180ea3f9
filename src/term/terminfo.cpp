#include "term/terminfo.h"

#include <cstdlib>
#include <cstring>

// The terminfo interface defines its capability names as macros; they stay in this file.
#include <curses.h>
#include <term.h>

namespace terminfo {

namespace {

// tigetstr's answers: null for an absent capability, (char*)-1 for a name that is not a
// string capability.
const char* stringCapability(const char* name) {
  const char* value = tigetstr(name);
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

}  // namespace

TerminalCapabilities readTerminalCapabilities(int fd) {
  TerminalCapabilities caps;
  const char* name = std::getenv("TERM");
  if (name == nullptr || *name == '\0' || std::strcmp(name, "dumb") == 0) {
    // No TERM at all is what a dumb terminal gets (cron jobs, editors' shell buffers).
    caps.addressesCursor = false;
    return caps;
  }
  int error = 0;
  if (setupterm(name, fd, &error) != OK) return caps;
  caps.known = true;
  caps.addressesCursor = stringCapability("cup") != nullptr;
  caps.colorCount = tigetnum("colors");
  if (caps.colorCount < 0) caps.colorCount = -1;
  if (const char* acsc = stringCapability("acsc")) caps.lineDrawing = acsc;
  if (const char* smacs = stringCapability("smacs")) caps.enterLineDrawing = smacs;
  if (const char* rmacs = stringCapability("rmacs")) caps.exitLineDrawing = rmacs;
  del_curterm(cur_term);
  return caps;
}

}  // namespace terminfo
