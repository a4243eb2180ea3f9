/*
 * Writes the chart's short texts into a status band and a top right corner box, and mirrors them
 * as one terminal caption. Each change draws on the picture, records the new text or flag in
 * ChartState and then calls updateCaption, which rebuilds the caption from that state alone. The
 * state must therefore be stored before the caption is updated.
 */
#include "chart/chart_status.h"

#include <string>

#include "chart/chart_entry.h"
#include "chart/chart_layout.h"
#include "gfx/graphics.h"
#include "pc/machine.h"

namespace chart {

namespace {

constexpr int kLightRed = 12;
constexpr int kWhite = 15;

// The box the Working word and the cursor read-out share.
void clearCornerBox(const ChartState& state) {
  // With maxX 639 the box spans columns 573 to 637; their middle, 605, is the maxX - 34 on which
  // writeCorner centres its text.
  clearBox(state.maxX - 66, 18, state.maxX - 2, 25);
}

void writeCorner(const ChartState& state, std::string_view text) {
  gfx::setColor(kWhite);
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::outTextXY(state.maxX - 34, 18, text);
}

}  // namespace

void setTextStyleChecked(int font, int direction, int size) {
  gfx::graphResult();  // a result left by an earlier call is not this call's
  gfx::setTextStyle(font, direction, size);
  const int result = gfx::graphResult();
  if (result != gfx::kOk) throw GraphicsFailure::forCode(result);
}

void setUserScaledStyle(int font, int multX, int divX, int multY, int divY) {
  // The font is selected and checked first, so a refused font throws before the scale factors are
  // touched.
  setTextStyleChecked(font, gfx::kHorizontal, 0);
  gfx::setUserCharSize(multX, divX, multY, divY);
}

void selectTextFont(int layoutClass) {
  if (layoutClass == 0)
    setUserScaledStyle(gfx::kSmallFont, 1, 1, 3, 4);
  else
    setTextStyleChecked(gfx::kBitmapFont, gfx::kHorizontal, 1);
}

void clearBox(int left, int top, int right, int bottom) {
  gfx::setFillStyle(gfx::kEmptyFill, 0);
  gfx::bar(left, top, right, bottom);
}

void showStatus(ChartState& state, int layoutClass, std::string_view text) {
  pc::checkBreak();
  const ChartLayout& layout = chartLayout(layoutClass);
  clearBox(1, layout.statusTop, state.maxX - 1, layout.statusBottom);
  if (!text.empty()) {
    // Only the colour is put back afterwards; the fill style and the centred, top-aligned
    // justification stay as set here.
    const int previous = gfx::color();
    gfx::setColor(kLightRed);
    gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
    gfx::outTextXY(state.maxX / 2, layout.statusTop, text);
    gfx::setColor(previous);
  }
  state.statusText = std::string(text);
  updateCaption(state);
}

void toggleWorking(ChartState& state) {
  pc::checkBreak();
  const int previous = gfx::color();
  if (state.workingShown) {
    clearCornerBox(state);
  } else {
    writeCorner(state, "Working");
  }
  gfx::setColor(previous);
  state.workingShown = !state.workingShown;
  updateCaption(state);
}

void showReadout(ChartState& state, std::string_view text) {
  clearCornerBox(state);
  if (!text.empty()) writeCorner(state, text);
  state.readoutText = std::string(text);
  updateCaption(state);
}

void updateCaption(const ChartState& state) {
  std::string caption = state.statusText;
  auto append = [&caption](std::string_view part) {
    if (part.empty()) return;
    // The gap goes only between two non-empty parts: status "A" and read-out "B" give "A   B",
    // while "B" alone gets no leading blanks.
    if (!caption.empty()) caption += "   ";
    caption += part;
  };
  if (state.workingShown) append("Working");
  append(state.readoutText);
  pc::machine().graphicsCaption = caption;
}

}  // namespace chart
