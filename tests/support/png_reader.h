#pragma once
// Reading a PNG file back for the tests: its pixels in the layout a test asks for, and the
// palette indices themselves when the file is indexed (at any bit depth).

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;   // in the format asked for (PNG_FORMAT_RGB, _GRAY ...)
  std::vector<unsigned char> indices;  // one byte a pixel, only for an indexed file
};

inline bool readPng(const std::string& path, png_uint_32 format, PngImage& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = format;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  out.indices.clear();
  // The simplified reader frees the image however it ends.
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return false;

  // The simplified reader only gives colours: the indices are read the long way.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
    png_set_packing(png);  // 1, 2 and 4 bits a pixel read as one byte a pixel
    png_read_update_info(png, info);
    out.indices.resize(static_cast<std::size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y)
      png_read_row(png, out.indices.data() + static_cast<std::size_t>(y * out.width), nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return true;
}

}  // namespace testing_support
