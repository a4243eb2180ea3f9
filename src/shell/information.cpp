/*
 * Shows a fixed page of text in a window and holds it there until the user responds, with the
 * window opened, filled and closed inside one call.
 */
#include "shell/information.h"

#include <array>
#include <string_view>

#include "textui/input.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace shell {

namespace {

// One line a row of the window; the longest has 74 characters, inside its 76 columns.
constexpr std::array<std::string_view, 11> kInfoText = {
    "                   Welcome to Finnowcast\n",
    " program finds and graphically displays astronomic data needed to predict\n",
    " optimum wildlife activity times. Location, month and day can be changed.\n",
    "       See the accompanying READ.ME file for more operating details.\n",
    " Areas under the lower curve indicate predicted game activity. Higher is\n",
    " better. The predictions account for MOONRISE, SUNRISE, MOONSET,\n",
    " MOONPHASE, MOON_TRANSIT, EARTH-MOON_DISTANCE, SEASON, and SUNSET.\n",
    " The prediction curve is then mathematically smoothed. ESC, Enter, Arrows,\n",
    " Keys, and SpaceBar perform as expected. Typing a 'P', while viewing the\n",
    " graphics display, will format the display for the printer and send it to\n",
    " the selected output. A 'T' toggles the display. Each state has a version.\n",
};

}  // namespace

void showInformation() {
  textui::setColors(0x1F);
  // The 78 columns less one border column on each side leave the 76 that a text line must fit.
  const int w = textui::openWindow(1, 1, 23, 78, 1);
  // Each string carries its own newline, so the loop adds no line breaks.
  for (std::string_view line : kInfoText) textui::windowWrite(w, line);
  textui::windowFooter(w, "<<< Strike a key when ready to proceed >>>", 0);
  // The result is dropped because any key will do; the wait keeps the window from closing at once.
  textui::readKey(false);
  textui::closeWindow(w);
}

}  // namespace shell
