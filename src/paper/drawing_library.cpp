/*
 * Defines functions under the same names and signatures as those of cairo, pango and glib, so that
 * drawing code calls them as if it were linked with those libraries. Each definition passes its
 * arguments on through drawingLibrary(), the one object that stands for the opened library and is
 * shared by all of them. A call therefore runs from the caller to the forwarder, on to
 * drawingLibrary() and the library's own function, and the result comes back the same way. The
 * libraries' headers are included for their types and declarations, which the definitions have to
 * match.
 */
#include "paper/drawing_library.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include "pc/on_demand_library.h"

#ifndef FC_PANGOCAIRO_SONAME
// A build can define another name on the compiler's command line; it must expand to a string, as
// it goes to the constructor below. The default carries the ABI number, .so.0, which is the name
// installed with the runtime library, while the plain .so name usually comes with development
// packages.
#define FC_PANGOCAIRO_SONAME "libpangocairo-1.0.so.0"
#endif

namespace paper {

// The object is a function-local static: it is built at the first call, later calls return the
// same one, and the language runs the construction once even when several threads arrive together.
// Nothing at namespace scope builds it, so a forwarder does not depend on the initialisation order
// of source files.
pc::OnDemandLibrary& drawingLibrary() {
  // pango's cairo library brings cairo, pango and glib as its dependencies, and a look-up in
  // it finds their functions too.
  static pc::OnDemandLibrary library(FC_PANGOCAIRO_SONAME, "the drawing library");
  return library;
}

}  // namespace paper

// Every function of the libraries the calendar calls: each goes to the library's own, looked
// up at its first call. A new call of the drawing needs its line here (the program's link
// fails without it, naming the function).
#define FC_FORWARD(result, name, parameters, arguments) \
  FC_FORWARD_TO(paper::drawingLibrary, result, name, parameters, arguments)

// Parameters and arguments stand in parentheses of their own so that the commas inside them do not
// split the macro's four arguments. The arguments repeat the parameter names in order:
// cairo_line_to takes a0, a1 and a2 and hands on the same three, while cairo_font_options_create
// has (void) and an empty (). Types must agree with the included headers, since C functions cannot
// be overloaded. A function with a variable argument list does not fit this form, as it has no
// fixed list of names to pass on.
FC_FORWARD(void, cairo_arc, (cairo_t * a0, double a1, double a2, double a3, double a4, double a5),
           (a0, a1, a2, a3, a4, a5))
FC_FORWARD(void, cairo_arc_negative,
           (cairo_t * a0, double a1, double a2, double a3, double a4, double a5),
           (a0, a1, a2, a3, a4, a5))
FC_FORWARD(void, cairo_close_path, (cairo_t * a0), (a0))
FC_FORWARD(cairo_t*, cairo_create, (cairo_surface_t * a0), (a0))
FC_FORWARD(void, cairo_destroy, (cairo_t * a0), (a0))
FC_FORWARD(void, cairo_fill, (cairo_t * a0), (a0))
FC_FORWARD(cairo_font_options_t*, cairo_font_options_create, (void), ())
FC_FORWARD(void, cairo_font_options_destroy, (cairo_font_options_t * a0), (a0))
FC_FORWARD(void, cairo_font_options_set_hint_metrics,
           (cairo_font_options_t * a0, cairo_hint_metrics_t a1), (a0, a1))
FC_FORWARD(void, cairo_font_options_set_hint_style,
           (cairo_font_options_t * a0, cairo_hint_style_t a1), (a0, a1))
FC_FORWARD(cairo_surface_t*, cairo_image_surface_create, (cairo_format_t a0, int a1, int a2),
           (a0, a1, a2))
