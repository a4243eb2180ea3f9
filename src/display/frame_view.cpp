#include "display/frame_view.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "display/kitty.h"
#include "display/resample.h"
#include "display/sixel.h"
#include "display/strips.h"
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

// The cursor address of a cell rectangle's top left corner.
std::string cellAddress(const CellRect& r) {
  return "\x1b[" + std::to_string(r.row + 1) + ";" + std::to_string(r.col + 1) + "H";
}

// Strips are worth it while they cover less than this share of the picture's cells.
constexpr double kStripShare = 0.25;

int cellArea(const std::vector<CellRect>& strips) {
  int area = 0;
  for (const CellRect& r : strips) area += r.cols * r.rows;
  return area;
}

// Kitty: the whole screen as image 1; after a change, each strip of changed cells as an image
// of its own placed over it (z-index above the last), since sending an image under an
// existing number replaces that image and its placements. After kMaxStrips strips the next
// change sends the whole screen again and deletes them.
class KittyView : public FrameView {
 public:
  std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                   std::string_view) override {
    const Cells cell = cellSize(size);
    const PictureSize image = imageSize(size);
    const int cols = std::max(1, image.width / cell.width);
    const int rows = std::max(1, image.height / cell.height);
    const double cellWidth = static_cast<double>(fb.width) / cols;
    const double cellHeight = static_cast<double>(fb.height) / rows;
    std::string out;
    if (shownWidth_ == fb.width && shownHeight_ == fb.height && shownCols_ == cols &&
        shownRows_ == rows && strips_ + 2 <= kMaxStrips) {
      const std::vector<CellRect> strips =
          changedStrips(shown_, fb.pixels, fb.width, fb.height, cellWidth, cellHeight);
      if (cellArea(strips) < kStripShare * cols * rows &&
          strips_ + static_cast<int>(strips.size()) <= kMaxStrips) {
        for (const CellRect& r : strips) {
          const PixelRect p = pixelsOf(r, fb.width, fb.height, cellWidth, cellHeight);
          ++strips_;
          out += cellAddress(r) + kittyPicture(fb, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0,
                                               kKittyImageId + strips_, r.cols, r.rows, strips_);
        }
        shown_ = fb.pixels;
        return out;
      }
    }
    out = deleteStrips() + "\x1b[H" + kittyImage(fb, cols, rows);
    shown_ = fb.pixels;
    shownWidth_ = fb.width, shownHeight_ = fb.height, shownCols_ = cols, shownRows_ = rows;
    return out;
  }
  std::string hide() override {
    std::string out = deleteStrips() + kittyDelete() + "\x1b[0m\x1b[2J";
    invalidate();
    return out;
  }
  void invalidate() override { shownWidth_ = shownHeight_ = shownCols_ = shownRows_ = 0; }
  double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const override {
    const int cols = std::max(1, imageSize(size).width / cellSize(size).width);
    return static_cast<double>(fb.width) / cols;
  }

 private:
  static constexpr int kMaxStrips = 64;
  std::string deleteStrips() {
    std::string out;
    for (int i = 1; i <= strips_; ++i) out += kittyDelete(kKittyImageId + i);
    strips_ = 0;
    return out;
  }
  std::vector<uint8_t> shown_;
  int shownWidth_ = 0, shownHeight_ = 0, shownCols_ = 0, shownRows_ = 0;
  int strips_ = 0;  // strip images shown over the whole screen's image
};

// A sixel image is sent at the size it is shown, so it must stay within the terminal's
// graphics limit (a larger one is dropped whole by xterm). A kitty image is sent at the
// screen's own 640 pixels across and scaled by the terminal.
PictureSize sixelSize(const TerminalSize& size) {
  const Cells cell = cellSize(size);
  return fitFourByThree(std::min(std::max(size.cols, 1) * cell.width, size.maxImageWidth),
                        std::min(std::max(size.rows - 1, 1) * cell.height, size.maxImageHeight));
}

