#include "display/frame_view.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "display/kitty.h"
#include "display/resample.h"
#include "display/sixel.h"
#include "display/text_cells.h"

namespace display {

namespace {

constexpr int kDefaultCellWidth = 8;
constexpr int kDefaultCellHeight = 16;

struct Cells {
  int width;
  int height;
};

Cells cellSize(const TerminalSize& size) {
  return {size.cellWidth > 0 ? size.cellWidth : kDefaultCellWidth,
          size.cellHeight > 0 ? size.cellHeight : kDefaultCellHeight};
}

// The image in pixels: 4:3, inside every row but the last.
PictureSize imageSize(const TerminalSize& size) {
  const Cells cell = cellSize(size);
  return fitFourByThree(std::max(size.cols, 1) * cell.width,
                        std::max(size.rows - 1, 1) * cell.height);
}

class KittyView : public FrameView {
 public:
  std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                   std::string_view) override {
    const Cells cell = cellSize(size);
    const PictureSize image = imageSize(size);
    const int cols = std::max(1, image.width / cell.width);
    const int rows = std::max(1, image.height / cell.height);
    return "\x1b[H" + kittyImage(fb, cols, rows);
  }
  std::string hide() override { return kittyDelete() + "\x1b[0m\x1b[2J"; }
  double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const override {
    const int cols = std::max(1, imageSize(size).width / cellSize(size).width);
    return static_cast<double>(fb.width) / cols;
  }
};

// A sixel image is sent at the size it is shown, so it must stay within the terminal's
// graphics limit (a larger one is dropped whole by xterm). A kitty image is sent at the
// screen's own 640 pixels across and scaled by the terminal.
PictureSize sixelSize(const TerminalSize& size) {
  const Cells cell = cellSize(size);
  return fitFourByThree(std::min(std::max(size.cols, 1) * cell.width, size.maxImageWidth),
                        std::min(std::max(size.rows - 1, 1) * cell.height, size.maxImageHeight));
}

class SixelView : public FrameView {
 public:
  std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                   std::string_view) override {
    const PictureSize image = sixelSize(size);
    return "\x1b[H" + sixelImage(fb, image.width, image.height);
  }
  std::string hide() override { return "\x1b[0m\x1b[2J"; }
  double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const override {
    return static_cast<double>(fb.width) * cellSize(size).width / sixelSize(size).width;
  }
};

class TextCellView : public FrameView {
 public:
  std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                   std::string_view) override {
    CellGrid next = textCellChart(fb, std::max(size.cols, 1), std::max(size.rows, 1));
    std::string out = renderCellGrid(shown_ ? &*shown_ : nullptr, next, size.colors);
    shown_ = std::move(next);
    return out;
  }
  std::string hide() override {
    shown_.reset();
    return "\x1b[0m\x1b[2J";
  }
  void invalidate() override { shown_.reset(); }
  double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const override {
    return static_cast<double>(fb.width) / std::max(size.cols, 1);
  }

 private:
  std::optional<CellGrid> shown_;
};

}  // namespace

std::unique_ptr<FrameView> makeFrameView(Protocol protocol) {
  switch (protocol) {
    case Protocol::Kitty:
      return std::make_unique<KittyView>();
    case Protocol::Sixel:
      return std::make_unique<SixelView>();
    case Protocol::Text:
      break;
  }
  return std::make_unique<TextCellView>();
}

std::optional<Protocol> protocolFromName(std::string_view name) {
  std::string n(name);
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "kitty") return Protocol::Kitty;
  if (n == "sixel") return Protocol::Sixel;
  if (n == "text" || n == "blocks") return Protocol::Text;
  return std::nullopt;
}

}  // namespace display
