// The zone clock against the zone database's own history: daylight saving in both
// hemispheres, zones of half and quarter hours, a zone that moved across the date line, the
// days a change skips or repeats an hour, POSIX rules, and zones that cannot be loaded.

#include "pc/zone_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "../support/scratch_dir.h"
#include "pc/clock.h"

namespace {

// Seconds since 1970 of a UTC date and time.
std::time_t utc(int year, int month, int day, int hour = 0, int minute = 0) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  return timegm(&tm);
}

pc::ZoneClock zone(const char* name) {
  std::optional<pc::ZoneClock> z = pc::ZoneClock::fromTz(name);
  EXPECT_TRUE(z) << name;
  return z ? *z : pc::ZoneClock::fixedMinutesEast(0);
}

TEST(ZoneClock, OffsetsAtInstantsOfEachKindOfZone) {
  struct Case {
    const char* zone;
    std::time_t at;
    int offsetMinutes, standardMinutes;
    bool dst;
  };
  const Case cases[] = {
      {"America/Chicago", utc(2027, 3, 14, 7, 59), -360, -360, false},  // 01:59 CST
      {"America/Chicago", utc(2027, 3, 14, 8, 0), -300, -360, true},    // 03:00 CDT
      {"America/Chicago", utc(2027, 11, 7, 6, 59), -300, -360, true},
      {"America/Chicago", utc(2027, 11, 7, 7, 0), -360, -360, false},
      {"Australia/Adelaide", utc(2027, 1, 10), 630, 570, true},  // southern summer
      {"Australia/Adelaide", utc(2027, 7, 10), 570, 570, false},
      {"Asia/Kolkata", utc(2027, 6, 21), 330, 330, false},
      {"Asia/Kathmandu", utc(2027, 6, 21), 345, 345, false},
      {"Asia/Kathmandu", utc(1980, 6, 21), 330, 330, false},  // before 1986
      {"Pacific/Kiritimati", utc(1994, 6, 1), -600, -600, false},
      {"Pacific/Kiritimati", utc(1995, 6, 1), 840, 840, false},
      {"Europe/Berlin", utc(2027, 3, 28, 0, 59), 60, 60, false},
      {"Europe/Berlin", utc(2027, 3, 28, 1, 0), 120, 60, true},
      {"EST5EDT,M3.2.0,M11.1.0", utc(2027, 3, 14, 6, 59), -300, -300, false},
      {"EST5EDT,M3.2.0,M11.1.0", utc(2027, 3, 14, 7, 0), -240, -300, true},
      {"<+0530>-5:30", utc(2027, 6, 21), 330, 330, false},
      {"XYZ-10ABC,M10.1.0,M4.1.0/3", utc(2027, 1, 10), 660, 600, true},  // southern rule
      {"XYZ-10ABC,M10.1.0,M4.1.0/3", utc(2027, 7, 10), 600, 600, false},
      {"", utc(2027, 6, 21), 0, 0, false},
  };
  for (const Case& c : cases) {
    const pc::ZoneClock clock = zone(c.zone);
    SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.at));
    EXPECT_EQ(clock.offsetSecondsAt(c.at), c.offsetMinutes * 60);
    EXPECT_EQ(clock.standardOffsetSecondsAt(c.at), c.standardMinutes * 60);
    EXPECT_EQ(clock.civil(c.at).daylightSaving, c.dst);
  }
}

// Every hour of two years agrees with the C library reading the same zones, field by field.
TEST(ZoneClock, AgreesWithTheCLibraryHourByHour) {
  const char* saved = std::getenv("TZ");
  const std::string previous = saved != nullptr ? saved : "";
  for (const char* name :
       {"America/Chicago", "Europe/Berlin", "Australia/Sydney", "Asia/Kathmandu",
        "Pacific/Kiritimati", "CST6CDT,M4.1.0,M10.5.0", "XYZ-10ABC,M10.1.0,M4.1.0/3"}) {
    const pc::ZoneClock clock = zone(name);
    setenv("TZ", name, 1);
    tzset();
    for (std::time_t t = utc(1994, 1, 1); t < utc(1996, 1, 1); t += 3600) {
      const std::tm want = pc::localTime(t);
      const pc::CivilTime got = clock.civil(t);
      ASSERT_EQ(got.offsetSeconds, want.tm_gmtoff) << name << " " << t;
      ASSERT_EQ(got.hour, want.tm_hour) << name << " " << t;
      ASSERT_EQ(got.day, want.tm_mday) << name << " " << t;
      ASSERT_EQ(got.weekday, want.tm_wday) << name << " " << t;
      ASSERT_EQ(got.yearDay, want.tm_yday) << name << " " << t;
      ASSERT_EQ(got.daylightSaving, want.tm_isdst > 0) << name << " " << t;
    }
  }
  setenv("TZ", previous.c_str(), 1);
  tzset();
}