// Sixel: the picture at its shown size; after a change, each strip of changed cells as a
// sixel image drawn at its cell over the last picture. Strips need the cell size the terminal
// reports; without it every frame is whole.
class SixelView : public FrameView {
 public:
  std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                   std::string_view) override {
    const PictureSize image = sixelSize(size);
    std::vector<uint8_t> picture = resample(fb, image.width, image.height);
    std::string out;
    if (size.cellWidth > 0 && size.cellHeight > 0 && image.width == shownWidth_ &&
        image.height == shownHeight_) {
      const std::vector<CellRect> strips = changedStrips(shown_, picture, image.width, image.height,
                                                         size.cellWidth, size.cellHeight);
      const double cells =
          static_cast<double>(image.width) / size.cellWidth * image.height / size.cellHeight;
      if (cellArea(strips) < kStripShare * cells) {
        for (const CellRect& r : strips) {
          const PixelRect p =
              pixelsOf(r, image.width, image.height, size.cellWidth, size.cellHeight);
          out += cellAddress(r) +
                 sixelPicture(picture, image.width, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0, fb);
        }
        shown_ = std::move(picture);
        return out;
      }
    }
    out = "\x1b[H" + sixelPicture(picture, image.width, 0, 0, image.width, image.height, fb);
    shown_ = std::move(picture);
    shownWidth_ = image.width, shownHeight_ = image.height;
    return out;
  }
  std::string hide() override {
    invalidate();
    return "\x1b[0m\x1b[2J";
  }
  void invalidate() override { shownWidth_ = shownHeight_ = 0; }
  double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const override {
    return static_cast<double>(fb.width) * cellSize(size).width / sixelSize(size).width;
  }

 private:
  std::vector<uint8_t> shown_;
  int shownWidth_ = 0, shownHeight_ = 0;
};

class TextCellView : public FrameView {
 public:
  std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                   std::string_view) override {
    CellGrid next = textCellChart(fb, std::max(size.cols, 1), std::max(size.rows, 1));
    std::string out = renderCellGrid(shown_ ? &*shown_ : nullptr, next, size.colors, size.charset);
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

// A picture where the window is large enough for its times to be read, else the text-cell
// chart; each show() decides again, so a resize may switch between them.
class ReadableView : public FrameView {
 public:
  explicit ReadableView(std::unique_ptr<FrameView> picture) : picture_(std::move(picture)) {}
  std::string show(const gfx::Framebuffer& fb, const TerminalSize& size,
                   std::string_view bottomText) override {
    const bool text = !pictureReadable(size);
    std::string out;
    if (shown_ && text != text_) {
      // The other view's picture or cells go first, then everything is drawn anew.
      out = active().hide();
      active().invalidate();
    }
    shown_ = true;
    text_ = text;
    return out + active().show(fb, size, bottomText);
  }
  std::string hide() override {
    shown_ = false;
    return active().hide();
  }
  void invalidate() override {
    picture_->invalidate();
    cells_.invalidate();
  }
  double imagePixelsPerCell(const gfx::Framebuffer& fb, const TerminalSize& size) const override {
    return pictureReadable(size) ? picture_->imagePixelsPerCell(fb, size)
                                 : cells_.imagePixelsPerCell(fb, size);
  }

 private:
  FrameView& active() { return text_ ? static_cast<FrameView&>(cells_) : *picture_; }
  std::unique_ptr<FrameView> picture_;
  TextCellView cells_;
  bool shown_ = false;
  bool text_ = false;
};

}  // namespace

bool pictureReadable(const TerminalSize& size) {
  if (size.cellWidth <= 0 || size.cellHeight <= 0) return true;
  return size.cols * size.cellWidth >= kMinimumPictureWidth &&
         size.rows * size.cellHeight >= kMinimumPictureHeight;
}

std::unique_ptr<FrameView> makeFrameView(Protocol protocol) {
  switch (protocol) {
    case Protocol::Kitty:
      return std::make_unique<ReadableView>(std::make_unique<KittyView>());
    case Protocol::Sixel:
      return std::make_unique<ReadableView>(std::make_unique<SixelView>());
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
