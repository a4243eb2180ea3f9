#pragma once
// The calendar's pages drawn on any cairo surface (PDF, SVG or an image), in black, white and
// greys only, so a black-and-white printer loses nothing.

#include <cairo.h>

#include "paper/calendar_page.h"

namespace paper {

/// Draws a month's page on the context, whose user units are points of a page of the given
/// size.
void drawMonthPage(cairo_t* cr, const MonthPage& page, PaperSize paper, WeekStart start);

/// Draws the year's first page: each month's best days with their ratings and majors.
void drawBestDaysPage(cairo_t* cr, const YearBook& year, PaperSize paper);

}  // namespace paper
