#include "app/command_inputs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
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

std::vector<std::string> with(std::vector<std::string> args) {
  args.insert(args.end(), kRest.begin(), kRest.end());
  return args;
}

// A table place, the same with items given beside it, and a place by coordinates alone.
TEST(CommandPlace, TablePlaceAndCoordinates) {
  const app::PlaceInput adams = app::commandPlace(chartValues(with({"--place", "Adams"})), 6);
  ASSERT_TRUE(adams.place) << adams.error;
  EXPECT_EQ(*adams.place, (places::Place{"Adams", 3952, 9112, 6}));

  const app::PlaceInput moved = app::commandPlace(
      chartValues(with({"--place", "Adams", "--lat", "4000", "--zone", "5", "--name", "Camp"})), 6);
  ASSERT_TRUE(moved.place) << moved.error;
  EXPECT_EQ(*moved.place, (places::Place{"Camp", 4000, 9112, 5}));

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
  const app::OptionValues feb29 = chartValues({"--date", "2-29", "--png", "x.png"});
  EXPECT_FALSE(app::commandDate(feb29, 1994).date);
  EXPECT_EQ(app::commandDate(feb29, 1994).error,
            "--date: February 1994 has 28 days (got \"2-29\")");
  ASSERT_TRUE(app::commandDate(feb29, 1996).date);
  EXPECT_EQ(app::commandDate(feb29, 1996).date->month0, 1);
  EXPECT_EQ(app::commandDate(chartValues({"--date", "06-31", "--png", "x"}), 1996).error,
            "--date: June has 30 days (got \"06-31\")");
  EXPECT_TRUE(app::commandDate(chartValues({"--date", "12-31", "--png", "x"}), 1994).date);
}

}  // namespace

namespace {

// Sets TZ (or unsets it, for nullptr) while it lives.
class TzScope {
 public:
  explicit TzScope(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    if (tz != nullptr)
      setenv("TZ", tz, 1);
    else
      unsetenv("TZ");
  }
  ~TzScope() {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
  }
  TzScope(const TzScope&) = delete;
  TzScope& operator=(const TzScope&) = delete;

 private:
  std::optional<std::string> saved_;
};

// --tz, else the place's own zone, else TZ (America/Chicago unset, UTC empty); what cannot be
// loaded is an error naming where it came from.
TEST(CommandClock, TzOptionThenThePlacesZoneThenTz) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> placeZone;
    const char* tz;         // nullptr: unset
    int julyOffsetMinutes;  // of the clock, 1 July 2027
    bool chosen;
    std::string error;  // a prefix; empty: a clock
  };
  const Case cases[] = {
      {{"--tz", "Asia/Kathmandu"}, std::nullopt, "Europe/Berlin", 345, true, ""},
      {{"--tz", "Asia/Kolkata"}, "Europe/Berlin", "UTC", 330, true, ""},
      {{}, "Australia/Adelaide", "Europe/Berlin", 570, true, ""},
      {{}, std::nullopt, "Europe/Berlin", 120, false, ""},
      {{}, std::nullopt, nullptr, -300, false, ""},
      {{}, std::nullopt, "", 0, false, ""},
      {{}, std::nullopt, "EST5EDT,M3.2.0,M11.1.0", -240, false, ""},
      {{"--tz", "Mars/Olympus"},
       std::nullopt,
       "UTC",
       0,
       false,
       "--tz: unknown time zone \"Mars/Olympus\""},
      {{"--tz", "/etc/passwd"}, std::nullopt, "UTC", 0, false, "--tz: unknown time zone"},
      {{}, "Mars/Olympus", "UTC", 0, false, "the place's time zone \"Mars/Olympus\""},
      {{}, std::nullopt, "America/Chicgo", 0, false, "TZ names an unknown time zone"},
  };
  const std::time_t july = 1814400000;  // 2027-07-01 00:00 UTC
  for (const Case& c : cases) {
    const TzScope tz(c.tz);
    const app::ClockInput clock = app::commandClock(
        chartValues(with(c.args)),
        c.placeZone ? std::optional<std::string_view>(*c.placeZone) : std::nullopt);
    const std::string label = c.args.empty() ? (c.tz ? c.tz : "(unset)") : c.args[1];
    if (!c.error.empty()) {
      EXPECT_FALSE(clock.clock) << label;
      EXPECT_EQ(clock.error.rfind(c.error, 0), 0u) << label << ": " << clock.error;
      continue;
    }
    ASSERT_TRUE(clock.clock) << label << ": " << clock.error;
    EXPECT_EQ(clock.clock->offsetSecondsAt(july), c.julyOffsetMinutes * 60) << label;
    EXPECT_EQ(clock.chosen, c.chosen) << label;
  }
}

// Beside a chosen clock the zone follows from it (even beside --place), and a --zone that
// disagrees stands but is warned about.
TEST(CommandPlace, ZoneFollowsAChosenClock) {
  const app::PlaceInput india =
      app::commandPlace(chartValues(with({"--lat", "2836", "--lon", "-7712"})), std::nullopt, -330);
  ASSERT_TRUE(india.place) << india.error;
  EXPECT_EQ(india.zoneMinutes, -330);
  EXPECT_EQ(india.place->timeZone, -5);
  EXPECT_TRUE(india.warning.empty());

  const app::PlaceInput quincy =
      app::commandPlace(chartValues(with({"--place", "Quincy"})), std::nullopt, -60);
  ASSERT_TRUE(quincy.place);
  EXPECT_EQ(quincy.zoneMinutes, -60);

  const app::PlaceInput agree =
      app::commandPlace(chartValues(with({"--lat", "2836", "--lon", "-7712", "--zone", "-5:30"})),
                        std::nullopt, -330);
  EXPECT_TRUE(agree.warning.empty()) << agree.warning;
  const app::PlaceInput disagree = app::commandPlace(
      chartValues(with({"--lat", "2836", "--lon", "-7712", "--zone", "-5"})), std::nullopt, -330);
  ASSERT_TRUE(disagree.place);
  EXPECT_EQ(disagree.zoneMinutes, -300);
  EXPECT_EQ(disagree.warning,
            "warning: --zone -5 disagrees with the clock's zone (-5:30 at the date)");

  // Without a chosen clock, a table place keeps its own zone.
  const app::PlaceInput own = app::commandPlace(chartValues(with({"--place", "Quincy"})));
  EXPECT_EQ(own.zoneMinutes, 360);
}

}  // namespace
