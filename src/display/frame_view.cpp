#include "display/frame_view.h"

#include <algorithm>
#include <cctype>

#include "display/blocks.h"
#include "display/kitty.h"
#include "display/resample.h"
#include "display/sixel.h"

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

class SixelView : public FrameView {
 public:
  std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                   std::string_view) override {
    const PictureSize image = imageSize(size);
    return "\x1b[H" + sixelImage(fb, image.width, image.height);
  }
  std::string hide() override { return "\x1b[0m\x1b[2J"; }
  double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const override {
    return static_cast<double>(fb.width) * cellSize(size).width / imageSize(size).width;
  }
};

class BlocksView : public FrameView {
 public:
  std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                   std::string_view bottomText) override {
    const int rows = std::max(size.rows, 1);
    return blockPicture(fb, std::max(size.cols, 1), rows - 1, rows, bottomText);
  }
  std::string hide() override { return "\x1b[0m\x1b[2J"; }
  double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const override {
    return static_cast<double>(fb.width) / std::max(size.cols, 1);
  }
};

}  // namespace

std::unique_ptr<FrameView> makeFrameView(Protocol protocol) {
  switch (protocol) {
    case Protocol::Kitty:
      return std::make_unique<KittyView>();
    case Protocol::Sixel:
      return std::make_unique<SixelView>();
    case Protocol::Blocks:
      break;
  }
  return std::make_unique<BlocksView>();
}

std::optional<Protocol> protocolFromName(std::string_view name) {
  std::string n(name);
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "kitty") return Protocol::Kitty;
  if (n == "sixel") return Protocol::Sixel;
  if (n == "blocks") return Protocol::Blocks;
  return std::nullopt;
}

}  // namespace display
