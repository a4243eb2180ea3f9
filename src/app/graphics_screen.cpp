/*
 * Builds session options from two callbacks; the framebuffer is asked for at each call, not
 * captured once.
 */
#include "app/graphics_screen.h"

#include "display/frame_view.h"
#include "gfx/graphics.h"

namespace app {

term::SessionOptions showingGraphicsScreen() {
  term::SessionOptions options;
  options.framebuffer = [] { return gfx::activeFramebuffer(); };
  options.makeView = [](display::Protocol p) { return display::makeFrameView(p); };
  return options;
}

}  // namespace app
