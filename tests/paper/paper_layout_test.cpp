// The paper's choice, the week's columns and the page layout.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "paper/page_layout.h"
#include "paper/paper_size.h"

namespace {

using paper::kA4;
using paper::kLetter;

TEST(PaperOfLocale, TheTerritoryDecidesAndANameWithoutOneSaysNothing) {
  struct Case {
    std::string_view locale;
    std::optional<double> width;  // the landscape width of the paper said, if any
  };
  const Case cases[] = {
      {"en_US.UTF-8", kLetter.width},
      {"fr_CA", kLetter.width},
      {"es_MX.utf8", kLetter.width},
      {"de_DE@euro", kA4.width},
      {"en_GB.UTF-8", kA4.width},
      {"en_AU", kA4.width},
      {"C", std::nullopt},
      {"C.UTF-8", std::nullopt},
      {"POSIX", std::nullopt},
      {"", std::nullopt},
      {"en_USA", std::nullopt},
      {"en_", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<paper::PaperSize> p = paper::paperOfLocale(c.locale);
    ASSERT_EQ(p.has_value(), c.width.has_value()) << c.locale;
    if (p) {
      EXPECT_EQ(p->width, *c.width) << c.locale;
    }
  }
}

TEST(DefaultPaper, TheLocaleComesBeforeThePlace) {
  setenv("LC_ALL", "", 1);
  setenv("LC_PAPER", "de_DE.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(paper::defaultPaper(true).width, kA4.width);  // LC_PAPER over LANG
  setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_EQ(paper::defaultPaper(false).width, kLetter.width);  // LC_ALL over LC_PAPER
  setenv("LC_ALL", "C.UTF-8", 1);                              // says no country: the place decides
  EXPECT_EQ(paper::defaultPaper(true).width, kLetter.width);
  EXPECT_EQ(paper::defaultPaper(false).width, kA4.width);
  unsetenv("LC_ALL");
  unsetenv("LC_PAPER");
  unsetenv("LANG");
}

TEST(PageLayout, DayOneSitsUnderItsWeekdayAndEveryCellFitsAboveTheLegend) {
  struct Case {
    int days;
    int firstWeekday;
    paper::WeekStart start;
    int column;
    int rows;
  };
  const Case cases[] = {
      {30, 2, paper::WeekStart::Sunday, 2, 5},  // June 2027 begins on a Tuesday
      {30, 2, paper::WeekStart::Monday, 1, 5},
      {31, 0, paper::WeekStart::Monday, 6, 6},  // a Sunday the 1st, weeks from Monday: six rows
      {31, 6, paper::WeekStart::Sunday, 6, 6},
      {28, 0, paper::WeekStart::Sunday, 0, 4},  // February 2026: four full weeks
  };
  for (const paper::PaperSize paperSize : {kA4, kLetter}) {
    for (const Case& c : cases) {
      for (const bool tides : {false, true}) {
        const paper::MonthLayout l =
            paper::monthLayout(c.days, c.firstWeekday, paperSize, c.start, tides);
        EXPECT_EQ(l.firstColumn, c.column);
        EXPECT_EQ(l.rows, c.rows);
        ASSERT_EQ(int(l.days.size()), c.days);
        const paper::Box& first = l.days.front().cell;
        EXPECT_NEAR(first.x, l.grid.x + c.column * l.cellWidth, 1e-9);
        for (int d = 0; d < c.days; ++d) {
          const paper::CellLayout& cell = l.days[static_cast<std::size_t>(d)];
          // The week's day of every date follows from day 1's.
          EXPECT_EQ(int(std::lround((cell.cell.x - l.grid.x) / l.cellWidth)),
                    paper::weekColumn((c.firstWeekday + d) % 7, c.start));
          EXPECT_GE(cell.cell.x, l.margin - 1e-9);
          EXPECT_LE(cell.cell.x + cell.cell.width, paperSize.width - l.margin + 1e-9);
          EXPECT_LE(cell.cell.y + cell.cell.height, l.legend.y);
          // The moon and the curve stay inside their cell and clear of each other.
          EXPECT_LE(cell.moon.x + cell.moon.radius, cell.cell.x + cell.cell.width);
          EXPECT_LT(cell.moon.y + cell.moon.radius, cell.curve.y);
          EXPECT_LE(cell.curve.y + cell.curve.height, cell.cell.y + cell.cell.height);
          // Every row of times, the waters' too, lies above the curve and stays readable.
          const int rows = 3 + cell.tideLines + (cell.phaseLine ? 1 : 0);
          EXPECT_EQ(cell.tideLines, tides ? 2 : 0);
          EXPECT_LE(cell.rowsTop + rows * cell.lineHeight, cell.curve.y + 1e-9)
              << c.days << " days, tides " << tides;
          EXPECT_GE(cell.lineHeight, 6.0);
        }
      }
    }
  }
}

}  // namespace
