/*
 * Checks the almanac command's text handling at both ends: turning arguments into a request, and
 * turning finished day records into a table or JSON. Parsing reports failure through an error
 * string that is empty on success, so the tests look at it before they read the request. Whether
 * the place is complete is a separate question, asked of a request that has already parsed. The
 * report test feeds hand-written records and flags to both formatters, so its expected texts do
 * not depend on the astronomy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/almanac_cli.h"

namespace {

using Args = std::vector<std::string>;

// The expected texts are those of 1994.
astro::AlmanacParse parse(const Args& args) {
  // The arguments carry only month and day. The year given here decides whether 02-29 exists and
  // supplies the year of the report's dates.
  return astro::parseAlmanacArgs(args, 1994);
}

TEST(AlmanacArgs, GoodArguments) {
  // Mixes the two ways to give a value, as the next argument and after an equals sign.
  const astro::AlmanacParse p =
      parse({"--lat", "3952", "--lon=9112", "--zone", "6", "--date", "06-21"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.request.latitude, 3952);
  EXPECT_EQ(p.request.longitude, 9112);
  EXPECT_EQ(p.request.zone, 6);
  // Months count from 0 in the request, so 06 is stored as 5, while the day stays as typed.
  EXPECT_EQ(p.request.month, 5);
  EXPECT_EQ(p.request.day, 21);
  EXPECT_FALSE(p.request.json);
  EXPECT_EQ(astro::checkPlaceComplete(p.request), "");

  // A value may begin with a minus sign without being taken for an option, and the month may have
  // a single digit.
  const astro::AlmanacParse q =
      parse({"--json", "--date", "2-28", "--lat", "-3405", "--lon", "-15130", "--zone", "-9"});
  ASSERT_EQ(q.error, "");
  EXPECT_TRUE(q.request.json);
  EXPECT_EQ(q.request.month, 1);
  EXPECT_EQ(q.request.latitude, -3405);
  EXPECT_EQ(q.request.longitude, -15130);
}

// Every bad argument gets one line that names it.
TEST(AlmanacArgs, ErrorsNameTheArgument) {
  struct Case {
    Args args;
    std::string names;
  };
  // Angles are packed as DDMM, so 9001 is 90 degrees 1 minute, just past the pole, and 18100 is
  // 181 degrees. Zone -9 is accepted above and -10 refused here.
  const Case cases[] = {
      {{"--lat", "39.52", "--date", "06-21"}, "--lat"},
      {{"--lat", "3960", "--date", "06-21"}, "--lat"},  // 60 minutes
      {{"--lat", "9001", "--date", "06-21"}, "--lat"},
      {{"--lat", "", "--date", "06-21"}, "--lat"},
      {{"--lon", "18100", "--date", "06-21"}, "--lon"},
      {{"--lon", "9112x", "--date", "06-21"}, "--lon"},
      {{"--zone", "15", "--date", "06-21"}, "--zone"},
      {{"--zone", "-10", "--date", "06-21"}, "--zone"},
      {{"--zone", "99999999999", "--date", "06-21"}, "--zone"},
      {{"--date", "02-29"}, "--date"},  // 1994 is not a leap year
      {{"--date", "13-01"}, "--date"},
      {{"--date", "06-00"}, "--date"},
      {{"--date", "0621"}, "--date"},
      {{"--date", "06--1"}, "--date"},
      {{"--date", "06-21-"}, "--date"},
      {{"--lat", "3952"}, "--date"},  // missing
      {{"--date"}, "--date"},         // no value
      {{"--json=yes", "--date", "06-21"}, "--json"},
      {{"--latitude", "3952"}, "--latitude"},
      {{"--date", "06-21", "--place", ""}, "--place"},
      {{"--date", "06-21", "--placename", "Quincy"}, "--placename"},
  };
  for (const Case& c : cases) {
    const astro::AlmanacParse p = parse(c.args);
    EXPECT_NE(p.error.find(c.names), std::string::npos) << p.error;
    EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
    // Position 0 means the message starts with the command's name, not merely that it contains it.
    EXPECT_EQ(p.error.rfind("finnowcast almanac: ", 0), 0u) << p.error;
  }
  // Control bytes of the input are shown escaped, never sent to the terminal.
  const astro::AlmanacParse esc = parse({"--lat", "1\x1b[2J"});
  // The date is missing here too, yet the message has to quote the bad latitude value.
  EXPECT_EQ(esc.error.find('\x1b'), std::string::npos);
  EXPECT_NE(esc.error.find("\\x1B"), std::string::npos);
}

TEST(AlmanacArgs, PlaceNameOrIncompletePlace) {
  const astro::AlmanacParse p = parse({"--lat", "3952", "--date", "06-21"});
  ASSERT_EQ(p.error, "");
  // A latitude without a longitude parses without error; only the completeness check names what is
  // absent.
  EXPECT_NE(astro::checkPlaceComplete(p.request).find("--lon"), std::string::npos);
  const astro::AlmanacParse named = parse({"--place", "Hills, Lake in the", "--date", "06-21"});
  ASSERT_EQ(named.error, "");
  EXPECT_EQ(named.request.place, "Hills, Lake in the");
  // Parsing keeps the name as typed, comma included, and fills in no latitude from it.
  EXPECT_FALSE(named.request.latitude);
}

astro::AlmanacRequest june21() {
  // January 1 puts day 0 in the previous year, 1993-12-31, so the year must roll back along with
  // the month.
  return parse({"--lat", "3952", "--lon", "9112", "--zone", "6", "--date", "01-01"}).request;
}

// A fixed set of records (not computed) shows the layout, the dates across the new year
// and the not-converged notes.
TEST(AlmanacReport, TableAndJson) {
  astro::AlmanacDays days{};
  days[0] = {7.4412, 16.8306, 0.0, 11.2501, 78.5f, 0.5f};
  days[1] = {7.4428, 16.8419, 12.0, 24.0, 85.25f, 0.845f};
  // Clock times round to the nearest minute: 0.995 of an hour is 59.7 minutes, so 23.995 carries
  // over and shows as 0:00. The exact 24.0 of day 1 stays 24:00.
  days[2] = {7.4444, 16.8534, 23.995, 0.5, 93.0f, 1.0f};
  days[3] = {7.4456, 16.8649, 1.25, 13.5, 97.94f, 0.786f};
  std::array<astro::DaySearchFlags, 4> flags{};
  flags[0].moon.add(astro::EventFlag::RiseNotFound);
  flags[1].moon.add(astro::EventFlag::SetNotFound);
  // A body that never rises is a different outcome from a search that found no event. The table
  // puts both in its last column, but JSON separates them into noCrossing and notConverged.
  flags[3].sun.add(astro::EventFlag::NeverRises);
  const std::string table = astro::formatAlmanacTable(june21(), days, flags);
  const std::string expected =
      "Almanac for 39 deg 52 min N, 91 deg 12 min W, zone 6, around 1994-01-01\n"
      "day  date        sunrise         sunset          moonrise        moonset         "
      "illum%  proximity  not converged\n"
      "0    1993-12-31   7.4412  7:26   16.8306 16:50    0.0000  0:00   11.2501 11:15    78.50"
      "      0.500  moonrise\n"
      "1    1994-01-01   7.4428  7:27   16.8419 16:51   12.0000 12:00   24.0000 24:00    85.25"
      "      0.845  moonset\n"
      "2    1994-01-02   7.4444  7:27   16.8534 16:51   23.9950  0:00    0.5000  0:30    93.00"
      "      1.000  -\n"
      "3    1994-01-03   7.4456  7:27   16.8649 16:52    1.2500  1:15   13.5000 13:30    97.94"
      "      0.786  sun never rises\n";
  EXPECT_EQ(table, expected);

  const std::string json = astro::formatAlmanacJson(june21(), days, flags);
  EXPECT_EQ(json.rfind("{\"latitude\": 3952, \"longitude\": 9112, \"zone\": 6, \"date\": "
                       "\"1994-01-01\", \"days\": [\n",
                       0),
            0u);
  EXPECT_NE(json.find("{\"dayIndex\": 0, \"date\": \"1993-12-31\", \"sunrise\": 7.4412, "
                      "\"sunriseClock\": \"7:26\", "),
            std::string::npos);
  EXPECT_NE(json.find("\"moonrise\": 23.9950, \"moonriseClock\": \"0:00\""), std::string::npos);
  EXPECT_NE(json.find("\"moonIllumination\": 85.25, \"moonProximity\": 0.845, "
                      "\"notConverged\": [\"moonset\"], \"noCrossing\": []}"),
            std::string::npos);
  // Day 2 has no flags: JSON writes two empty lists where the table prints a dash.
  EXPECT_NE(json.find("\"notConverged\": [], \"noCrossing\": []}"), std::string::npos);
  EXPECT_TRUE(json.ends_with("\"notConverged\": [], \"noCrossing\": [\"sun never rises\"]}\n]}\n"))
      << json;
}

}  // namespace
