#pragma once
// Calendar pages written to files: PDF (any number of pages), SVG and PNG (one page), each
// written whole or not at all.

#include <string>

#include "paper/calendar_page.h"

namespace paper {

enum class FileKind { Pdf, Svg, Png };

/// Pixels per point of the PNG pages (144 dots an inch).
inline constexpr double kPngScale = 2.0;

/// Writes the month's page to path in the given form. The result is 0, or the errno value of
/// the step that failed (nothing is then left at path, and an existing file stays as it was).
int writeMonthFile(const std::string& path, FileKind kind, const MonthPage& page, PaperSize paper,
                   WeekStart start);

/// Writes the year as a PDF: the best days' page, then one page a month. Errors as above.
int writeYearPdf(const std::string& path, const YearBook& year, PaperSize paper, WeekStart start);

}  // namespace paper