// A day the clock skips an hour, repeats one, or skips altogether (Kiritimati went from
// 30 December 1994 to 1 January 1995).
TEST(ZoneClock, GapsAndOverlaps) {
  for (const char* name : {"America/Chicago", "CST6CDT,M3.2.0,M11.1.0"}) {
    SCOPED_TRACE(name);
    const pc::ZoneClock chicago = zone(name);
    // 02:30 does not exist on 14 March 2027: it is read with the offset before (CST).
    EXPECT_EQ(chicago.instantOf(2027, 3, 14, 2, 30), utc(2027, 3, 14, 8, 30));
    // 01:30 occurs twice on 7 November 2027: the first, in CDT.
    EXPECT_EQ(chicago.instantOf(2027, 11, 7, 1, 30), utc(2027, 11, 7, 6, 30));
    EXPECT_EQ(chicago.dayStart(2027, 3, 14), utc(2027, 3, 14, 6));
    EXPECT_EQ(chicago.dayStart(2027, 3, 15) - chicago.dayStart(2027, 3, 14), 23 * 3600);
    EXPECT_EQ(chicago.dayStart(2027, 11, 8) - chicago.dayStart(2027, 11, 7), 25 * 3600);
    EXPECT_EQ(chicago.nextChange(utc(2027, 1, 1)), utc(2027, 3, 14, 8));
  }
  const pc::ZoneClock kiritimati = zone("Pacific/Kiritimati");
  EXPECT_EQ(kiritimati.dayStart(1995, 1, 1), utc(1994, 12, 31, 10));
  const pc::CivilTime first = kiritimati.civil(kiritimati.dayStart(1995, 1, 1));
  EXPECT_EQ(first.day, 1);
  EXPECT_EQ(first.weekday, 0);  // a Sunday
  // A zone whose midnight is skipped: São Paulo began daylight time at 00:00 on 4 Nov 2018.
  const pc::ZoneClock saoPaulo = zone("America/Sao_Paulo");
  EXPECT_EQ(saoPaulo.dayStart(2018, 11, 4), utc(2018, 11, 4, 3));
  EXPECT_EQ(saoPaulo.civil(saoPaulo.dayStart(2018, 11, 4)).hour, 1);
}

// What cannot be loaded is refused, never taken for UTC: unknown names, files that are no
// zone or a damaged one, rules with errors. A copy of the clock shares the loaded zone.
TEST(ZoneClock, RefusesWhatItCannotLoad) {
  testing_support::ScratchDir dir;
  const std::string chicago = testing_support::readText("/usr/share/zoneinfo/America/Chicago");
  testing_support::writeText(dir / "cut.tz", chicago.substr(0, 100));
  testing_support::writeText(dir / "whole.tz", chicago);
  for (const std::string& bad :
       {std::string("Garbage/Nowhere"), std::string("America/Chicgo"), dir / "cut.tz",
        std::string("/etc/passwd"), std::string("CST6CDT,M13.1.0,M10.5.0")}) {
    EXPECT_FALSE(pc::ZoneClock::fromTz(bad)) << bad;
    EXPECT_FALSE(pc::ZoneClock::load(bad)) << bad;
  }
  const std::optional<pc::ZoneClock> whole = pc::ZoneClock::load(dir / "whole.tz");
  ASSERT_TRUE(whole);
  const pc::ZoneClock copy = *whole;
  EXPECT_EQ(copy.offsetSecondsAt(utc(2027, 7, 1)), -300 * 60);
  EXPECT_EQ(copy.name(), dir / "whole.tz");
}

}  // namespace
