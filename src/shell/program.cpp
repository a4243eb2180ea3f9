#include "shell/program.h"

#include <vector>

#include "pc/break_request.h"
#include "pc/machine.h"
#include "places/user_profile.h"
#include "shell/app_state.h"
#include "shell/main_menu.h"
#include "shell/main_screen.h"
#include "shell/profile_file.h"
#include "textui/input.h"
#include "textui/screen.h"

namespace shell {

namespace {

constexpr uint16_t kMouseEvents = 0x55;  // moved, left, right and middle pressed

void runMenuUntilQuit() {
  try {
    runMainMenu();
  } catch (const pc::QuitRequest&) {
    // Ctrl+C or a termination signal: leave as after Quit, so the profile is saved.
  }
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
  AppState& state = appState();
  if (isLeapYear(FORECAST_YEAR)) state.daysInMonth[1] = 29;

  ProfileFile profile(directory);
  places::readUserProfile(profile.profilePath());
  drawPrinterLine();
  openMainMenu();
  const bool created = profile.create();
  setTodayAsDate();
  drawStatusLines();
  if (created) runMenuUntilQuit();

  textui::mouseStart(0);
  pc::machine().mouse.setMickeyRatio(8, 16);
  closeMainMenu();
  textui::restoreRect(0, 0, 24, 79, userScreen);
  textui::restoreCursorPos(userCursor);
  textui::normalCursor();

  ProgramOutcome outcome;
  if (!created) {
    outcome.exitStatus = 1;
    outcome.message = "Sorry, couldn't create a file named \"USERPRO.FIL\"!\n";
  } else if (!profile.commit(places::userProfileText())) {
    outcome.exitStatus = 1;
    outcome.message = "Sorry, couldn't write the file named \"USERPRO.FIL\"!\n";
  }
  return outcome;
}

}  // namespace shell
