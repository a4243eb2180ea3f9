#pragma once
// Showing the graphics screen on a terminal while graphics mode is on.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "display/output_charset.h"
#include "display/terminal_colors.h"
#include "gfx/framebuffer.h"

namespace display {

// Text: the chart in text cells, for terminals without an image protocol.
enum class Protocol { Kitty, Sixel, Text };

// What a picture may use of the terminal: its size, and what it can show.
struct TerminalSize {
  int cols = 80;
  int rows = 25;
  // Pixel size of one cell when the terminal reports it (0 when unknown).
  int cellWidth = 0;
  int cellHeight = 0;
  TerminalColors colors{};
  // How characters are written when the locale is not UTF-8; null: UTF-8.
  const OutputCharset* charset = nullptr;
  // The largest image the terminal accepts, in pixels (its graphics limit).
  int maxImageWidth = 1000;
  int maxImageHeight = 1000;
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
  // The terminal's contents are unknown (cleared, resized): the next show() draws everything.
  virtual void invalidate() {}
  // Image pixels one terminal cell spans horizontally at the current scale (mouse motion).
  virtual double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const = 0;
};

/// The smallest window, in pixels, whose picture of the chart can be read: a smaller one (xterm's
/// 80x24 cells of 6x13 pixels give 480x312) gets the text-cell chart instead.
inline constexpr int kMinimumPictureWidth = 640;
inline constexpr int kMinimumPictureHeight = 400;

/// Whether a window of this size shows the chart as a picture: at least kMinimumPictureWidth x
/// kMinimumPictureHeight pixels, or a terminal that does not report its pixels.
bool pictureReadable(const TerminalSize& size);

// Kitty and sixel show the screen as one image of the 4:3 shape a monitor gives every mode, as
// large as fits above the bottom row (so the image never scrolls the terminal) and within the
// terminal's graphics limit, assuming cells of 8 x 16 pixels when the terminal does not report
// their size; in a window too small for the picture to be read (pictureReadable), and from any
// resize that makes it so, they show the text-cell chart. Text fills the whole terminal with
// the text-cell chart (text_cells.h).
std::unique_ptr<FrameView> makeFrameView(Protocol protocol);

// The FINNOWCAST_GRAPHICS override values "kitty", "sixel" and "text" (or "blocks", its older
// name), any case; nothing for any other text.
std::optional<Protocol> protocolFromName(std::string_view name);

}  // namespace display
