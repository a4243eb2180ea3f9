/*
 * Composes the fixed texts of the main screen from the shared application and printer state and
 * paints them. The four text functions only read that state and return a string, so the drawing
 * functions can be called again after a selection changes. All four boxes pass through
 * drawStatusBox, which clears three full rows before it frames the new text. drawMainFrame clears
 * the whole screen, so it has to run before the boxes are drawn.
 */
#include "shell/main_screen.h"

#include <cstdio>

#include "dates/date_dialog.h"
#include "pc/clock.h"
#include "places/current_place.h"
#include "print/printer_models.h"
#include "print/printer_state.h"
#include "state/app_state.h"
#include "state/shown_place_name.h"
#include "textui/screen.h"

namespace shell {

namespace {

constexpr uint16_t kScreenAttr = 0x1E;
constexpr uint16_t kLabelAttr = 0x1F;
// The widest text whose frame still fits inside the outer frame (columns 1..78).
constexpr std::size_t kMaxBoxText = 76;

template <typename... Args>
std::string format(const char* fmt, Args... args) {
  // Longer results are cut at 255 characters, since snprintf bounds the write and adds the
  // terminator.
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

}  // namespace

std::string placeStatusText() {
  const state::AppState& s = state::appState();
  return format(" \x10 Predictions for %s on %s %d, %d \x11 ",
                state::shownPlaceName(s.placeName).c_str(),
                s.monthNames[static_cast<size_t>(s.month % 12)], s.day, s.year);
}

std::string areaStatusText() {
  return format(" %s, %s ", state::appState().areaName.c_str(), places::stateName());
}

std::string printerStatusText() {
  const print::PrinterState& p = print::printerState();
  // An index outside the model table falls back to the first model, which keeps the lookup below
  // in bounds.
  const int index =
      p.printerIndex >= 0 && p.printerIndex < print::kPrinterModelCount ? p.printerIndex : 0;
  std::string model;
  textui::trimText(print::kPrinterModelNames[static_cast<size_t>(index)], model);
  std::string text =
      format(" \x10 Printer output styled for %s \xAF %s \x11 ", model.c_str(), p.portName.c_str());
  if (text.size() > 77) text.resize(77);  // the line's 78-byte buffer
  return text;
}

std::string locationStatusText() {
  const state::AppState& s = state::appState();
  // Both coordinates are stored as degrees * 100 + minutes, so 4438 splits into 44 degrees and 38
  // minutes.
  return format(" Located %d\xF8%02d' N, %d\xF8%02d' W; Time Zone %d ", s.latitude / 100,
                s.latitude % 100, s.longitude / 100, s.longitude % 100, s.timeZone);
}

void drawStatusBox(std::string_view text, int row) {
  if (text.size() > kMaxBoxText) text = text.substr(0, kMaxBoxText);
  const int length = static_cast<int>(text.size());
  // Blanking columns 1 to 78 removes a wider box left by an earlier text and spares the outer
  // frame at columns 0 and 79.
  for (int r = row - 1; r <= row + 1; ++r) {
    textui::gotoRowCol(r, 1);
    textui::putCells(' ', kScreenAttr, 78);
  }
  textui::setColors(kScreenAttr);
  // Ten characters start at column 35 and end at 44, with the frame at 34 and 45. For eleven, both
  // halves round down and the frame still fits: text 34 to 44, frame 33 and 45.
  const int start = (80 - length) / 2;
  textui::drawBox(row - 1, start - 1, row + 1, (length + 80) / 2, 2);
  textui::gotoRowCol(row, start);
  textui::putText(text, state::appState().accentAttr);
}

void drawStatusLines() {
  drawStatusBox(placeStatusText(), 2);
  drawStatusBox(areaStatusText(), 5);
  drawStatusBox(locationStatusText(), 22);
  textui::gotoRowCol(22, 2);
  textui::putText("Version:", kScreenAttr);
  textui::gotoRowCol(22, 70);
  textui::putText("Release:", kScreenAttr);
  textui::gotoRowCol(23, 2);
  textui::putText(places::stateName(), kLabelAttr);
  textui::gotoRowCol(23, 72);
  textui::putText("'H'", kLabelAttr);
}

void drawPrinterLine() {
  drawStatusBox(printerStatusText(), 19);
}

void drawMainFrame() {
  textui::setColors(kScreenAttr);
  textui::clearScreen(kScreenAttr);
  textui::drawBox(0, 0, 24, 79, 3);
}

void setTodayAsDate() {
  const std::tm now = pc::localTime(pc::clockNow());
  state::AppState& s = state::appState();
  s.month = static_cast<int16_t>(now.tm_mon);
  s.day = static_cast<int16_t>(now.tm_mday);
  // Runs last because the first weekday depends on the month just stored.
  dates::computeFirstWeekday();
}

}  // namespace shell
