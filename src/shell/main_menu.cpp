#include "shell/main_menu.h"

#include <array>
#include <string>
#include <vector>

#include "chart/chart_entry.h"
#include "dates/date_dialog.h"
#include "pc/break_request.h"
#include "pc/machine.h"
#include "places/place_dialogs.h"
#include "print/printer_dialog.h"
#include "shell/information.h"
#include "shell/main_screen.h"
#include "textui/pick_list.h"
#include "textui/screen.h"

namespace shell {

namespace {

constexpr std::array<const char*, 8> kMainMenuItems = {
    "Pick a location for predictions",     "Set the date for the predictions",
    "Graphically display the predictions", "Search DataBase for a Specific name",
    "Add or Remove a Special selection",   "Assign a printer and output port",
    "Read information about this program", " Quit/Exit/End/Abort/Stop/Escape ",
};

enum Entry { kPlace, kDate, kChart, kSearch, kSpecial, kPrinter, kInformation, kQuit };

constexpr int kPauseAfterChartMs = 500;

struct MainMenu {
  std::vector<std::string> items;  // the working copy the menu is built from
  int menu = -1;
  int previousResult = kSearch;  // so that the first run opens on the chart entry
};

MainMenu& mainMenu() {
  static MainMenu s;
  return s;
}

void setMenuColors() {
  textui::menuColors(0x70, 0x6E, 0x4E);
}

// Back in text mode the PC shows an empty screen: the mode change cleared the text memory.
// The cursor is left where it was, since nothing but the cells is restored afterwards.
void blankTextScreen() {
  pc::machine().text.scrollUp(0, 0, 0, pc::kScreenRows - 1, pc::kScreenCols - 1, 0x07);
}

// The chart, and the way back from it whether it returned or was broken off: an empty screen
// for half a second, then the text screen as it was. Keys typed meanwhile stay in the keyboard
// buffer for the menu.
void runChartWithRecovery() {
  textui::saveScreen();
  try {
    chart::runChartEntry();
  } catch (const pc::ChartBreak&) {
    // Broken off with Ctrl+C: the chart's owners have closed graphics on the way out.
  }
  // The chart entry removes its break handling on every way out; make sure a later Ctrl+C
  // in the menu can never arrive as a chart break with nobody to catch it.
  pc::machine().chartBreakEnabled = false;
  blankTextScreen();
  pc::delayMs(kPauseAfterChartMs);
  textui::restoreScreen();
}

}  // namespace

int nextDefaultItem(int previousResult, int currentHighlight) {
  switch (previousResult) {
    case kPlace:
      return kDate;
    case kDate:
      return kChart;
    case kChart:
      return kPlace;
    case kSearch:
      return kChart;
    case kSpecial:
      return kPlace;
    case kPrinter:
      return kChart;
    default:
      return currentHighlight;
  }
}

void openMainMenu() {
  MainMenu& m = mainMenu();
  m.items.assign(kMainMenuItems.begin(), kMainMenuItems.end());
  m.previousResult = kSearch;
  setMenuColors();
  m.menu = textui::menuCreate(7, 18, "\xB9 Finnowcasts \xCC", m.items, 3);
}

void closeMainMenu() {
  MainMenu& m = mainMenu();
  textui::menuClose(m.menu);
  m.menu = -1;
}

int mainMenuNumber() {
  return mainMenu().menu;
}

void runMainMenu() {
  MainMenu& m = mainMenu();
  if (m.menu < 0) return;
  for (bool done = false; !done;) {
    textui::menuConfineMouse(10, 19, 7, m.items);
    const int highlight = nextDefaultItem(m.previousResult, textui::menuHighlighted(m.menu));
    const int result = textui::menuRun(m.menu, highlight < 0 ? kChart : highlight);
    m.previousResult = result;
    switch (result) {
      case textui::kMenuEscaped:
        done = true;
        break;
      case kPlace:
        places::selectPlace(drawStatusLines);
        break;
      case kDate:
        dates::selectDate(drawStatusLines);
        drawPrinterLine();
        break;
      case kChart:
        runChartWithRecovery();
        break;
      case kSearch:
        places::searchPlaceByName(drawStatusLines);
        setMenuColors();  // the search changes them
        break;
      case kSpecial:
        places::manageSpecialPlaces();
        setMenuColors();
        break;
      case kPrinter:
        print::choosePrinterAndPort();
        drawPrinterLine();
        break;
      case kInformation:
        showInformation();
        break;
      case kQuit:
        done = true;
        break;
      default:
        break;
    }
  }
}

}  // namespace shell
