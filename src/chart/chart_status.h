#pragma once
// The chart's status line, its "Working" indicator and its guarded text-style changes.

#include <string_view>

#include "chart/chart_state.h"

namespace chart {

// Sets a text style; a style the graphics library refuses ends the program with the graphics
// error line (GraphicsFailure).
void setTextStyleChecked(int font, int direction, int size);
void setUserScaledStyle(int font, int multX, int divX, int multY, int divY);

// The text font of the layout class: the small font at 1/1 x 3/4 on 200-line screens, else the
// bitmap font at size 1.
void selectTextFont(int layoutClass);

// A filled bar in the background colour.
void clearBox(int left, int top, int right, int bottom);

// Polls for a break request, clears the status band and writes text centred in light red
// (an empty text only clears).
void showStatus(ChartState& state, int layoutClass, std::string_view text);

// Shows or hides "Working" at the top right; polls for a break request first.
void toggleWorking(ChartState& state);

// The cursor read-out at the top right (empty: cleared).
void showReadout(ChartState& state, std::string_view text);

// Puts the status, the Working word and the read-out into the terminal's caption line.
void updateCaption(const ChartState& state);

}  // namespace chart
