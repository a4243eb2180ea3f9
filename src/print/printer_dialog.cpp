#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "print/printer_dialog.h"
#include "print/printer_models.h"
#include "print/printer_state.h"
#include "state/app_state.h"
#include "textui/pick_list.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace print {

namespace {

constexpr int kNamesPerPage = 22;
constexpr int kLastPage = (kPrinterModelCount - 1) / kNamesPerPage;  // 5
// The menu colours of the main menu, under which this dialog opens.
constexpr uint16_t kItemAttr = 0x70, kFrameAttr = 0x6E, kHighlightAttr = 0x4E;
constexpr textui::FrameStyle kListFrame = 1;

struct ModelDialog {
  int page = 0;
  bool done = false;
};

std::string dateFileName() {
  const state::AppState& s = state::appState();
  char name[16];
  std::snprintf(name, sizeof name, "F%02d%02d.DAT", (s.month + 1) % 100, s.day % 100);
  return name;
}

// The port list for one model: the item number + 1 of the choice, 0 after Escape.
int choosePortFor(int model) {
  std::vector<std::string> items = {"LPT1", "LPT2", "LPT3", "-", "COM1",
                                    "COM2", "COM3", "COM4", "-", dateFileName()};
  const std::vector<std::string> texts = items;  // the list may change its copy
  const int menu = textui::menuCreate(4, 23,
                                      "\xB4"
                                      "Connect to\xC3",
                                      items, kListFrame);
  if (menu < 0) return 0;
  textui::windowFooter(textui::menuWindow(menu),
                       "\xB4"
                       "ESC Aborts\xC3",
                       0);
  const int choice = textui::menuRun(menu, 0);
  if (choice >= 0) {
    PrinterState& state = printerState();
    state.printerIndex = static_cast<int>(model);
    state.portName = texts[static_cast<std::size_t>(choice)];
  }
  textui::menuClose(menu);
  return choice + 1;
}

// Redraws a list item in the item colour, as it is shown while another page is in front.
void unhighlight(int menu, int item) {
  textui::windowGoto(textui::menuWindow(menu), item, 0);
  textui::putText(textui::menuItemText(menu, item), kItemAttr);
}

// One page of the model list, each page nine columns to the right of the one before. Right
// opens the next page on top of this one; Left goes back to the page below, whose window is
// still shown; Escape anywhere ends the whole dialog.
void runModelPage(ModelDialog& dialog) {
  const int page = dialog.page;
  const int first = page * kNamesPerPage;
  const int count = std::min(kNamesPerPage, kPrinterModelCount - first);
  std::vector<std::string> items(kPrinterModelNames.begin() + first,
                                 kPrinterModelNames.begin() + first + count);
  const int col = 9 * page;
  const int menu =
      textui::menuCreate(0, col, "\xB4 'Enter' Keeps 'ESC' Exits \xC3", items, kListFrame);
  if (menu < 0) return;
  textui::windowFooter(textui::menuWindow(menu), "   More   ", 0);
  textui::drawPagingArrows(col + 11, count + 1, page == 0 ? 0 : page == kLastPage ? 2 : 1);
  int highlighted = 0;
  while (!dialog.done) {
    textui::menuConfineMouse(0, col, count, items);
    const int result = textui::menuRun(menu, textui::menuPagingStart(highlighted));
    int row = 0, cursorCol = 0;
    textui::getCursorPos(row, cursorCol);
    highlighted = std::clamp(row - 1, 0, count - 1);  // the list's first item is on row 1
    if (result == textui::kMenuEscaped) {
      dialog.done = true;
    } else if (result == textui::kMenuRight) {
      if (page < kLastPage) {
        unhighlight(menu, highlighted);
        dialog.page = page + 1;
        runModelPage(dialog);
      }
    } else if (result == textui::kMenuLeft) {
      if (page > 0) {
        dialog.page = page - 1;
        break;
      }
    } else if (result >= 0) {
      if (choosePortFor(first + result) > 0) dialog.done = true;
    }
  }
  textui::menuClose(menu);
}

}  // namespace

void choosePrinterAndPort() {
  textui::menuColors(kItemAttr, kFrameAttr, kHighlightAttr);
  ModelDialog dialog;
  runModelPage(dialog);
}

}  // namespace print
