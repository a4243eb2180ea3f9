#pragma once
// The program's entry points: the interactive program and the headless commands.

#include <string>
#include <vector>

namespace app {

using Args = std::vector<std::string>;

// The interactive program on the terminal (no arguments).
int runInteractive();
// finnowcast almanac ...
int runAlmanacCommand(const Args& args);
// finnowcast chart ...
int runChartCommand(const Args& args);
// finnowcast print ...
int runPrintCommand(const Args& args);

}  // namespace app
