#include "paper/calendar_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <png.h>

#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "paper/page_drawing.h"
#include "pc/output_file.h"

namespace paper {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<pc::OutputFile*>(closure);
  return file->write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// A failed cairo step without an errno of the file's own counts as an I/O error.
int finish(pc::OutputFile& file, cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS && file.ok()) file.fail(EIO);
  if (file.commit()) return 0;
  return file.error() != 0 ? file.error() : EIO;
}

// Draws the pages on a vector surface that streams into the file.
int writeVector(const std::string& path, FileKind kind, PaperSize paper,
                const std::function<void(cairo_t*)>& pages) {
  pc::OutputFile file(path);
  if (!file.ok()) return file.error() != 0 ? file.error() : EIO;
  Surface surface(
      kind == FileKind::Pdf
          ? cairo_pdf_surface_create_for_stream(writeToFile, &file, paper.width, paper.height)
          : cairo_svg_surface_create_for_stream(writeToFile, &file, paper.width, paper.height),
      cairo_surface_destroy);
  if (kind == FileKind::Pdf)
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Finnowcast");
  else
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
  {
    Context cr(cairo_create(surface.get()), cairo_destroy);
    pages(cr.get());
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) file.fail(EIO);
  }
  cairo_surface_finish(surface.get());
  return finish(file, cairo_surface_status(surface.get()));
}

// libpng's write callback: the bytes go to the output file; a failure is kept in the file.
void pngWrite(png_structp png, png_bytep data, png_size_t length) {
  static_cast<pc::OutputFile*>(png_get_io_ptr(png))->write(data, length);
}
void pngFlush(png_structp) {}

// libpng reports its errors by a long jump back here, so nothing in this frame has a
// destructor; row holds one line of width bytes.
bool encodeGrey(png_structp png, png_infop info, const unsigned char* pixels, int width, int height,
                int stride, png_bytep row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 1);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const auto* source =
        reinterpret_cast<const std::uint32_t*>(pixels + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < width; ++x) row[x] = static_cast<png_byte>((source[x] >> 8) & 0xFF);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

// The page holds only greys, so it is written as an 8-bit grey image: a quarter of the bytes
// of colour to compress, and a file a fraction of the size.
bool writeGreyPng(pc::OutputFile& file, cairo_surface_t* image) {
  const int width = cairo_image_surface_get_width(image);
  std::vector<png_byte> row(static_cast<std::size_t>(width));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  bool written = false;
  if (info != nullptr) {
    png_set_write_fn(png, &file, pngWrite, pngFlush);
    written = encodeGrey(png, info, cairo_image_surface_get_data(image), width,
                         cairo_image_surface_get_height(image),
                         cairo_image_surface_get_stride(image), row.data());
  }
  png_destroy_write_struct(&png, &info);
  return written && file.ok();
}

int writePng(const std::string& path, const MonthPage& page, PaperSize paper, WeekStart start) {
  pc::OutputFile file(path);
  if (!file.ok()) return file.error() != 0 ? file.error() : EIO;
  Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(std::lround(paper.width * kPngScale)),
                                 int(std::lround(paper.height * kPngScale))),
      cairo_surface_destroy);
  cairo_status_t status = cairo_surface_status(surface.get());
  if (status == CAIRO_STATUS_SUCCESS) {
    Context cr(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cr.get(), kPngScale, kPngScale);
    drawMonthPage(cr.get(), page, paper, start);
    status = cairo_status(cr.get());
  }
  cairo_surface_flush(surface.get());
  if (status == CAIRO_STATUS_SUCCESS && !writeGreyPng(file, surface.get()))
    status = CAIRO_STATUS_WRITE_ERROR;
  return finish(file, status);
}

}  // namespace

int writeMonthFile(const std::string& path, FileKind kind, const MonthPage& page, PaperSize paper,
                   WeekStart start) {
  if (kind == FileKind::Png) return writePng(path, page, paper, start);
  return writeVector(path, kind, paper,
                     [&](cairo_t* cr) { drawMonthPage(cr, page, paper, start); });
}

int writeYearPdf(const std::string& path, const YearBook& year, PaperSize paper, WeekStart start) {
  return writeVector(path, FileKind::Pdf, paper, [&](cairo_t* cr) {
    drawBestDaysPage(cr, year, paper);
    cairo_show_page(cr);
    for (const MonthPage& page : year.months) {
      drawMonthPage(cr, page, paper, start);
      cairo_show_page(cr);
    }
  });
}

}  // namespace paper
