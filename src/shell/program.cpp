#include "shell/program.h"

#include <optional>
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

}  // namespace

ProgramOutcome runProgram(const std::string& directory) {
  std::vector<pc::Cell> userScreen;
  const int userCursor = textui::saveCursorPos();
  textui::hideCursor();
  textui::saveRect(0, 0, 24, 79, userScreen);

  textui::mouseStart(kMouseEvents);
  pc::machine().mouse.setTextPointer(0, 0x0000, 0x3EE8);

  drawMainFrame();

  ProfileFile profile(directory);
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
  const bool saved = created && profile.commit(places::userProfileText());
  if (graphicsFailure) {
    outcome.exitStatus = graphicsFailure->exitStatus;
    outcome.message = graphicsFailure->line;
  } else if (!created) {
    outcome.exitStatus = 1;
    outcome.message = "Sorry, couldn't create a file named \"USERPRO.FIL\"!\n";
  } else if (!saved) {
    outcome.exitStatus = 1;
    outcome.message = "Sorry, couldn't write the file named \"USERPRO.FIL\"!\n";
  }
  return outcome;
}

}  // namespace shell
