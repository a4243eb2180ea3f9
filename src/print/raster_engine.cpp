#include "print/raster_engine.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "pc/port_device.h"

namespace print {

const std::array<std::array<uint8_t, 8>, 16> kGreyPatternTable = {{
    {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
    {0xff, 0x55, 0xff, 0x55, 0xff, 0x55, 0xff, 0x55},
    {0xff, 0x11, 0xff, 0x11, 0xff, 0x11, 0xff, 0x11},
    {0xff, 0x00, 0xff, 0x00, 0xff, 0x00, 0xff, 0x00},
    {0x77, 0xee, 0x77, 0xee, 0x77, 0xee, 0x77, 0xee},
    {0x81, 0x42, 0x24, 0xff, 0x18, 0x24, 0x42, 0x81},
    {0x11, 0x11, 0x11, 0xff, 0x11, 0x11, 0x11, 0xff},
    {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11},
    {0x11, 0x22, 0x44, 0x88, 0x11, 0x22, 0x44, 0x88},
    {0xf0, 0x0f, 0xf0, 0x0f, 0xf0, 0x0f, 0xf0, 0x0f},
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11},
    {0x99, 0x44, 0x99, 0x44, 0x99, 0x44, 0x99, 0x44},
    {0x11, 0x44, 0x11, 0x44, 0x11, 0x44, 0x11, 0x44},
    {0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00},
    {0x10, 0x01, 0x10, 0x01, 0x10, 0x01, 0x10, 0x01},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
}};

int planesOfMode(int biosMode) {
  if ((biosMode >= 0 && biosMode <= 3) || biosMode == 7) return 1;
  if ((biosMode >= 4 && biosMode <= 6) || biosMode == 8 || biosMode == 9) return 2;
  return 4;  // 10..16, and the 640x480 16-colour mode
}

namespace {

constexpr std::size_t kOutputBufferSize = 1024;
using Patterns = std::array<std::array<uint8_t, 8>, 16>;

// Collects bytes and writes them in blocks of kOutputBufferSize; after an error nothing more
// is written.
class OutputBuffer final : public ByteSink {
 public:
  OutputBuffer(pc::ByteOutput& port, uint16_t& error) : port_(port), error_(error) {}
  void put(uint8_t byte) override {
    buffer_[size_++] = byte;
    if (size_ == buffer_.size()) flush();
  }
  void write(const uint8_t* bytes, std::size_t size) override {
    while (size > 0) {
      const std::size_t n = std::min(size, buffer_.size() - size_);
      std::copy(bytes, bytes + n, buffer_.data() + size_);
      size_ += n, bytes += n, size -= n;
      if (size_ == buffer_.size()) flush();
    }
  }
  void flush() {
    if (size_ != 0 && error_ == 0 && port_.write(buffer_.data(), size_) < size_)
      error_ = kShortWriteError;
    size_ = 0;
  }

 private:
  pc::ByteOutput& port_;
  uint16_t& error_;
  std::array<uint8_t, kOutputBufferSize> buffer_{};
  std::size_t size_ = 0;
};

// One axis of the printer's dot grid: dot i shows pixel start + round(i * 1000 / scale) (or,
// reversed, counted from the far end), never beyond the rectangle.
struct Axis {
  int start = 0;
  int length = 0;  // pixels of the rectangle along this axis
  int count = 0;   // printer dots
  int scale = 0;   // dots per 1000 pixels
  bool reversed = false;

  int source(int i) const {
    const long long k = reversed ? count - 1 - i : i;
    return start + static_cast<int>(std::min<long long>(roundDiv(k * 1000, scale), length - 1));
  }
};

// The across axis as runs: per byte, the dots on one pixel in the low four bits and the step to
// the next pixel in the high four. Longer runs and steps take more bytes.
std::vector<uint8_t> buildAcrossMap(const Axis& axis) {
  std::vector<uint8_t> runs;
  int i = 0;
  while (i < axis.count) {
    const int pixel = axis.source(i);
    int dots = 0;
    while (i < axis.count && axis.source(i) == pixel) ++dots, ++i;
    int step = i < axis.count ? axis.source(i) - pixel : 0;
    for (; dots > 15; dots -= 15) runs.push_back(15);
    int part = std::min(step, 15);
    runs.push_back(static_cast<uint8_t>(part << 4 | dots));
    for (step -= part; step > 0; step -= part) {
      part = std::min(step, 15);
      runs.push_back(static_cast<uint8_t>(part << 4));
    }
  }
  return runs;
}

// Packs dots into data bytes, the first dot in the highest data bit.
class DotPacker {
 public:
  DotPacker(const RasterHeader& header, ByteSink& out)
      : header_(header), out_(out), bits_(header.bits()) {}
  void add(bool dot) {
    acc_ = static_cast<unsigned>(acc_ << 1 | (dot ? 1u : 0u));
    if (++filled_ == bits_) emit();
  }
  // Sends a partly filled last byte while the line still owes bytes.
  void finish(int dataBytes) {
    if (filled_ > 0 && sent_ < dataBytes) {
      acc_ <<= bits_ - filled_;
      emit();
    }
    acc_ = 0, filled_ = 0, sent_ = 0;
  }

