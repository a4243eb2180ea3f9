#include <cstdio>

#include "app/commands.h"

namespace app {

int runChartCommand(const Args&) {
  std::fputs("finnowcast: the chart command is not available yet\n", stderr);
  return 2;
}

}  // namespace app
