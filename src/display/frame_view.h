#pragma once
// Showing the graphics screen on a terminal while graphics mode is on.

#include <memory>
#include <string>
#include <string_view>

#include "gfx/framebuffer.h"

namespace display {

enum class Protocol { Kitty, Sixel, Blocks };

struct TerminalSize {
  int cols = 80;
  int rows = 25;
  // Pixel size of one cell when the terminal reports it (0 when unknown).
  int cellWidth = 0;
  int cellHeight = 0;
};

class FrameView {
 public:
  virtual ~FrameView() = default;
  // The bytes that show fb, scaled to fit the terminal, starting at the top left cell.
  // bottomText (the chart's status line and cursor read-out) is written as terminal text on
  // the bottom row where the picture is too coarse to read it.
  virtual std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                           std::string_view bottomText) = 0;
  // The bytes that remove the picture when graphics mode ends.
  virtual std::string hide() = 0;
  // Image pixels one terminal cell spans horizontally at the current scale (mouse motion).
  virtual double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const = 0;
};

std::unique_ptr<FrameView> makeFrameView(Protocol protocol);

}  // namespace display
