#include "app/commands.h"

#include <cstdio>

#include "app/command_error.h"
#include "app/program_help.h"
#include "app/settings.h"
#include "app/suggestion.h"
#include "pc/on_demand_library.h"

namespace app {

const std::vector<CommandEntry>& headlessCommands() {
  static const std::vector<CommandEntry> kCommands = {
      {almanacCommand(), runAlmanac}, {chartCommand(), runChart},   {printCommand(), runPrint},
      {periodsCommand(), runPeriods}, {monthCommand(), runMonth},   {yearCommand(), runYear},
      {tidesCommand(), runTides},     {placesCommand(), runPlaces}, {viewCommand(), runView},
  };
  return kCommands;
}

namespace {

const CommandEntry* findCommand(std::string_view name) {
  for (const CommandEntry& entry : headlessCommands())
    if (entry.command.name == name) return &entry;
  return nullptr;
}

// What the first argument could have meant: a command, help, or an option of the program.
int unknownCommand(std::string_view name) {
  const bool option = name.starts_with("-");
  std::vector<std::string_view> known;
  if (option) {
    known = {"--help", "--version"};
  } else {
    for (const CommandEntry& entry : headlessCommands()) known.push_back(entry.command.name);
    known.push_back("help");
  }
  const std::string quoted = "\"" + std::string(name) + "\"";
  const std::string what = option ? "unknown option " : "unknown command ";
  if (const std::optional<std::string_view> near = nearestName(name, known))
    return commandError({}, what + quoted + " (did you mean " + std::string(*near) + "?)");
  std::string names;
  for (std::size_t i = 0; i < known.size(); ++i) {
    if (i > 0) names += i + 1 == known.size() ? " or " : ", ";
    names += known[i];
  }
  return commandError({}, what + quoted + " (" + names + ")");
}

// "finnowcast help [COMMAND]": the program's usage, or the command's ("help help" is the
// program's, which says what help does).
int runHelp(const Args& args) {
  if (args.empty() || (args.size() == 1 && args[0] == "help")) {
    std::fputs(programUsage().c_str(), stdout);
    return 0;
  }
  if (args.size() > 1)
    return commandError({}, "unexpected argument \"" + args[1] + "\" after help " + args[0]);
  if (const CommandEntry* entry = findCommand(args[0])) {
    std::fputs(usage(entry->command).c_str(), stdout);
    return 0;
  }
  return unknownCommand(args[0]);
}

}  // namespace

int runCommand(std::string_view name, const Args& args) {
  // A bad setting ends every command before it starts, --version too.
  if (const std::optional<std::string> bad = settingsError()) {
    const CommandEntry* entry = findCommand(name);
    return commandError(entry ? entry->command.name : std::string_view(), *bad);
  }
  if (name == "--help" || name == "-h" || name == "--version" || name == "-V") {
    if (!args.empty())
      return commandError(
          {}, "unexpected argument \"" + args.front() + "\" after " + std::string(name));
    const bool version = name == "--version" || name == "-V";
    std::fputs((version ? versionText() : programUsage()).c_str(), stdout);
    return 0;
  }
  if (name == "help") return runHelp(args);
  if (const CommandEntry* entry = findCommand(name)) {
    const ParseResult parsed = parse(entry->command, args);
    if (!parsed.ok()) return commandError(entry->command.name, parsed.error);
    if (parsed.values.has("--help")) {
      std::fputs(usage(entry->command).c_str(), stdout);
      return 0;
    }
    try {
      return entry->run(parsed.values);
    } catch (const pc::LibraryMissing& missing) {
      // The iCalendar and drawing libraries are loaded only when a calendar is written or
      // drawn: the absence of one ends that command alone.
      writeError(entry->command.name, missing.what());
      return kOutputErrorStatus;
    }
  }
  return unknownCommand(name);
}

}  // namespace app
