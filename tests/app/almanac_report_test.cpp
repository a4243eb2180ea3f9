/*
 * Feeds one hand-written set of four days and their flags to both almanac formatters and compares
 * the text they return. The table is compared whole; the JSON is checked at its head, at chosen
 * fields and at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/almanac_report.h"

namespace {

app::AlmanacQuery newYearsDay() {
  // Angles are degrees times 100 plus minutes, so 3952 is 39 deg 52 min, with north and west
  // positive; the month counts from 0, so 0 is January.
  return app::AlmanacQuery{"Adams", 3952, 9112, 6, 1994, 0, 1, {}};
}

// A fixed set of records (not computed) shows the layout, the dates across the new year
// and the not-converged notes.
TEST(AlmanacReport, TableAndJson) {
  // Index 1 is the day asked for and index 0 the day before, so the first row falls in 1993.
  astro::AlmanacDays days{};
  days[0] = {7.4412, 16.8306, 0.0, 11.2501, 78.5f, 0.5f};
  days[1] = {7.4428, 16.8419, 12.0, 24.0, 85.25f, 0.845f};
  days[2] = {7.4444, 16.8534, 23.995, 0.5, 93.0f, 1.0f};
  days[3] = {7.4456, 16.8649, 1.25, 13.5, 97.94f, 0.786f};
  std::array<astro::DaySearchFlags, 4> flags{};
  flags[0].moon.add(astro::EventFlag::RiseNotFound);
  flags[1].moon.add(astro::EventFlag::SetNotFound);
  flags[3].sun.add(astro::EventFlag::NeverRises);
  const std::string table = app::formatAlmanacTable(newYearsDay(), days, flags);
  // Clock times round to the nearest minute: 7.4412 is 26.47 minutes past seven and shows 7:26,
  // 7.4428 is 26.57 and shows 7:27. 23.995 rounds up to midnight and shows 0:00, while exactly
  // 24.0 shows 24:00.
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

  // The program's JSON schema: its head, then the four days with their notes.
  const std::string json = app::formatAlmanacJson(newYearsDay(), days, flags);
  EXPECT_EQ(json.rfind("{\n  \"version\": 2,\n  \"kind\": \"almanac\",\n  \"place\": {\n"
                       "    \"name\": \"Adams\",\n    \"latitude\": 3952,\n"
                       "    \"longitude\": 9112,\n    \"zone\": 6,\n    \"timeZone\": null\n  },\n"
                       "  \"date\": \"1994-01-01\",\n  \"days\": [\n",
                       0),
            0u)
      << json;
  EXPECT_NE(json.find("      \"dayIndex\": 0,\n      \"date\": \"1993-12-31\",\n"
                      "      \"sunrise\": 7.4412,\n      \"sunriseClock\": \"7:26\",\n"),
            std::string::npos);
  EXPECT_NE(json.find("\"moonrise\": 23.9950,\n      \"moonriseClock\": \"0:00\""),
            std::string::npos);
  EXPECT_NE(json.find("\"moonIllumination\": 85.25,\n      \"moonProximity\": 0.845,\n"
                      "      \"notConverged\": [\"moonset\"],\n      \"noCrossing\": []\n"),
            std::string::npos);
  // The table puts both kinds of note in one column; the JSON keeps a sun that never rises out of
  // notConverged.
  EXPECT_TRUE(
      json.ends_with("\"notConverged\": [],\n      \"noCrossing\": [\"sun never rises\"]\n"
                     "    }\n  ]\n}\n"))
      << json;
}

}  // namespace
