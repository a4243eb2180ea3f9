#include "display/png_file.h"

#include <png.h>

#include <cerrno>
#include <vector>

#include "display/palette.h"
#include "pc/output_file.h"

namespace display {

namespace {

// libpng's own handlers print to stderr; the caller reports a failure in a line of its own.
[[noreturn]] void quietError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void quietWarning(png_structp, png_const_charp) {}

void writeToFile(png_structp png, png_bytep data, png_size_t size) {
  auto* file = static_cast<pc::OutputFile*>(png_get_io_ptr(png));
  if (!file->write(data, size)) png_error(png, "write");
}
void flushNothing(png_structp) {}

// libpng reports errors by longjmp; the writer keeps no C++ objects with destructors alive
// between setjmp and the calls that may jump.
bool encode(pc::OutputFile& file, const gfx::Framebuffer& fb, png_bytepp rows,
            const png_color* colors, int colorCount) {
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
  png_set_write_fn(png, &file, writeToFile, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(fb.width), static_cast<png_uint_32>(fb.height),
               8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colors, colorCount);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

void appendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// As encode(), into memory, at the given level and without filters (palette rows gain
// nothing from them). No C++ object is created between setjmp and the calls that may jump.
bool encodeToMemory(std::vector<unsigned char>* out, int width, int height, png_bytepp rows,
                    const png_color* colors, int colorCount, int level, int bitDepth) {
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
  png_set_write_fn(png, out, appendToVector, noFlush);
  png_set_compression_level(png, level);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               bitDepth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colors, colorCount);
  png_write_info(png, info);
  png_set_packing(png);  // rows hold one byte a pixel
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<unsigned char> pngBytes(const gfx::Framebuffer& fb, int x, int y, int w, int h,
                                    int level) {
  std::vector<unsigned char> out;
  if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > fb.width || y + h > fb.height ||
      fb.pixels.size() !=
          static_cast<std::size_t>(fb.width) * static_cast<std::size_t>(fb.height)) {
    return out;
  }
  const int colorCount = fb.colors == 2 ? 2 : 16;
  std::vector<png_color> colors;
  for (int i = 0; i < colorCount; ++i) {
    const Rgb c = pixelColor(fb, static_cast<uint8_t>(i));
    colors.push_back({c.r, c.g, c.b});
  }
  std::vector<uint8_t> data(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  std::vector<png_bytep> rows(static_cast<std::size_t>(h));
  for (int r = 0; r < h; ++r) {
    uint8_t* row = data.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(w);
    for (int c = 0; c < w; ++c) {
      const uint8_t v = fb.get(x + c, y + r);
      row[c] = static_cast<uint8_t>(fb.colors == 2 ? (v != 0) : (v & 15));
    }
    rows[static_cast<std::size_t>(r)] = row;
  }
  out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) / 8);
  // Four bits a pixel for 16 colours, one for two: half (or an eighth) of the bytes to deflate.
  const int bitDepth = colorCount == 2 ? 1 : 4;
  if (!encodeToMemory(&out, w, h, rows.data(), colors.data(), colorCount, level, bitDepth))
    out.clear();
  return out;
}

bool writePng(const gfx::Framebuffer& fb, const std::string& path, int* error) {
  if (error != nullptr) *error = 0;
  if (fb.width <= 0 || fb.height <= 0 ||
      fb.pixels.size() !=
          static_cast<std::size_t>(fb.width) * static_cast<std::size_t>(fb.height)) {
    return false;
  }
  std::vector<png_color> colors;
  for (int i = 0; i < 16; ++i) {
    const Rgb c = pixelColor(fb, static_cast<uint8_t>(i));
    colors.push_back({c.r, c.g, c.b});
  }
  std::vector<uint8_t> data(fb.pixels.size());
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = fb.pixels[i] & 15;
  std::vector<png_bytep> rows(static_cast<std::size_t>(fb.height));
  for (int y = 0; y < fb.height; ++y) {
    rows[static_cast<std::size_t>(y)] = data.data() + static_cast<std::size_t>(y) * fb.width;
  }
  pc::OutputFile file(path);
  if (file.ok() && !encode(file, fb, rows.data(), colors.data(), static_cast<int>(colors.size()))) {
    file.fail(EIO);
  }
  if (file.commit()) return true;
  if (error != nullptr) *error = file.error();
  return false;
}

}  // namespace display
