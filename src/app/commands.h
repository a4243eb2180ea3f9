#pragma once
// The program's entry points: the interactive program and the headless commands.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"

namespace pc {
class Machine;
}

namespace app {

using Args = std::vector<std::string>;

/// A headless command: its option table and what it does with the options once they are read.
struct CommandEntry {
  const Command& command;
  int (*run)(const OptionValues& values);  ///< returns the exit status; errors via commandError
};

/// Every headless command, in the order the usage texts list them. A new command is a Command
/// with its run function and one row here (app/commands.cpp).
const std::vector<CommandEntry>& headlessCommands();

/// Runs "finnowcast NAME ARGS...": finds the command, parses its options, runs it. An unknown
/// command or bad options give one error line and kUsageErrorStatus.
int runCommand(std::string_view name, const Args& args);

/// The interactive program on the terminal (no arguments).
int runInteractive();

/// FINNOWCAST_VIDEO_MODE=7 (or 0, 2, 3) selects that video mode, so that the monochrome paths
/// of the text screens can be seen; any other value is ignored.
void applyVideoMode(pc::Machine& machine);

/// Runs body on the real terminal, with a machine attached to it (the graphics screen shown
/// as the settings choose, the video mode applied), then gives the terminal back. Returns the
/// signal that asked the program to quit meanwhile, or 0. Throws term::NoTerminal; what body
/// throws passes on, the terminal restored.
int runOnTerminal(const std::function<void()>& body);

/// The headless commands' tables and run functions.
const Command& almanacCommand();
int runAlmanac(const OptionValues& values);
const Command& chartCommand();
int runChart(const OptionValues& values);
const Command& printCommand();
int runPrint(const OptionValues& values);
const Command& periodsCommand();
int runPeriods(const OptionValues& values);
const Command& tidesCommand();
int runTides(const OptionValues& values);
const Command& monthCommand();
int runMonth(const OptionValues& values);
const Command& yearCommand();
int runYear(const OptionValues& values);
const Command& placesCommand();
int runPlaces(const OptionValues& values);
const Command& viewCommand();
int runView(const OptionValues& values);

}  // namespace app
