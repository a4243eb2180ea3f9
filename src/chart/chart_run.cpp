/*
 * Runs the interactive chart: it draws, then polls mouse and keyboard to move a vertical time line
 * until the user prints, redraws or leaves. runChart hands each finished drawing to runKeyLoop,
 * where true asks for another round and false ends the chart. The cursor borrows the state,
 * drawing and layout by reference, so they must outlive the loop. Printing stays inside the loop,
 * but giving up on the printer ends the chart too.
 */
#include "chart/chart_run.h"

#include <string_view>

#include "chart/chart_layout.h"
#include "chart/chart_status.h"
#include "gfx/graphics.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "print/print_chart.h"
#include "textui/input.h"

namespace chart {

namespace {

constexpr int kWhite = 15;

class Cursor {
 public:
  Cursor(ChartState& state, const ChartDrawing& drawing)
      : state_(state), drawing_(drawing), layout_(chartLayout(drawing.layoutClass)) {
    // The line must be on the screen before the first move(), which begins by drawing at the old
    // column to erase it.
    drawLine();
  }

  int column() const { return column_; }

  void move(int d) {
    drawLine();  // exclusive-or: erases the old line
    column_ += d;
    drawLine();
    std::string_view readout;
    // Column 1 reads entry 0 and column 637 entry 636. The mouse passes its motion unlimited, so
    // column_ can lie outside this range, and then the read-out is empty.
    if (column_ >= 1 && column_ <= 637)
      readout = drawing_.columnTimes[static_cast<std::size_t>(column_ - 1)].data();
    showReadout(state_, readout);
  }

 private:
  void drawLine() const {
    gfx::setColor(kWhite);
    gfx::setWriteMode(gfx::kXorWrite);
    gfx::line(column_, layout_.baselineY, column_, layout_.headerRuleY);
  }

  ChartState& state_;
  const ChartDrawing& drawing_;
  const ChartLayout& layout_;
  int column_ = model::kLastColumn;
};

// Reads the byte after a 0: the scan code of an extended key.
int readKeyCode(bool& extended) {
  int c = pc::readChar();
  extended = c == 0;
  if (extended) c = pc::readChar();
  return c;
}

// Flashes the printer's problem in the status line until it is ready or the user gives up.
// True when the chart was printed, false to leave the chart.
bool printWithRetries(ChartState& state, int cls) {
  for (;;) {
    const std::string problem = print::printerStatusMessage();
    if (problem.empty()) {
      if (const gfx::Framebuffer* screen = gfx::activeFramebuffer())
        print::printCurrentScreen(*screen);
      return true;
    }
    for (int i = 0; i < 5; ++i) {
      showStatus(state, cls, " ");
      pc::delayMs(200);
      showStatus(state, cls, problem);
      pc::delayMs(500);
    }
    showStatus(state, cls, "Please correct and try again.");
    pc::delayMs(2000);
    showStatus(state, cls, "");
    bool extended = false;
    const int key = readKeyCode(extended);
    // The extended test matters: the Down arrow's scan code, 0x50, equals 'P' and would otherwise
    // count as a retry.
    if (extended || (key != 'P' && key != 'p')) return false;
  }
}

// Clears the redraw flag however the chart is left, a break request included.
struct LeaveGuard {
  ChartState& state;
  ~LeaveGuard() { state.redrawOnly = false; }
};

}  // namespace

bool runKeyLoop(ChartState& state, const ChartDrawing& drawing) {
  Cursor cursor(state, drawing);
  state.readoutText.clear();  // no read-out at column 638
  updateCaption(state);
  for (;;) {
    const uint16_t condition = textui::mouseEvent().condition;
    if (condition == 1) {
      int horizontal = 0, vertical = 0;
      pc::machine().mouse.readMotionCounters(horizontal, vertical);
      // Marks the motion as handled; left at 1, it would be taken again on each turn and the
      // keyboard would never be reached.
      textui::mouseEvent().condition = 0;
      if (horizontal != 0) cursor.move(horizontal);
      continue;
    }
    if (condition >= 2) return false;
    if (!pc::keyWaiting()) continue;
    bool extended = false;
    const int key = readKeyCode(extended);
    if (extended) {
      const int c = cursor.column();
      if (key == pc::scan::kLeft) {
        if (c > 1) cursor.move(-1);
      } else if (key == pc::scan::kRight) {
        if (c < 638) cursor.move(1);
      } else if (key == pc::scan::kCtrlLeft) {
        // A step of ten is taken whole or not at all: from column 12 it reaches 2, at 11 nothing
        // moves. On the right, 627 reaches 637 and 628 stays.
        if (c > 11) cursor.move(-10);
      } else if (key == pc::scan::kCtrlRight) {
        if (c < 628) cursor.move(10);
      } else {
        return false;
      }
    } else if (key == 'P' || key == 'p') {
      if (!printWithRetries(state, drawing.layoutClass)) return false;
    } else if (key == 'T' || key == 't') {
      return true;
    } else {
      return false;
    }
  }
}

void runChart(ChartState& state, const ChartRequest& request) {
  LeaveGuard guard{state};
  for (;;) {
    const ChartDrawing drawing = computeAndDrawChart(state, request);
    if (!runKeyLoop(state, drawing)) return;
    state.speciesPanelHidden ^= 1;
    gfx::clearDevice();
    state.redrawOnly = true;
    // The cursor leaves exclusive-or mode on, in which overlapping strokes of the next drawing
    // would cancel each other.
    gfx::setWriteMode(gfx::kCopyWrite);
  }
}

}  // namespace chart
