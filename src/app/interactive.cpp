#include <cstdio>

#include "app/commands.h"

namespace app {

int runInteractive() {
  std::fputs("finnowcast: the interactive program is not available yet\n", stderr);
  return 1;
}

}  // namespace app
