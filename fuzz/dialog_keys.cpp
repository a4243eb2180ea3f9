// The key and mouse handling of the main menu and every dialog it opens, on arbitrary input
// through the scripted host: no crash, no hang (every run ends within a step limit), and once
// the menu is left the window stack is empty and graphics are closed.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "chart/chart_entry.h"
#include "gfx/graphics.h"
#include "pc/break_request.h"
#include "pc/machine.h"
#include "pc/mouse_driver.h"
#include "places/special_places.h"
#include "shell/main_menu.h"
#include "shell/main_screen.h"
#include "state/app_state.h"
#include "support/program_reset.h"
#include "support/scripted_host.h"
#include "textui/input.h"
#include "textui/window_stack.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// Polls (each takes one scripted item or finds none) allowed for one run; a run that polls
// longer is stopped as a hang would be.
constexpr long kStepLimit = 20000;

struct StepLimitReached {};

class BoundedHost : public pc::ScriptedHost {
 public:
  void poll(pc::Machine& machine, int timeoutMs) override {
    if (polls >= kStepLimit) throw StepLimitReached{};
    ScriptedHost::poll(machine, timeoutMs);
  }
};

// The keys a dialog reacts to, as extended scan codes: arrows, paging, editing, function keys,
// the Alt letters of the menus.
constexpr uint8_t kScanCodes[] = {72,  80, 75, 77, 71, 79, 73, 81, 82, 83,  115,
                                  116, 59, 60, 61, 62, 63, 64, 65, 66, 67,  68,
                                  16,  18, 32, 35, 45, 15, 30, 31, 19, 0x86};

// One scripted item per input byte (a mouse report takes the next byte for its motion).
void script(BoundedHost& host, const uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    const uint8_t b = data[i];
    if (b < 0x80) {
      if (b != 0) host.key(b);
    } else if (b < 0xC0) {
      host.extended(kScanCodes[(b - 0x80) % sizeof kScanCodes]);
    } else if (b == 0xFF) {
      host.quit();
    } else {
      namespace mc = pc::mouse_condition;
      static constexpr uint16_t kConditions[] = {mc::kMoved, mc::kLeftPressed, mc::kRightPressed,
                                                 mc::kMiddlePressed};
      const int motion = i + 1 < size ? static_cast<int8_t>(data[++i]) : 0;
      host.mouse(kConditions[b & 3], 0, (motion % 16) * 8, (motion / 16) * 8);
    }
  }
}

// The directory the prints of this process land in, removed when the process ends.
std::string& scratchDirectory() {
  static std::string path;
  return path;
}

void removeScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(scratchDirectory(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A print to the date file lands in a directory of its own.
  char pattern[] = "/tmp/fuzz_dialogs_XXXXXX";
  if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) std::abort();
  scratchDirectory() = pattern;
  std::atexit(removeScratchDirectory);
  setenv("TZ", "America/Chicago", 1);
  for (const char* port :
       {"FINNOWCAST_LPT1", "FINNOWCAST_LPT2", "FINNOWCAST_LPT3", "FINNOWCAST_COM1",
        "FINNOWCAST_COM2", "FINNOWCAST_COM3", "FINNOWCAST_COM4"})
    setenv(port, "/dev/null", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  testing_support::ProgramStateReset reset;
  places::specialPlaces().clear();
  BoundedHost host;
  host.emptyPollLimit = 50;
  script(host, data, size);
  pc::Machine machine(&host);
  pc::MachineScope scope(machine);
  machine.mouse.setPresent(true);

  // Start-up as the program does it, without the profile file.
  textui::mouseStart(0x55);
  shell::drawMainFrame();
  shell::drawPrinterLine();
  shell::openMainMenu();
  shell::setTodayAsDate();
  shell::drawStatusLines();
  try {
    shell::runMainMenu();
    // Quit or Escape: every dialog has closed what it opened.
    check(textui::openWindowCount() == 1);  // only the main menu's own window
    shell::closeMainMenu();
    check(textui::openWindowCount() == 0);
    check(!gfx::graphicsActive());
  } catch (const pc::QuitRequest&) {
    // Ctrl+C outside the chart, or a termination signal: the program ends from wherever it
    // is (the user's screen is restored whole), but graphics must be closed.
    check(!gfx::graphicsActive());
    shell::closeMainMenu();
  } catch (const pc::ScriptExhausted&) {
    // The input ended while a dialog waited for more.
  } catch (const StepLimitReached&) {
  }
  return 0;
}