 private:
  void emit() {
    sendDataByte(header_, static_cast<uint8_t>(acc_), out_);
    acc_ = 0, filled_ = 0, ++sent_;
  }
  const RasterHeader& header_;
  ByteSink& out_;
  int bits_;
  unsigned acc_ = 0;
  int filled_ = 0;
  int sent_ = 0;
};

// Everything one print needs.
struct Raster {
  const gfx::Framebuffer& screen;
  const PrinterDescription& description;
  TemplateValues& values;
  uint16_t& error;
  ByteSink& out;
  Axis across;
  Axis down;
  bool upright = false;
  std::vector<uint8_t> acrossMap;
  Patterns patterns{};

  const RasterHeader& header() const { return description.header; }
  void send(CommandRole role) {
    sendCommand(description.string(role), values, header(), out, error);
  }
  // The colour at a position on the across and down axes.
  uint8_t colourAt(int acrossPixel, int downPixel) const {
    return upright ? screen.get(acrossPixel, downPixel) : screen.get(downPixel, acrossPixel);
  }
};

// The colours of a band's pins at one across pixel; pins on the same source line share a read.
void readPins(const Raster& r, int acrossPixel, const std::vector<int>& pinSource,
              std::vector<uint8_t>& pinColour) {
  for (std::size_t p = 0; p < pinSource.size(); ++p) {
    if (pinSource[p] < 0) continue;
    pinColour[p] = p > 0 && pinSource[p] == pinSource[p - 1]
                       ? pinColour[p - 1]
                       : r.colourAt(acrossPixel, pinSource[p]);
  }
}

// The printer columns of the band that show a colour of this pass, counted to the rightmost.
int columnsOfPass(const Raster& r, int pass, const std::vector<int>& pinSource) {
  std::vector<uint8_t> colours(pinSource.size());
  int pixel = r.across.start, column = 0, last = 0;
  for (uint8_t run : r.acrossMap) {
    const int dots = run & 15;
    if (dots != 0) {
      readPins(r, pixel, pinSource, colours);
      for (std::size_t p = 0; p < pinSource.size(); ++p)
        if (pinSource[p] >= 0 && kPassTable[colours[p]] == pass) last = column + dots;
      column += dots;
    }
    pixel += run >> 4;
  }
  return last;
}

// The bytes of one printer column as they are sent: at most 255 data bytes, each maybe
// doubled, and room to copy it eight bytes at a time.
class ColumnBytes final : public ByteSink {
 public:
  void put(uint8_t byte) override { bytes[size++] = byte; }
  std::array<uint8_t, 2 * 255 + 8> bytes{};
  std::size_t size = 0;
};

bool sameBytes(const uint8_t* a, const uint8_t* b, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Whether every printer column of a band is whole data bytes that depend only on the colours
// of its pins: then the columns drawn from one source pixel are the same bytes, and so are
// the columns of neighbouring pixels with the same pin colours. Grey patterns other than all
// ink or no ink change from column to column.
bool columnsRepeat(const Raster& r) {
  const RasterHeader& h = r.header();
  if (h.pins() % h.bits() != 0) return false;
  for (const auto& pattern : r.patterns)
    for (uint8_t row : pattern)
      if (row != 0x00 && row != 0xFF) return false;
  return true;
}

// The columns of one band and pass where columnsRepeat holds: each column is built from its
// pins' colours only when they differ from the column before, and sent as whole bytes.
void repeatedColumns(Raster& r, int pass, int top, int columns, const std::vector<int>& pinSource,
                     std::vector<uint8_t>& pinColour, ColumnBytes& built,
                     std::vector<uint8_t>& builtColours) {
  const RasterHeader& h = r.header();
  const int pins = h.pins(), bits = h.bits();
  const bool colour = h.passes() > 2;
  builtColours.clear();  // the pins' rows and the pass differ from those of the last band
  // Turned, a band's pins read one stretch of a screen row per across pixel: when it holds the
  // same colours as the stretch of the last column built, so does the column.
  int lowest = INT_MAX, highest = INT_MIN;
  for (int source : pinSource)
    if (source >= 0) lowest = std::min(lowest, source), highest = std::max(highest, source);
  const bool stretches = !r.upright && lowest <= highest;
  const auto stretchLength = static_cast<std::size_t>(highest - lowest + 1);
  const uint8_t* builtStretch = nullptr;
  // Columns are collected here and handed on in blocks; one column takes at most 2 * 255 bytes.
  constexpr std::size_t kPendingSize = 1024;
  std::array<uint8_t, kPendingSize + 8> pending;
  std::size_t pendingSize = 0;
  int pixel = r.across.start, column = 0;
  for (uint8_t run : r.acrossMap) {
    const int dots = run & 15;
    if (dots != 0 && column < columns) {
      bool same = false;
      if (stretches) {
        const uint8_t* stretch =
            r.screen.pixels.data() +
            static_cast<std::size_t>(pixel) * static_cast<std::size_t>(r.screen.width) +
            static_cast<std::size_t>(lowest);
        same = builtStretch != nullptr && sameBytes(stretch, builtStretch, stretchLength);
        builtStretch = stretch;
      }
      if (!same) readPins(r, pixel, pinSource, pinColour);
      if (!same && builtColours != pinColour) {
        builtColours = pinColour;
        built.size = 0;
        unsigned acc = 0;
        for (int p = 0; p < pins; ++p) {
          const auto pi = static_cast<std::size_t>(p);
          bool dot = false;
          if (pinSource[pi] >= 0) {
            const uint8_t c = pinColour[pi];
            dot = colour ? kPassTable[c] == pass
                         : r.patterns[c][static_cast<std::size_t>((top + p) & 7)] != 0;
          }
          acc = acc << 1 | (dot ? 1u : 0u);
          if ((p + 1) % bits == 0) {
            sendDataByte(h, static_cast<uint8_t>(acc), built);
            acc = 0;
          }
        }
      }
      const std::size_t n = built.size;
      for (int d = 0; d < dots && column < columns; ++d, ++column) {
        if (pendingSize + n > kPendingSize) {
          r.out.write(pending.data(), pendingSize);
          pendingSize = 0;
        }
        if (n <= 8) {
          std::memcpy(pending.data() + pendingSize, built.bytes.data(), 8);  // one move
        } else {
          std::memcpy(pending.data() + pendingSize, built.bytes.data(), n);
        }
        pendingSize += n;
      }
    }
    pixel += run >> 4;
  }
  r.out.write(pending.data(), pendingSize);
}

void columnRaster(Raster& r) {
  const RasterHeader& h = r.header();
  const int pins = h.pins(), bits = h.bits(), passes = h.passes();
  const bool colour = passes > 2;
  const int passCount = colour ? passes - 1 : 1;
  std::vector<int> pinSource(static_cast<std::size_t>(pins));
  std::vector<uint8_t> pinColour(static_cast<std::size_t>(pins));
  DotPacker packer(h, r.out);
  const bool repeat = columnsRepeat(r);
  ColumnBytes builtColumn;             // the last column built, as sent
  std::vector<uint8_t> columnColours;  // the pin colours it was built from
  for (int top = 0; top < r.down.count; top += pins) {
    for (int p = 0; p < pins; ++p)
      pinSource[static_cast<std::size_t>(p)] = top + p < r.down.count ? r.down.source(top + p) : -1;
    for (int pass = 0; pass < passCount; ++pass) {
      int columns = r.across.count;
      if (colour && r.upright) {
        columns = columnsOfPass(r, pass, pinSource);
        if (columns == 0) continue;
      }
      if (colour) {
        r.out.put(0x1B);
        r.out.put('r');
        r.out.put(static_cast<uint8_t>(pass));
      }
      r.values.columns = columns;
      r.values.dataBytes = static_cast<int>(roundDiv(static_cast<long long>(columns) * pins, bits));
      r.send(kLineStart);
      if (repeat) {
        repeatedColumns(r, pass, top, columns, pinSource, pinColour, builtColumn, columnColours);
        if (colour) r.out.put(0x0D);
        continue;
      }
      int pixel = r.across.start, column = 0;
      for (uint8_t run : r.acrossMap) {
        const int dots = run & 15;
        if (dots != 0 && column < columns) {
          readPins(r, pixel, pinSource, pinColour);
          for (int d = 0; d < dots && column < columns; ++d, ++column) {
            const int bit = bits - 1 - column % bits;
            for (int p = 0; p < pins; ++p) {
              const auto pi = static_cast<std::size_t>(p);
              bool dot = false;
              if (pinSource[pi] >= 0) {
                const uint8_t c = pinColour[pi];
                dot = colour ? kPassTable[c] == pass
                             : (r.patterns[c][static_cast<std::size_t>((top + p) & 7)] >> bit) & 1;
              }
              packer.add(dot);
            }
          }
        }
        pixel += run >> 4;
      }
      packer.finish(r.values.dataBytes);
      if (colour) r.out.put(0x0D);
    }
    r.send(kLineEnd);
  }
}

void sendPlaneRows(Raster& r, const std::vector<std::vector<uint8_t>>& buffers, std::size_t first,
                   std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    r.values.lastPlane = i + 1 == count;
    r.send(kLineStart);
    const std::vector<uint8_t>& row = buffers[first + i];
    if (r.header().hasDataSteps()) {
      for (uint8_t b : row) sendDataByte(r.header(), b, r.out);
    } else {
      r.out.write(row.data(), row.size());  // the bytes as they are
    }
    r.send(kLineEnd);
  }
}

// The colours of one source line along the across axis: line(source)[i] is the colour at
// across pixel start + i. Upright a line is a screen row, read where it is. Turned it is a
// screen column; reading one pixel a row would miss the cache at every row, so eight
// neighbouring columns are copied at once, along the screen's rows.
class SourceLines {
 public:
  explicit SourceLines(const Raster& r)
      : r_(r), strip_(r.upright ? 0 : static_cast<std::size_t>(kColumns * r.across.length)) {}

