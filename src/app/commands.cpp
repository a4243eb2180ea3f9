#include "app/commands.h"

#include "app/command_error.h"

namespace app {

const std::vector<CommandEntry>& headlessCommands() {
  static const std::vector<CommandEntry> kCommands = {
      {almanacCommand(), runAlmanac},
      {chartCommand(), runChart},
      {printCommand(), runPrint},
  };
  return kCommands;
}

int runCommand(std::string_view name, const Args& args) {
  const std::vector<CommandEntry>& commands = headlessCommands();
  for (const CommandEntry& entry : commands) {
    if (entry.command.name != name) continue;
    const ParseResult parsed = parse(entry.command, args);
    if (!parsed.ok()) return commandError(entry.command.name, parsed.error);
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
