#pragma once
// Text on a cairo context through pango, in the calendar's fonts.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string_view>

namespace paper {

/// How a text sits at its x: its left edge, its centre or its right edge.
enum class Align { Left, Centre, Right };

/// The look of a text: size in points and weight.
struct TextStyle {
  double size = 7;
  bool bold = false;
};

/// Writes texts on one context with one pango context kept for all of them (one point a
/// user unit, no hinting of metrics, so every surface lays a text out alike).
class TextWriter {
 public:
  /// For texts on cr; cr's transformation must not change while the writer is used.
  explicit TextWriter(cairo_t* cr);
  /// Draws text with its top at y; returns its width in points.
  double write(std::string_view text, double x, double y, TextStyle style,
               Align align = Align::Left);
  /// The width the text would take.
  double width(std::string_view text, TextStyle style);

 private:
  PangoLayout* layout(std::string_view text, TextStyle style);
  cairo_t* cr_;
  std::unique_ptr<PangoContext, void (*)(void*)> context_;
  std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
  std::unique_ptr<PangoFontDescription, void (*)(PangoFontDescription*)> font_;
};

}  // namespace paper
