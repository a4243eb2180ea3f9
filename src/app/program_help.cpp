/*
 * Builds the texts of --help and --version. The help starts as long, unfolded lines: fixed text
 * around one row for each entry of headlessCommands(), so the list follows that table.
 * programUsage() then passes the whole to wrapText(), which relies on the spacing of the rows to
 * align their continuations.
 */
#include "app/program_help.h"

#include <algorithm>

#include "app/commands.h"
#include "app/text_wrap.h"
#include "state/forecast_year.h"

namespace app {

namespace {

// The usage as written, before it is folded to the terminal's width.
std::string programUsageLines() {
  std::string out =
      "usage: finnowcast                      the interactive program (80x20 or more)\n"
      "       finnowcast COMMAND [OPTION...]  a command without a terminal\n"
      "       finnowcast COMMAND --help       the options of the command\n"
      "       finnowcast --version            the version and the forecast year\n"
      "\n"
      "Commands:\n";
  // The longest name sets the column: with a longest name of 8 characters, each summary starts
  // after 2 + 8 + 2 = 12 characters.
  std::size_t width = 0;
  for (const CommandEntry& entry : headlessCommands())
    width = std::max(width, entry.command.name.size());
  for (const CommandEntry& entry : headlessCommands()) {
    std::string name(entry.command.name);
    name.resize(width, ' ');
    // wrapText() takes the first run of two spaces after the indentation as the column gap, so the
    // two spaces here must stay for a folded summary to continue under its own start.
    out += "  " + name + "  " + std::string(entry.command.summary) + "\n";
  }
  // The paragraphs are single lines however long, since wrapText() folds each line separately and
  // never joins two. A newline put inside one would stay as a hard break.
  return out +
         "\n"
         "The interactive program keeps its profile userpro.fil, and the charts it prints to a "
         "file, in the current directory. Settings (environment variables):\n"
         "  FINNOWCAST_GRAPHICS=kitty|sixel|text  how the chart is shown (unset: the terminal "
         "is asked)\n"
         "  FINNOWCAST_ADAPTER=vga|ega|cga        the chart's graphics mode (unset: vga)\n"
         "  FINNOWCAST_VIDEO_MODE=3|0|2|7         the text mode: colour, black and white (0, 2), "
         "monochrome\n"
         "  FINNOWCAST_LPT1..FINNOWCAST_LPT3, FINNOWCAST_COM1..FINNOWCAST_COM4=PATH\n"
         "                                        a device or file in place of that port\n"
         "  FINNOWCAST_YEAR=YYYY                  the forecast year, 1901..2099 (unset: the "
         "build's)\n"
         "  FINNOWCAST_PROFILE=PATH               the profile file (unset: ./userpro.fil)\n"
         "  TZ                                    the clock of table places and coordinates, "
         "where --tz is not given (unset: America/Chicago)\n"
         "  COLORTERM=truecolor|24bit             the exact colours\n"
         "  NO_COLOR=1                            no colours: the monochrome screens\n"
         "A bad value of a FINNOWCAST_ setting ends the program at once (exit status 2).\n"
         "See finnowcast(1) for the keys and the rest.\n";
}

}  // namespace

std::string programUsage() {
  return wrapText(programUsageLines());
}

std::string versionText() {
  // Starting from a std::string makes the + signs join text; two plain character pointers cannot
  // be added.
  return std::string("finnowcast ") + FINNOWCAST_VERSION + " (forecast year " +
         std::to_string(state::FORECAST_YEAR) + ")\n";
}

}  // namespace app
