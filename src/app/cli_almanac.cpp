#include <cstdio>

#include "app/commands.h"

namespace app {

int runAlmanacCommand(const Args&) {
  std::fputs("finnowcast: the almanac command is not available yet\n", stderr);
  return 2;
}

}  // namespace app
