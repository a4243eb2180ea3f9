#pragma once
// The wiring of the graphics library's screen into the terminal session: the terminal shows
// the active framebuffer through the display's viewers. Used by the program and by the
// terminal probe of the tmux tests.

#include "term/session.h"

namespace app {

/// Session options whose host shows gfx::activeFramebuffer() with display::makeFrameView.
term::SessionOptions showingGraphicsScreen();

}  // namespace app
