/*
 * Makes a blank screen in the adapter's mode, one byte per pixel whatever the number of planes:
 * VGA takes 640 * 480 = 307200 bytes, all colour 0.
 */
#include "gfx/framebuffer.h"

namespace gfx {

Framebuffer Framebuffer::forAdapter(Adapter adapter) {
  Framebuffer fb;
  fb.width = 640;
  switch (adapter) {
    case Adapter::Vga:
      fb.height = 480, fb.colors = 16, fb.biosMode = 18, fb.planes = 4;
      break;
    case Adapter::Ega:
      fb.height = 350, fb.colors = 16, fb.biosMode = 16, fb.planes = 4;
      break;
    case Adapter::Cga:
      fb.height = 200, fb.colors = 2, fb.biosMode = 6, fb.planes = 1;
      break;
  }
  fb.pixels.assign(static_cast<std::size_t>(fb.width * fb.height), 0);
  return fb;
}

}  // namespace gfx
