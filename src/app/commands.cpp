#include "app/commands.h"

#include <cstdio>

#include "app/command_error.h"
#include "app/program_help.h"

namespace app {

const std::vector<CommandEntry>& headlessCommands() {
  static const std::vector<CommandEntry> kCommands = {
      {almanacCommand(), runAlmanac}, {chartCommand(), runChart}, {printCommand(), runPrint},
      {periodsCommand(), runPeriods}, {monthCommand(), runMonth}, {yearCommand(), runYear},
      {placesCommand(), runPlaces},
  };
  return kCommands;
}

int runCommand(std::string_view name, const Args& args) {
  if (name == "--help" || name == "-h" || name == "--version") {
    if (!args.empty())
      return commandError(
          {}, "unexpected argument \"" + args.front() + "\" after " + std::string(name));
    std::fputs((name == "--version" ? versionText() : programUsage()).c_str(), stdout);
    return 0;
  }
  const std::vector<CommandEntry>& commands = headlessCommands();
  for (const CommandEntry& entry : commands) {
    if (entry.command.name != name) continue;
    const ParseResult parsed = parse(entry.command, args);
    if (!parsed.ok()) return commandError(entry.command.name, parsed.error);
    if (parsed.values.has("--help")) {
      std::fputs(usage(entry.command).c_str(), stdout);
      return 0;
    }
    return entry.run(parsed.values);
  }
  std::string names;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    if (i > 0) names += i + 1 == commands.size() ? " or " : ", ";
    names += commands[i].command.name;
  }
  return commandError({}, "unknown command \"" + std::string(name) + "\" (" + names + ")");
}

}  // namespace app
