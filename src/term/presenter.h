#pragma once
// Drawing the emulated PC's text screen on a terminal: only the cells that changed, with the
// PC's colours, code page 437 characters and the hardware cursor.

#include <optional>
#include <string>

#include "display/output_charset.h"
#include "display/terminal_colors.h"
#include "pc/text_memory.h"

namespace term {

// What the terminal shows of the text screen.
struct ScreenImage {
  pc::TextMemory::Cells cells{};
  int cursorRow = 0;
  int cursorCol = 0;
  pc::CursorShape shape{};
  bool cursorVisible = true;
  int videoMode = 3;
  int focusTop = -1, focusBottom = -1;  // the window on top (TextMemory::setFocusRows)

  static ScreenImage of(const pc::TextMemory& text);
  friend bool operator==(const ScreenImage&, const ScreenImage&) = default;
};

struct RenderOptions {
  // The exact VGA palette, its nearest 256-palette entries, the 16 ANSI colours or none, and
  // the terminal's own palette.
  display::TerminalColors colors;
  // How characters are written when the locale is not UTF-8; null: UTF-8.
  const display::OutputCharset* charset = nullptr;
  // The terminal's size in cells. With fewer than 25 rows the screen is shown through a view
  // of the rows there are (see viewTop()); below 80 x kMinimumRows only a request to enlarge
  // the terminal is drawn.
  int termCols = pc::kScreenCols;
  int termRows = pc::kScreenRows;
};

// The SGR sequence for a PC attribute byte: foreground bits 0..3, background 4..6, blink 7.
// Video mode 7 reads the attribute as a monochrome adapter does (underline, bright, reverse,
// invisible). A foreground the terminal would show under 4.5:1 on its background is replaced
// (display::appendTextForeground); without colour (Monochrome) every mode is read so.
std::string sgrForAttribute(uint8_t attr, const display::TerminalColors& colors, int videoMode = 3);

/// The fewest terminal rows the text screen is shown on: below them only a request to enlarge
/// the terminal is drawn.
inline constexpr int kMinimumRows = 20;

/// The first screen row a terminal of `rows` rows (kMinimumRows..25) shows: 0, hiding the
/// bottom rows (on the main screen its frame and status lines), unless the window on top
/// reaches below the view; then as far down as its bottom needs, but never past its own top
/// line. The hardware cursor, when shown, is always in sight.
int viewTop(const ScreenImage& image, int rows = pc::kScreenRows - 1);
/// The `rows` rows from `top` on, moved to the top, with each hidden edge marked by an arrow in
/// the last column of the row next to it; the cursor moves with the rows.
ScreenImage viewOf(const ScreenImage& image, int top, int rows = pc::kScreenRows - 1);

// The bytes that turn a terminal showing `previous` into one showing `next`; with no previous
// image (unknown contents) the whole screen is cleared and drawn. Nothing changed: empty. Rows
// beyond options.termRows are not drawn.
std::string renderFrame(const ScreenImage* previous, const ScreenImage& next,
                        const RenderOptions& options);

// The line asking for a larger terminal, drawn alone on a cleared screen.
std::string renderEnlargeRequest(const RenderOptions& options);

// Remembers what the terminal shows between frames.
class Presenter {
 public:
  // The bytes for the next frame of `text` (empty when nothing changed).
  std::string update(const pc::TextMemory& text, const RenderOptions& options);
  // The terminal's contents are unknown (resize, resume, after graphics): redraw everything.
  void invalidate() {
    shown_.reset();
    requestShown_ = false;
  }

 private:
  std::optional<ScreenImage> shown_;
  int shownTop_ = -1;  // the view's first row, -1 for the whole screen
  bool requestShown_ = false;
  int requestCols_ = 0, requestRows_ = 0;
};

}  // namespace term
