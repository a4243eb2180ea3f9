/*
 * Parses chart command lines and checks how their values become a place or a date. The parser
 * judges each value by itself; commandPlace and commandDate then judge what needs more, such as a
 * missing coordinate or a day beyond the month's end.
 */
#include "app/command_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands.h"

namespace {

app::OptionValues chartValues(const std::vector<std::string>& args) {
  const app::ParseResult r = app::parse(app::chartCommand(), args);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.values;
}

const std::vector<std::string> kRest = {"--date", "6-21", "--png", "x.png"};

// Works on its own copy, so a caller's case list stays unchanged.
std::vector<std::string> with(std::vector<std::string> args) {
  args.insert(args.end(), kRest.begin(), kRest.end());
  return args;
}

// A table place, the same with items given beside it, and a place by coordinates alone.
TEST(CommandPlace, TablePlaceAndCoordinates) {
  const app::PlaceInput adams = app::commandPlace(chartValues(with({"--place", "Adams"})), 6);
  ASSERT_TRUE(adams.place) << adams.error;
  EXPECT_EQ(*adams.place, (places::Place{"Adams", 3952, 9112, 6}));

  // Options given beside --place replace single items of the table's place: the longitude 9112 is
  // still that of Adams.
  const app::PlaceInput moved = app::commandPlace(
      chartValues(with({"--place", "Adams", "--lat", "4000", "--zone", "5", "--name", "Camp"})), 6);
  ASSERT_TRUE(moved.place) << moved.error;
  EXPECT_EQ(*moved.place, (places::Place{"Camp", 4000, 9112, 5}));

  // Without --zone the default 6 passed in is used, and without --name the name stays empty.
  const app::PlaceInput coords =
      app::commandPlace(chartValues(with({"--lat", "-3405", "--lon", "-15130"})), 6);
  ASSERT_TRUE(coords.place) << coords.error;
  EXPECT_EQ(*coords.place, (places::Place{"", -3405, -15130, 6}));
}

TEST(CommandPlace, WhatIsMissingOrUnknownIsNamed) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> defaultZone;
    std::string error;
  };
  // The last case passes no default zone, so coordinates alone no longer suffice. Errors are
  // compared by their start only.
  const Case cases[] = {
      {{"--place", "Xyzzyville"}, 6, "--place: no place named \"Xyzzyville\""},
      {{"--lat", "3952"}, 6, "--lon: missing"},
      {{"--lon", "9112"}, 6, "--lat: missing"},
      {{"--lat", "3952", "--lon", "9112"}, std::nullopt, "--zone: missing"},
  };
  for (const Case& c : cases) {
    const app::PlaceInput p = app::commandPlace(chartValues(with(c.args)), c.defaultZone);
    EXPECT_FALSE(p.place);
    EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << p.error;
  }
}

// The length of February follows the year asked for.
TEST(CommandDate, DayMustLieInTheMonthOfTheYear) {
  // The parser accepts 2-29 because it knows no year; commandDate refuses it for 1994, where
  // February ends at 28, and takes it for 1996.
  const app::OptionValues feb29 = chartValues({"--date", "2-29", "--png", "x.png"});
  EXPECT_FALSE(app::commandDate(feb29, 1994).date);
  EXPECT_EQ(app::commandDate(feb29, 1994).error, "--date: expected a day of 1994 (got \"2-29\")");
  ASSERT_TRUE(app::commandDate(feb29, 1996).date);
  EXPECT_EQ(app::commandDate(feb29, 1996).date->month0, 1);
  EXPECT_FALSE(app::commandDate(chartValues({"--date", "4-31", "--png", "x"}), 1996).date);
  EXPECT_TRUE(app::commandDate(chartValues({"--date", "12-31", "--png", "x"}), 1994).date);
}

}  // namespace