FC_FORWARD(unsigned char*, cairo_image_surface_get_data, (cairo_surface_t * a0), (a0))
FC_FORWARD(int, cairo_image_surface_get_height, (cairo_surface_t * a0), (a0))
FC_FORWARD(int, cairo_image_surface_get_stride, (cairo_surface_t * a0), (a0))
FC_FORWARD(int, cairo_image_surface_get_width, (cairo_surface_t * a0), (a0))
FC_FORWARD(void, cairo_line_to, (cairo_t * a0, double a1, double a2), (a0, a1, a2))
FC_FORWARD(void, cairo_move_to, (cairo_t * a0, double a1, double a2), (a0, a1, a2))
FC_FORWARD(void, cairo_new_path, (cairo_t * a0), (a0))
FC_FORWARD(void, cairo_paint, (cairo_t * a0), (a0))
FC_FORWARD(cairo_surface_t*, cairo_pdf_surface_create_for_stream,
           (cairo_write_func_t a0, void* a1, double a2, double a3), (a0, a1, a2, a3))
FC_FORWARD(void, cairo_pdf_surface_set_metadata,
           (cairo_surface_t * a0, cairo_pdf_metadata_t a1, const char* a2), (a0, a1, a2))
FC_FORWARD(void, cairo_rectangle, (cairo_t * a0, double a1, double a2, double a3, double a4),
           (a0, a1, a2, a3, a4))
FC_FORWARD(void, cairo_restore, (cairo_t * a0), (a0))
FC_FORWARD(void, cairo_save, (cairo_t * a0), (a0))
FC_FORWARD(void, cairo_scale, (cairo_t * a0, double a1, double a2), (a0, a1, a2))
FC_FORWARD(void, cairo_set_line_width, (cairo_t * a0, double a1), (a0, a1))
FC_FORWARD(void, cairo_set_source_rgb, (cairo_t * a0, double a1, double a2, double a3),
           (a0, a1, a2, a3))
FC_FORWARD(void, cairo_show_page, (cairo_t * a0), (a0))
FC_FORWARD(cairo_status_t, cairo_status, (cairo_t * a0), (a0))
FC_FORWARD(void, cairo_stroke, (cairo_t * a0), (a0))
FC_FORWARD(void, cairo_surface_destroy, (cairo_surface_t * a0), (a0))
FC_FORWARD(void, cairo_surface_finish, (cairo_surface_t * a0), (a0))
FC_FORWARD(void, cairo_surface_flush, (cairo_surface_t * a0), (a0))
FC_FORWARD(cairo_status_t, cairo_surface_status, (cairo_surface_t * a0), (a0))
FC_FORWARD(cairo_surface_t*, cairo_svg_surface_create_for_stream,
           (cairo_write_func_t a0, void* a1, double a2, double a3), (a0, a1, a2, a3))
FC_FORWARD(void, cairo_svg_surface_set_document_unit, (cairo_surface_t * a0, cairo_svg_unit_t a1),
           (a0, a1))
FC_FORWARD(void, cairo_translate, (cairo_t * a0, double a1, double a2), (a0, a1, a2))
FC_FORWARD(void, g_object_unref, (gpointer a0), (a0))
FC_FORWARD(void, pango_cairo_context_set_font_options,
           (PangoContext * a0, const cairo_font_options_t* a1), (a0, a1))
FC_FORWARD(void, pango_cairo_context_set_resolution, (PangoContext * a0, double a1), (a0, a1))
FC_FORWARD(PangoContext*, pango_cairo_create_context, (cairo_t * a0), (a0))
FC_FORWARD(void, pango_cairo_show_layout, (cairo_t * a0, PangoLayout* a1), (a0, a1))
FC_FORWARD(void, pango_font_description_free, (PangoFontDescription * a0), (a0))
FC_FORWARD(PangoFontDescription*, pango_font_description_from_string, (const char* a0), (a0))
FC_FORWARD(void, pango_font_description_set_size, (PangoFontDescription * a0, gint a1), (a0, a1))
FC_FORWARD(void, pango_font_description_set_weight, (PangoFontDescription * a0, PangoWeight a1),
           (a0, a1))
FC_FORWARD(void, pango_layout_get_size, (PangoLayout * a0, int* a1, int* a2), (a0, a1, a2))
FC_FORWARD(PangoLayout*, pango_layout_new, (PangoContext * a0), (a0))
FC_FORWARD(void, pango_layout_set_font_description,
           (PangoLayout * a0, const PangoFontDescription* a1), (a0, a1))
FC_FORWARD(void, pango_layout_set_text, (PangoLayout * a0, const char* a1, int a2), (a0, a1, a2))
