#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "app/graphics_screen.h"
#include "app/settings.h"
#include "pc/machine.h"
#include "shell/profile_file.h"
#include "shell/program.h"
#include "state/app_state.h"
#include "term/session.h"

namespace app {

// FINNOWCAST_VIDEO_MODE=7 (or 0, 2) shows the monochrome paths of the toolkit; so does
// NO_COLOR (set and not empty) when no mode is chosen, since its screens are drawn for a
// terminal without colour.
void applyVideoMode(pc::Machine& machine) {
  const char* mode = std::getenv("FINNOWCAST_VIDEO_MODE");
  const char* noColor = std::getenv("NO_COLOR");
  if (mode == nullptr && noColor != nullptr && *noColor != '\0') machine.text.setVideoMode(7);
  if (mode == nullptr) return;
  const std::string value = mode;
  if (value == "0" || value == "2" || value == "3" || value == "7")
    machine.text.setVideoMode(std::stoi(value));
}

int runOnTerminal(const std::function<void()>& body) {
  term::Session session(showingGraphicsScreen());
  pc::Machine machine(&session.host());
  session.attach(machine);
  applyVideoMode(machine);
  pc::MachineScope scope(machine);
  body();
  const int quitSignal = session.host().quitSignal();
  session.restore();
  return quitSignal;
}

int runInteractive() {
  // The settings are checked before the terminal is touched, so a refused one leaves it as it
  // was.
  if (const std::optional<std::string> bad = settingsError()) return commandError({}, *bad);
  const YearInput year = environmentYear();
  if (!year.year) return commandError({}, year.error);
  state::appState().year = *year.year;
  shell::ProgramOutcome outcome;
  int quitSignal = 0;
  try {
    quitSignal = runOnTerminal(
        [&outcome] { outcome = shell::runProgram(shell::profilePathFromEnvironment()); });
  } catch (const term::NoTerminal& e) {
    // Without a terminal the headless commands may be what was wanted.
    std::fprintf(stderr, "%s; %s\n", e.what(), helpHint({}).c_str());
    return kUsageErrorStatus;
  }
  if (!outcome.message.empty()) std::fputs(outcome.message.c_str(), stdout);
  // Ended by a signal, after the profile was written and the terminal given back: the status
  // a shell gives a process that the signal ended.
  if (outcome.exitStatus == 0 && quitSignal != 0) return 128 + quitSignal;
  return outcome.exitStatus;
}

}  // namespace app