  const uint8_t* line(int source) {
    const auto width = static_cast<std::size_t>(r_.screen.width);
    if (r_.upright)
      return r_.screen.pixels.data() + static_cast<std::size_t>(source) * width +
             static_cast<std::size_t>(r_.across.start);
    const auto length = static_cast<std::size_t>(r_.across.length);
    if (source < first_ || source >= first_ + count_) {
      // The columns the next rows will want: the down axis runs towards lower x when reversed.
      const int lowest = r_.down.start, highest = r_.down.start + r_.down.length - 1;
      first_ = r_.down.reversed ? std::max(lowest, source - (kColumns - 1)) : source;
      const int last = r_.down.reversed ? source : std::min(highest, source + kColumns - 1);
      count_ = last - first_ + 1;
      for (std::size_t i = 0; i < length; ++i) {
        const uint8_t* row = r_.screen.pixels.data() +
                             (static_cast<std::size_t>(r_.across.start) + i) * width +
                             static_cast<std::size_t>(first_);
        for (std::size_t k = 0; k < static_cast<std::size_t>(count_); ++k)
          strip_[k * length + i] = row[k];
      }
    }
    return strip_.data() + static_cast<std::size_t>(source - first_) * length;
  }

 private:
  static constexpr int kColumns = 8;
  const Raster& r_;
  std::vector<uint8_t> strip_;
  int first_ = 0, count_ = 0;  // the screen columns held in the strip
};

// One source line of a one-plane row printer, into this row and the row below it in the
// pattern. A run of dots from one pixel takes its pattern's bits under the run's mask (a dot has
// the bit of its pattern at its own position); the data byte being filled stays in a register.
void onePlaneRows(const Raster& r, int row, const uint8_t* line, uint8_t* out0, uint8_t* out1) {
  const int bits = r.header().bits();
  const Patterns& patterns = r.patterns;
  const auto pattern0Row = static_cast<std::size_t>(row & 7);
  const auto pattern1Row = static_cast<std::size_t>((row + 1) & 7);
  int pixel = r.across.start;
  std::size_t byte = 0;  // the data byte being filled, from its bit first
  int first = 0;
  unsigned acc0 = 0, acc1 = 0;
  for (uint8_t run : r.acrossMap) {
    const int dots = run & 15;
    if (dots != 0) {
      const uint8_t c = line[pixel - r.across.start];
      const unsigned pattern0 = patterns[c][pattern0Row], pattern1 = patterns[c][pattern1Row];
      for (int left = dots; left > 0;) {
        const int n = std::min(left, bits - first);
        const unsigned mask = ((1u << n) - 1u) << (bits - first - n);
        acc0 |= pattern0 & mask;
        acc1 |= pattern1 & mask;
        left -= n;
        first += n;
        if (first == bits) {
          out0[byte] = static_cast<uint8_t>(acc0);
          out1[byte] = static_cast<uint8_t>(acc1);
          acc0 = acc1 = 0, first = 0, ++byte;
        }
      }
    }
    pixel += run >> 4;
  }
  if (first > 0) {
    out0[byte] = static_cast<uint8_t>(acc0);
    out1[byte] = static_cast<uint8_t>(acc1);
  }
}

// One source line of a printer with a row per plane: plane k has the dots of the pixels whose
// colour index has bit k.
void planeRows(const Raster& r, const uint8_t* line, int planes,
               std::vector<std::vector<uint8_t>>& out) {
  const int bits = r.header().bits();
  int pixel = r.across.start;
  std::size_t byte = 0;
  int first = 0;
  for (uint8_t run : r.acrossMap) {
    const int dots = run & 15;
    if (dots != 0) {
      const uint8_t c = line[pixel - r.across.start];
      for (int left = dots; left > 0;) {
        const int n = std::min(left, bits - first);
        const auto mask = static_cast<uint8_t>(((1u << n) - 1u) << (bits - first - n));
        for (int k = 0; k < planes; ++k)
          if ((c >> k) & 1) out[static_cast<std::size_t>(k)][byte] |= mask;
        left -= n;
        first += n;
        if (first == bits) first = 0, ++byte;
      }
    }
    pixel += run >> 4;
  }
}

void rowRaster(Raster& r) {
  const int bits = r.header().bits();
  const int width = (r.across.count + bits - 1) / bits;
  r.values.dataBytes = width;
  const int planes = std::max(1, r.values.rasterPlanes);
  // One plane: the row and the row below it in the pattern, for a repeated source line.
  const std::size_t buffersCount = planes == 1 ? 2 : static_cast<std::size_t>(planes);
  std::vector<std::vector<uint8_t>> buffers(buffersCount,
                                            std::vector<uint8_t>(static_cast<std::size_t>(width)));
  SourceLines lines(r);
  int previous = INT_MIN;
  bool reused = false;
  for (int row = 0; row < r.down.count; ++row) {
    const int source = r.down.source(row);
    if (source == previous && !reused) {
      reused = true;
      if (planes == 1)
        sendPlaneRows(r, buffers, 1, 1);
      else
        sendPlaneRows(r, buffers, 0, buffersCount);
      continue;
    }
    reused = false;
    previous = source;
    for (auto& b : buffers) std::fill(b.begin(), b.end(), 0);
    const uint8_t* line = lines.line(source);
    if (planes == 1) {
      onePlaneRows(r, row, line, buffers[0].data(), buffers[1].data());
    } else {
      planeRows(r, line, planes, buffers);
    }
    sendPlaneRows(r, buffers, 0, planes == 1 ? 1 : buffersCount);
  }
}

Patterns makePatterns(unsigned options, const std::array<uint8_t, 16>& inkMap) {
  Patterns patterns{};
  for (std::size_t i = 0; i < 16; ++i) {
    if (options & kGreyPatterns) {
      patterns[i] = kGreyPatternTable[(options & kLightToDark) ? i : 15 - i];
    } else {
      patterns[i].fill(inkMap[i] != 0 ? 0xFF : 0x00);
    }
  }
  return patterns;
}

}  // namespace

void RasterEngine::loadDescription(uint16_t identifier, std::string outputName) {
  const PrinterDescription* found = findDescription(identifier);
  if (found != nullptr) {
    loadDescription(*found, std::move(outputName));
    return;
  }
  description_ = nullptr;
  outputName_ = std::move(outputName);
  error_ = kUnknownPrinterError;
  values_.x = 0;
  values_.y = 0;
}

void RasterEngine::loadDescription(const PrinterDescription& description, std::string outputName) {
  description_ = &description;
  outputName_ = std::move(outputName);
  error_ = 0;
  values_.x = 0;
  values_.y = 0;
}

int RasterEngine::printerStatus(int portNumber) {
  if (portNumber < 0 || portNumber > 2) {
    error_ = kBadPortNumberError;
    return -1;
  }
  return pc::readPrinterStatus(portNumber).value_or(0);
}

int RasterEngine::printScreen(const gfx::Framebuffer& screen, const PrintJob& job) {
  if (description_ == nullptr) return 0;
  std::optional<pc::PortDevice> port = pc::PortDevice::open(outputName_);
  if (!port) {
    error_ = kCannotOpenError;
    return 0;
  }
  return printScreen(screen, job, *port);
}

int RasterEngine::printScreen(const gfx::Framebuffer& screen, const PrintJob& job,
                              pc::ByteOutput& output) {
  if (description_ == nullptr) return 0;
  values_.rasterPlanes = 1;
  const RasterHeader& h = description_->header;
  if (h.pins() < 1 || h.bits() < 1 || h.bits() > 8) {
    error_ = kNoMemoryError;  // no raster method for this description
    return 0;
  }
  const bool upright = (options_ & kUpright) != 0;

  // The rectangle, normalised and clipped to the screen.
  int x1 = std::max(0, std::min(job.x1, job.x2)),
      x2 = std::min(screen.width - 1, std::max(job.x1, job.x2));
  int y1 = std::max(0, std::min(job.y1, job.y2)),
      y2 = std::min(screen.height - 1, std::max(job.y1, job.y2));
  const long long w = std::max(0, x2 - x1 + 1), hh = std::max(0, y2 - y1 + 1);

  // Printed size and dot counts; the screen is 4 wide to 3 high.
  long long nx = 0, ny = 0;
  if (w > 0 && hh > 0) {
    long long sizeX = job.sizeX, sizeY = job.sizeY;
    const long long sw = screen.width, sh = screen.height;
    if (sizeX == 0 && sizeY != 0) sizeX = sizeY * (sh * 4 * w) / (sw * 3 * hh);
    if (sizeY == 0 && sizeX != 0) sizeY = sizeX * (sw * 3 * hh) / (sh * 4 * w);
    if (sizeX == 0 && sizeY == 0) {
      nx = w, ny = hh;
    } else {
      nx = roundDiv(sizeX * (upright ? h.dpiAcross() : h.dpiDown()), 100);
      ny = roundDiv(sizeY * (upright ? h.dpiDown() : h.dpiAcross()), 100);
    }
  }
  Axis xAxis{x1, static_cast<int>(w), static_cast<int>(nx), 0, !upright};
  Axis yAxis{y1, static_cast<int>(hh), static_cast<int>(ny), 0, false};
  for (Axis* a : {&xAxis, &yAxis}) {
    a->scale = a->length > 0
                   ? static_cast<int>(roundDiv(static_cast<long long>(a->count) * 1000, a->length))
                   : 0;
    if (a->scale <= 0) a->count = 0, a->scale = 1;
  }

  values_.dpiAcross = h.dpiAcross();
  values_.dpiDown = h.dpiDown();
  values_.bits = h.bits();
  values_.pins = h.pins();
  values_.screenPlanes = planesOfMode(screen.biosMode);
  values_.lastPlane = true;

  OutputBuffer out(output, error_);
  Raster raster{screen,
                *description_,
                values_,
                error_,
                out,
                upright ? xAxis : yAxis,
                upright ? yAxis : xAxis,
                upright,
                {},
                {}};
  try {
    raster.acrossMap = buildAcrossMap(raster.across);
  } catch (const std::bad_alloc&) {
    error_ = kNoMemoryError;
    return 0;
  }

  raster.send(kJobStart);
  if (job.leftOffset != 0 || job.topOffset != 0) {
    sendPositionString(description_->string(kPositionString), job.leftOffset, job.topOffset,
                       values_, h, out, error_);
  }
  raster.send(kGraphicsStart);
  raster.patterns = makePatterns(options_, inkMap_);
  if (h.pins() == 1)
    rowRaster(raster);
  else
    columnRaster(raster);
  raster.send(kGraphicsEnd);
  if (options_ & kSendPageEnd) raster.send(kPageEnd);
  if (!isNeverSent(description_->string(kJobEnd))) raster.send(kJobEnd);
  if (options_ & kSendFinalReset) raster.send(kFinalReset);
  out.flush();
  return error_ == 0 ? 1 : 0;
}

}  // namespace print
