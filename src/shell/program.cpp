#include "shell/program.h"

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_entry.h"
#include "pc/break_request.h"
#include "pc/machine.h"
#include "places/user_profile.h"
#include "shell/main_menu.h"
#include "shell/main_screen.h"
#include "shell/profile_file.h"
#include "state/app_state.h"
#include "textui/input.h"
#include "textui/screen.h"

namespace shell {

namespace {

constexpr uint16_t kMouseEvents = 0x55;  // moved, left, right and middle pressed

// Runs the menu; a graphics failure ends the program like Quit, and is reported after the
// user's screen is back.
std::optional<chart::GraphicsFailure> runMenuUntilQuit() {
  try {
    runMainMenu();
  } catch (const pc::QuitRequest&) {
    // Ctrl+C or a termination signal: leave as after Quit, so the profile is saved.
  } catch (const chart::GraphicsFailure& failure) {
    return failure;
  }
  return std::nullopt;
}

// The line after a profile that cannot be kept: where it is, and what the user can do.
std::string whatToDo(const std::string& fullPath) {
  return "The profile is kept in " + fullPath +
         ": make that folder writable, or name another file with FINNOWCAST_PROFILE=PATH.\n";
}

}  // namespace

ProgramOutcome runProgram(const std::string& profilePath) {
  std::vector<pc::Cell> userScreen;
  const int userCursor = textui::saveCursorPos();
  textui::hideCursor();
  textui::saveRect(0, 0, 24, 79, userScreen);

  textui::mouseStart(kMouseEvents);
  pc::machine().mouse.setTextPointer(0, 0x0000, 0x3EE8);

  drawMainFrame();

  ProfileFile profile(profilePath);
  places::readUserProfile(profile.profilePath());
  drawPrinterLine();
  openMainMenu();
  const bool created = profile.create();
  setTodayAsDate();
  drawStatusLines();
  std::optional<chart::GraphicsFailure> graphicsFailure;
  if (created) graphicsFailure = runMenuUntilQuit();

  textui::mouseStart(0);
  pc::machine().mouse.setMickeyRatio(8, 16);
  closeMainMenu();
  textui::restoreRect(0, 0, 24, 79, userScreen);
  textui::restoreCursorPos(userCursor);
  textui::normalCursor();

  ProgramOutcome outcome;
  // Checked before this run's own rename, which changes the file too.
  const bool changedMeanwhile = created && profile.changedOnDisk();
  const bool saved = created && profile.commit(places::userProfileText());
  if (graphicsFailure) {
    outcome.exitStatus = graphicsFailure->exitStatus;
    outcome.message = graphicsFailure->line;
  } else if (!created) {
    outcome.exitStatus = 1;
    outcome.message =
        "Sorry, couldn't create a file named \"USERPRO.FIL\"!\n" + whatToDo(profile.fullPath());
  } else if (!saved) {
    outcome.exitStatus = 1;
    outcome.message =
        "Sorry, couldn't write the file named \"USERPRO.FIL\"!\n" + whatToDo(profile.fullPath());
  } else if (changedMeanwhile) {
    outcome.message = "Another copy of finnowcast saved " + profile.fullPath() +
                      " while this one ran; this copy's settings replaced it.\n";
  }
  return outcome;
}

}  // namespace shell
