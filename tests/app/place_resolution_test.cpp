// Place names as the commands read them: the Illinois table first, then the world gazetteer,
// and points in decimal degrees.

#include "app/place_resolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_inputs.h"
#include "app/commands.h"

namespace {

TEST(ResolvePlaceName, TableFirstThenTheWorld) {
  struct Case {
    const char* text;
    places::Place place;   // name, coordinates (DDMM, west positive), standard zone hours
    const char* timeZone;  // "" for a table place
  };
  const Case cases[] = {
      // The Illinois table as it always was, and by county.
      {"Quincy", {"Quincy", 3956, 9125, 6}, ""},
      {"quincy, adams l-w", {"Quincy", 3956, 9125, 6}, ""},
      {"Quincy, Adams", {"Quincy", 3956, 9125, 6}, ""},
      {"Hills, Lake in the", {"Hills, Lake in the", 4009, 9100, 6}, ""},
      {"Berlin", {"Berlin", 3946, 8954, 6}, ""},
      // The world.
      {"Berlin, DE", {"Berlin, State of Berlin, Germany", 5231, -1325, -1}, "Europe/Berlin"},
      {"Springfield, MO",
       {"Springfield, Missouri, United States", 3713, 9318, 6},
       "America/Chicago"},
      {"Quincy, Massachusetts",
       {"Quincy, Massachusetts, United States", 4215, 7100, 5},
       "America/New_York"},
      // Washington is also a county of the table, which has no Quincy in it.
      {"Quincy, Washington",
       {"Quincy, Washington, United States", 4714, 11951, 8},
       "America/Los_Angeles"},
      {"sao paulo", {"São Paulo, São Paulo, Brazil", -2333, 4638, 3}, "America/Sao_Paulo"},
      {"Sydney, AU",
       {"Sydney, New South Wales, Australia", -3352, -15112, -10},
       "Australia/Sydney"},
      {"Tokyo", {"Tokyo, Tokyo, Japan", 3541, -13942, -9}, "Asia/Tokyo"},
  };
  for (const Case& c : cases) {
    const app::PlaceNameLookup r = app::resolvePlaceName(c.text, 2027);
    ASSERT_TRUE(r.found) << c.text << ": " << r.error;
    const places::Place& p = r.found->place;
    EXPECT_EQ(p, c.place) << c.text << ": " << p.name << " " << p.latitude << " " << p.longitude
                          << " " << p.timeZone;
    EXPECT_EQ(r.found->origin.timeZone, c.timeZone) << c.text;
    EXPECT_EQ(r.found->origin.world, *c.timeZone != '\0') << c.text;
  }
  const app::PlaceOrigin berlin = app::resolvePlaceName("Berlin, Germany", 2027).found->origin;
  EXPECT_EQ(berlin,
            (app::PlaceOrigin{true, "State of Berlin", "Germany", 3426354, "Europe/Berlin"}));
}

TEST(ResolvePlaceName, ALargerNamesakeElsewhereIsPointedOut) {
  const app::PlaceNameLookup berlin = app::resolvePlaceName("Berlin", 2027);
  EXPECT_NE(berlin.found->note.find("give --place \"Berlin, DE\""), std::string::npos)
      << berlin.found->note;
  // The hint finds what it says.
  const app::PlaceNameLookup quincy = app::resolvePlaceName("Quincy", 2027);
  EXPECT_NE(quincy.found->note.find("--place \"Quincy, MA\""), std::string::npos);
  EXPECT_EQ(app::resolvePlaceName("Quincy, MA", 2027).found->place.name,
            "Quincy, Massachusetts, United States");
  // Asked for by its area, or where the table's own town is the largest, no note.
  EXPECT_EQ(app::resolvePlaceName("Quincy, Adams", 2027).found->note, "");
  EXPECT_EQ(app::resolvePlaceName("Chicago", 2027).found->note, "");
}

TEST(ResolvePlaceName, NoMatchOffersUpToFivePlaces) {
  const app::PlaceNameLookup tokio = app::resolvePlaceName("Tokio", 2027);
  ASSERT_FALSE(tokio.found);
  EXPECT_EQ(tokio.error.rfind("no place named \"Tokio\"; did you mean \"Tokyo, JP\" (Tokyo, "
                              "Tokyo, Japan), ",
                              0),
            0u)
      << tokio.error;
  std::size_t offers = 0;
  for (std::size_t at = tokio.error.find(" ("); at != std::string::npos;
       at = tokio.error.find(" (", at + 1))
    ++offers;
  EXPECT_EQ(offers, 5u) << tokio.error;
  EXPECT_EQ(app::resolvePlaceName("00000000000000", 2027).error,
            "no place named \"00000000000000\" in the Illinois table or the world gazetteer");
}

TEST(ParseCoordinates, DecimalDegreesAndHemispheres) {
  struct Case {
    const char* text;
    bool ok;
    double latitude, longitude;
  };
  const Case cases[] = {
      {"52.52,13.405", true, 52.52, 13.405},
      {"52.52N,13.405E", true, 52.52, 13.405},
      {"33.87s, 151.21e", true, -33.87, 151.21},
      {"-33.87,-70.5", true, -33.87, -70.5},
      {"40.7 N , 74.0 W", true, 40.7, -74.0},
      {"90,180", true, 90, 180},
      {"90.1,0", false, 0, 0},
      {"0,180.5", false, 0, 0},
      {"52.52E,13.4N", false, 0, 0},  // letters on the wrong axes
      {"-52.52N,13.4", false, 0, 0},  // a sign and a letter
      {"52.52", false, 0, 0},
      {"52.52,13.4,7", false, 0, 0},
      {"nan,0", false, 0, 0},
      {"5231,-1324x", false, 0, 0},
      {",", false, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<app::Coordinates> p = app::parseCoordinates(c.text);
    ASSERT_EQ(p.has_value(), c.ok) << c.text;
    if (!p) continue;
    EXPECT_DOUBLE_EQ(p->latitude, c.latitude) << c.text;
    EXPECT_DOUBLE_EQ(p->longitude, c.longitude) << c.text;
  }
  EXPECT_EQ(app::packedAngle(52.52), 5231);
  EXPECT_EQ(app::packedAngle(-13.405), -1324);
  EXPECT_EQ(app::packedAngle(39.9999), 4000);  // 59.994 minutes round up to the next degree
}

app::OptionValues periodsValues(std::vector<std::string> args) {
  args.insert(args.end(), {"--date", "6-21", "--year", "2027"});
  const app::ParseResult r = app::parse(app::periodsCommand(), args);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.values;
}

TEST(CommandPlace, AtTakesTheZoneOfTheNearestPlace) {
  const app::PlaceInput berlin = app::commandPlace(periodsValues({"--at", "52.52N,13.405E"}));
  ASSERT_TRUE(berlin.place) << berlin.error;
  EXPECT_EQ(*berlin.place, (places::Place{"", 5231, -1324, -1}));
  EXPECT_EQ(berlin.origin.timeZone, "Europe/Berlin");
  EXPECT_FALSE(berlin.origin.world);

  // A --zone given wins; beside --place, --at moves the place and keeps its zone.
  const app::PlaceInput zoned =
      app::commandPlace(periodsValues({"--at", "0,-140", "--zone", "9", "--name", "Sea"}));
  ASSERT_TRUE(zoned.place) << zoned.error;
  EXPECT_EQ(*zoned.place, (places::Place{"Sea", 0, 14000, 9}));
  const app::PlaceInput moved =
      app::commandPlace(periodsValues({"--place", "Tokyo", "--at", "35.6,139.5"}));
  ASSERT_TRUE(moved.place) << moved.error;
  EXPECT_EQ(*moved.place, (places::Place{"Tokyo, Tokyo, Japan", 3536, -13930, -9}));
  EXPECT_EQ(moved.origin.timeZone, "Asia/Tokyo");

  struct Refused {
    std::vector<std::string> args;
    const char* error;
  };
  const Refused refused[] = {
      {{"--at", "0,-140"}, "--at: no place of the gazetteer lies within 200 km"},
      {{"--at", "52.5,13.4", "--lat", "5230"}, "--at: give either --at or --lat and --lon"},
      {{"--at", "95,13.4"}, "--at: expected LAT,LON in decimal degrees"},
      // Beyond the latitudes --lat takes, as --lat is.
      {{"--at", "70,20"}, "--at: the point lies at 70 deg 0 min N, beyond the 66 degrees"},
      {{"--place", "Longyearbyen"},
       "--place: Longyearbyen, Svalbard, Svalbard and Jan Mayen lies at 78 deg 13 min N, beyond"},
  };
  for (const Refused& r : refused) {
    const app::PlaceInput p = app::commandPlace(periodsValues(r.args));
    EXPECT_FALSE(p.place);
    EXPECT_EQ(p.error.rfind(r.error, 0), 0u) << p.error;
  }
}

}  // namespace

namespace {

app::DayInput dayOf(std::vector<std::string> args, const char* date) {
  args.insert(args.end(), {"--date", date, "--year", "2027"});
  const app::ParseResult r = app::parse(app::periodsCommand(), args);
  EXPECT_TRUE(r.ok()) << r.error;
  return app::commandDay(r.values);
}

// The place's clock decides, whatever TZ says (the tests run with TZ=America/Chicago); --tz
// overrides it; a table place keeps TZ's.
TEST(CommandDay, AWorldPlaceBringsItsZone) {
  struct Case {
    std::vector<std::string> args;
    const char* date;
    const char* clock;
    int zoneMinutes;  // west of UTC, standard time
  };
  const Case cases[] = {
      {{"--place", "Berlin, DE"}, "03-28", "Europe/Berlin", -60},
      {{"--place", "Sydney, AU"}, "04-04", "Australia/Sydney", -600},
      {{"--place", "Kathmandu"}, "06-21", "Asia/Kathmandu", -345},
      {{"--place", "Berlin, DE", "--tz", "UTC"}, "06-21", "UTC", 0},
      {{"--at", "-33.87,151.21"}, "10-03", "Australia/Sydney", -600},
      {{"--place", "Quincy"}, "06-21", "America/Chicago", 360},
  };
  for (const Case& c : cases) {
    const app::DayInput day = dayOf(c.args, c.date);
    ASSERT_TRUE(day.place) << c.args[1] << ": " << day.error;
    EXPECT_EQ(day.clock.name(), c.clock) << c.args[1];
    EXPECT_EQ(day.zoneMinutes, c.zoneMinutes) << c.args[1];
  }
  EXPECT_EQ(dayOf({"--place", "Berlin, DE", "--tz", "UTC"}, "06-21").origin.timeZone, "UTC");
}

// The chart's title is drawn in fonts of ASCII letters: a world place's accents are left off
// there (the reports keep them); a point without a name is named by its coordinates.
TEST(CommandDay, TheChartNamesAWorldPlaceInLettersItsFontsHave) {
  const app::DayInput day = dayOf({"--place", "sao paulo"}, "06-21");
  ASSERT_TRUE(day.place) << day.error;
  EXPECT_EQ(day.place->name, "São Paulo, São Paulo, Brazil");
  EXPECT_EQ(app::chartRequestFor(*day.place, day.year, day.date).placeName,
            "Sao Paulo, Sao Paulo, Brazil");
  const app::DayInput point = dayOf({"--at", "64.14N,21.94W"}, "06-21");
  ASSERT_TRUE(point.place) << point.error;
  EXPECT_EQ(app::chartRequestFor(*point.place, point.year, point.date).placeName,
            "64 deg 08 min N, 21 deg 56 min W");
}

}  // namespace
