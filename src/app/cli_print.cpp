#include <cstdio>

#include "app/commands.h"

namespace app {

int runPrintCommand(const Args&) {
  std::fputs("finnowcast: the print command is not available yet\n", stderr);
  return 2;
}

}  // namespace app
