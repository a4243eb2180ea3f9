#include "display/png_file.h"

#include <png.h>

#include <new>

#include "pc/output_file.h"

namespace display {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bool ok = true;
  try {
    out->insert(out->end(), data, data + size);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (!ok) png_error(png, "out of memory");  // leaves by longjmp; nothing here to destroy
}

void flushNothing(png_structp) {}

// libpng's own handlers print to stderr (onto the screen of the interactive program); a
// failure is reported by the caller in a line of its own.
[[noreturn]] void quietError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void quietWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp: every object with a destructor (out, row) lives in the
// caller, and nothing that changes after setjmp is read after the jump.
bool encodeInto(std::vector<uint8_t>& out, std::vector<png_byte>& row, const IndexedImage& image,
                int zlibLevel) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quietError, quietWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colors[16];
  for (std::size_t i = 0; i < 16; ++i)
    colors[i] = {image.palette[i].r, image.palette[i].g, image.palette[i].b};
  png_set_PLTE(png, info, colors, 16);
  png_set_compression_level(png, zlibLevel);
  png_write_info(png, info);
  const auto width = static_cast<std::size_t>(image.width);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* from = image.indices + static_cast<std::size_t>(y) * width;
    // Two pixels a byte, the left one in the high half.
    png_byte* to = row.data();  // a local pointer, so the stores cannot move the row
    const std::size_t pairs = width / 2;
    for (std::size_t i = 0; i < pairs; ++i)
      to[i] = static_cast<png_byte>((from[2 * i] & 15u) << 4 | (from[2 * i + 1] & 15u));
    if (width % 2 != 0) to[pairs] = static_cast<png_byte>((from[width - 1] & 15u) << 4);
    png_write_row(png, to);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<uint8_t> encodePalettePng(const IndexedImage& image, int zlibLevel) {
  std::vector<uint8_t> out;
  if (image.width <= 0 || image.height <= 0 || image.indices == nullptr) return out;
  try {
    std::vector<png_byte> row((static_cast<std::size_t>(image.width) + 1) / 2);
    // Chart pictures take a few kilobytes; growing the buffer costs little.
    out.reserve(16384);
    if (!encodeInto(out, row, image, zlibLevel)) out.clear();
  } catch (const std::bad_alloc&) {
    out.clear();
  }
  return out;
}

std::vector<uint8_t> encodePng(const gfx::Framebuffer& fb, int zlibLevel) {
  if (fb.width <= 0 || fb.height <= 0 ||
      fb.pixels.size() !=
          static_cast<std::size_t>(fb.width) * static_cast<std::size_t>(fb.height)) {
    return {};
  }
  IndexedImage image{fb.width, fb.height, fb.pixels.data(), {}};
  for (std::size_t i = 0; i < 16; ++i) image.palette[i] = pixelColor(fb, static_cast<uint8_t>(i));
  return encodePalettePng(image, zlibLevel);
}

std::vector<uint8_t> encodePngRegion(const gfx::Framebuffer& fb, int x, int y, int w, int h,
                                     int zlibLevel) {
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > fb.width || y + h > fb.height ||
      fb.pixels.size() !=
          static_cast<std::size_t>(fb.width) * static_cast<std::size_t>(fb.height)) {
    return {};
  }
  std::vector<uint8_t> indices(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      indices[static_cast<std::size_t>(r) * static_cast<std::size_t>(w) +
              static_cast<std::size_t>(c)] = fb.get(x + c, y + r);
  IndexedImage image{w, h, indices.data(), {}};
  for (std::size_t i = 0; i < 16; ++i) image.palette[i] = pixelColor(fb, static_cast<uint8_t>(i));
  return encodePalettePng(image, zlibLevel);
}

bool writePng(const gfx::Framebuffer& fb, const std::string& path, int* error) {
  if (error != nullptr) *error = 0;
  const std::vector<uint8_t> bytes = encodePng(fb);
  if (bytes.empty()) return false;
  pc::OutputFile file(path);
  if (file.write(bytes.data(), bytes.size()) && file.commit()) return true;
  if (error != nullptr) *error = file.error();
  return false;
}

}  // namespace display
