// finnowcast view: the chart of any place and day on the terminal, run with the chart's own
// keys, as the interactive program's menu runs it.

#include <cstdio>

#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "app/forecast_inputs.h"
#include "chart/chart_entry.h"
#include "pc/break_request.h"
#include "places/user_profile.h"
#include "shell/profile_file.h"
#include "term/session.h"

namespace app {

namespace {

// The zone of every built-in place, for a place given only by its coordinates.
constexpr int kDefaultZone = 6;

}  // namespace

const Command& viewCommand() {
  static const std::string kNotes =
      std::string(kPlaceNotes) +
      "The chart runs as in the interactive program, on the same display (FINNOWCAST_GRAPHICS, "
      "FINNOWCAST_ADAPTER, the terminal's image protocol or text cells): the arrow keys move the "
      "cursor, T shows the times, P prints to the printer and port of the profile (userpro.fil "
      "in the current directory, which is read and never written); Escape (or Ctrl+C) leaves "
      "it, with exit status 0.\n";
  static const Command kCommand{
      "view", "The chart of a place and a day on the terminal, with the chart's own keys.",
      joined(
          {textOption("--place", "NAME",
                      "the place, as --place of the other commands takes it; the option's name "
                      "may be left out (finnowcast view \"Berlin, DE\" --date 06-21)",
                      1, 80)
               .positional()},
          joined(
              [] {
                // The other place options, without the --place row given above.
                std::vector<OptionSpec> rows = placeOptions(66, kZoneHelp);
                rows.erase(rows.begin());
                return rows;
              }(),
              {
                  monthDayOption("--date", "month and day, one or two digits each (6-21 or 06-21)")
                      .mandatory(),
                  yearOption(),
              })),
      kNotes};
  return kCommand;
}

int runView(const OptionValues& values) {
  const Command& command = viewCommand();
  const DayInput day = commandDay(values, kDefaultZone);
  if (!day.place) return commandError(command.name, day.error);
  if (!day.warning.empty()) writeError(command.name, day.warning);
  int quitSignal = 0;
  try {
    quitSignal = runOnTerminal([&day] {
      // The printer and port of the profile, as the interactive program would print the
      // chart; then the place and the day asked for, on the place's clock.
      places::readUserProfile(shell::profilePathFromEnvironment());
      try {
        chart::runChartEntry(headlessChartRequest(day));
      } catch (const pc::ChartBreak&) {
        // Ctrl+C leaves the chart as Escape does; the chart's owners have closed graphics.
      } catch (const pc::QuitRequest&) {
        // SIGTERM, SIGHUP or SIGINT from outside: the terminal is given back, then the status
        // a shell gives a process that the signal ended, as the interactive program does.
      }
    });
  } catch (const term::NoTerminal& e) {
    std::fprintf(stderr, "%s; %s\n", e.what(), helpHint(command.name).c_str());
    return kUsageErrorStatus;
  } catch (const chart::GraphicsFailure& failure) {
    // The session restored the terminal on its way out.
    std::fputs(failure.line.c_str(), stdout);
    return failure.exitStatus;
  }
  return quitSignal != 0 ? 128 + quitSignal : 0;
}

}  // namespace app
