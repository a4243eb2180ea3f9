/*
 * Measures and draws text through one pango layout that each call refills, so the pointer from
 * layout() describes only the latest text. Layout happens at one fixed size; width() scales the
 * result by arithmetic, and write() scales the drawing by the same factor, so measured and drawn
 * widths agree.
 */
#include "paper/text_writer.h"

namespace paper {

TextWriter::TextWriter(cairo_t* cr)
    : cr_(cr),
      context_(pango_cairo_create_context(cr), g_object_unref),
      layout_(nullptr, g_object_unref),
      font_(pango_font_description_from_string("DejaVu Sans"), pango_font_description_free) {
  // At 72 dots per inch a point is one user unit, so font sizes need no other conversion.
  pango_cairo_context_set_resolution(context_.get(), 72);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context_.get(), options);
  cairo_font_options_destroy(options);
  layout_.reset(pango_layout_new(context_.get()));
}

namespace {

// Every text is laid out at this size and scaled to its own: each size pango meets costs it a
// font set of its own, sorted on a thread of its own.
constexpr double kLayoutSize = 10;

}  // namespace

PangoLayout* TextWriter::layout(std::string_view text, TextStyle style) {
  pango_font_description_set_size(font_.get(), static_cast<gint>(kLayoutSize * PANGO_SCALE));
  pango_font_description_set_weight(font_.get(),
                                    style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout_.get(), font_.get());
  pango_layout_set_text(layout_.get(), text.data(), static_cast<int>(text.size()));
  return layout_.get();
}

double TextWriter::width(std::string_view text, TextStyle style) {
  int w = 0;
  int h = 0;
  pango_layout_get_size(layout(text, style), &w, &h);
  // Pango counts 1024 units to the point: w = 20480 at style size 7 gives 20 * 7 / 10 = 14 points.
  return double(w) / PANGO_SCALE * style.size / kLayoutSize;
}

double TextWriter::write(std::string_view text, double x, double y, TextStyle style, Align align) {
  PangoLayout* l = layout(text, style);
  int w = 0;
  int h = 0;
  pango_layout_get_size(l, &w, &h);
  const double scale = style.size / kLayoutSize;
  const double width = double(w) / PANGO_SCALE * scale;
  // For x = 100 and a width of 30, left is 100, 85 or 70.
  const double left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
  cairo_save(cr_);
  cairo_translate(cr_, left, y);
  cairo_scale(cr_, scale, scale);
  cairo_move_to(cr_, 0, 0);
  pango_cairo_show_layout(cr_, l);
  cairo_restore(cr_);
  // The path is not part of what cairo_restore brings back, so the current point is dropped here
  // lest the caller's next path start from it.
  cairo_new_path(cr_);
  return width;
}

}  // namespace paper
