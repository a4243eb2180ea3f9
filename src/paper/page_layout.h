#pragma once
// Where everything of a month's page lies, in points from the page's top left corner. The
// drawing and the tests that read pages back both take their places from here.

#include <vector>

#include "paper/calendar_page.h"

namespace paper {

/// A rectangle: its top left corner and its size.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// A disc: its centre and radius.
struct Disc {
  double x = 0;
  double y = 0;
  double radius = 0;
};

/// The places of one day's cell and of what it holds.
struct CellLayout {
  Box cell;
  Disc moon;
  Box ratingBar;  ///< the bar's frame; its filled share is the score
  Box curve;      ///< the activity curve's frame: 00 h at its left, 24 h at its right
  double textLeft = 0;
  double textRight = 0;  ///< where the rows' texts must end
  double rowsTop = 0;    ///< the top of the first row of times (the majors)
  double lineHeight = 0;
  int tideLines = 0;      ///< the rows kept for the waters, below the sun's
  bool phaseLine = true;  ///< the moon phase's name has a row of its own, last
};

/// The page of a month: the title, the weekday heads, one cell a day, the legend and the
/// footer.
struct MonthLayout {
  PaperSize paper;
  double margin = 0;
  double titleBaseline = 0;
  double subtitleTop = 0;
  Box grid;  ///< the week rows, without the weekday heads
  double headTop = 0;
  int rows = 0;
  double cellWidth = 0;
  double cellHeight = 0;
  std::vector<CellLayout> days;  ///< day 1 first
  Box legend;
  double legendLine = 0;  ///< the distance between the legend's lines
  double footerTop = 0;
  int firstColumn = 0;  ///< the column of day 1
};

/// The column (0..6) of a weekday (0 = Sunday) in a week that starts as given.
int weekColumn(int weekday, WeekStart start);

/// The layout of a month of daysInMonth days whose first day falls on firstWeekday
/// (0 = Sunday), on the given paper; with tides, each cell keeps two rows for the waters and
/// the legend a line for their station (the phase's name gives way where the cell is short).
MonthLayout monthLayout(int daysInMonth, int firstWeekday, PaperSize paper, WeekStart start,
                        bool tides = false);

}  // namespace paper
