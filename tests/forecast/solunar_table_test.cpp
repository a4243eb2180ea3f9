// The solunar table of a local day: the hard days (daylight-saving changes, half-hour and
// 45-minute zones, a zone that moved across the date line, moon runs far north, sunset after
// midnight) at the true times of the independent reference (tools/reference_solunar.py); the
// day's bounds and clock texts; periods kept whole across midnight; and the month's shared sky.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "forecast/month.h"
#include "forecast/solunar_table.h"

namespace {

pc::ZoneClock zone(const char* name) {
  return *pc::ZoneClock::load(name);
}

// "moonset 00:25:20 underfoot 05:58:31 ..." of the table's events, on the clock.
std::vector<std::pair<std::string, int>> eventsOf(const forecast::SolunarDay& d,
                                                  const pc::ZoneClock& clock) {
  std::vector<std::pair<std::string, int>> out;
  for (const forecast::TableEvent& e : d.events) {
    const pc::CivilTime c = clock.civil(e.at);
    out.emplace_back(std::string(forecast::eventName(e.event)),
                     c.hour * 3600 + c.minute * 60 + c.second);
  }
  return out;
}

std::vector<std::pair<std::string, int>> parse(const std::string& text) {
  std::vector<std::pair<std::string, int>> out;
  std::istringstream in(text);
  std::string name, clock;
  while (in >> name >> clock)
    out.emplace_back(name, std::atoi(clock.c_str()) * 3600 + std::atoi(clock.c_str() + 3) * 60 +
                               std::atoi(clock.c_str() + 6));
  return out;
}

std::string allDay(const std::optional<forecast::AllDay>& a) {
  return a ? std::string(forecast::allDayName(*a)) : "-";
}

TEST(SolunarTable, TheHardDaysGiveTheTrueTimes) {
  struct Case {
    const char* where;
    const char* zone;
    int latitude, longitude, year, month, day;
    const char* events;  // the reference's, in time order
    const char* moonAllDay;
    const char* sunAllDay;
  } cases[] = {
      // Daylight saving begins at 02:00: the moonset before it is on standard time.
      {"Quincy", "America/Chicago", 3956, 9125, 2027, 3, 14,
       "moonset 00:25:23 underfoot 05:58:33 sunrise 07:18:58 moonrise 10:28:19 "
       "overhead 18:28:40 sunset 19:11:25",
       "-", "-"},
      // Summer time begins at 02:00: the moonrise before it is on the clock of before.
      {"Berlin", "Europe/Berlin", 5231, -1324, 2027, 3, 28,
       "moonrise 01:23:54 overhead 05:44:23 sunrise 06:51:01 moonset 09:02:53 "
       "underfoot 18:10:35 sunset 19:33:11",
       "-", "-"},
      // The overhead of 23:15 on the 12th is not repeated after midnight on the 13th.
      {"Berlin", "Europe/Berlin", 5231, -1324, 2027, 12, 12,
       "moonset 07:05:47 sunrise 08:07:43 underfoot 10:44:39 moonrise 14:18:13 "
       "sunset 15:52:05 overhead 23:14:56",
       "-", "-"},
      {"Berlin", "Europe/Berlin", 5231, -1324, 2027, 12, 13,
       "sunrise 08:08:42 moonset 08:20:27 underfoot 11:46:01 moonrise 15:10:37 sunset 15:52:02",
       "-", "-"},
      // The underfoot just after midnight is kept.
      {"Berlin", "Europe/Berlin", 5231, -1324, 2027, 1, 8,
       "underfoot 00:20:06 sunrise 08:15:01 moonrise 08:56:14 overhead 12:44:06 "
       "sunset 16:11:18 moonset 16:39:35",
       "-", "-"},
      // 64 degrees north: the moon up all day, both transits still listed.
      {"Reykjavik", "Atlantic/Reykjavik", 6409, 2157, 2027, 11, 16,
       "overhead 02:58:52 sunrise 09:59:04 underfoot 15:29:41 sunset 16:25:12", "up", "-"},
      {"Reykjavik", "Atlantic/Reykjavik", 6409, 2157, 2027, 5, 10,
       "sunrise 04:30:22 underfoot 04:59:37 overhead 17:30:22 sunset 22:20:36", "up", "-"},
      // 66 degrees north: the sun sets after midnight and rises two hours later.
      {"66 N", "Europe/Helsinki", 6600, -2543, 2027, 6, 5,
       "sunset 00:17:40 underfoot 01:20:02 sunrise 02:13:02 overhead 13:52:38", "up", "-"},
      {"66 N", "Europe/Helsinki", 6600, -2543, 2027, 6, 21,
       "moonrise 02:04:08 overhead 02:53:38 moonset 03:53:32 underfoot 15:17:18", "-", "up"},
      // Kiritimati kept UTC-10 until the end of 1994.
      {"Kiritimati", "Pacific/Kiritimati", 152, 15724, 1994, 6, 1,
       "moonrise 00:43:26 sunrise 06:20:46 overhead 06:54:40 moonset 13:06:09 "
       "sunset 18:34:07 underfoot 19:16:04",
       "-", "-"},
      // Half an hour east of a whole-hour zone.
      {"Delhi", "Asia/Kolkata", 2837, -7713, 2027, 6, 21,
       "overhead 01:50:44 sunrise 05:23:49 moonset 07:07:13 underfoot 14:14:36 "
       "sunset 19:21:56 moonrise 21:16:40",
       "-", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + " " + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    const pc::ZoneClock clock = zone(c.zone);
    const forecast::SolunarDay d =
        forecast::solunarDay({c.latitude, c.longitude, 0}, clock, c.year, c.month, c.day);
    const auto got = eventsOf(d, clock);
    const auto want = parse(c.events);
    ASSERT_EQ(got.size(), want.size()) << c.events;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].first, want[i].first);
      const bool riseOrSet = got[i].first == "moonrise" || got[i].first == "moonset";
      EXPECT_LE(std::abs(got[i].second - want[i].second), riseOrSet ? 120 : 60) << got[i].first;
    }
    EXPECT_EQ(allDay(d.moonAllDay), c.moonAllDay);
    EXPECT_EQ(allDay(d.sunAllDay), c.sunAllDay);
  }
}

TEST(SolunarTable, TheDayRunsFromMidnightToMidnightOfThePlacesClock) {
  struct Case {
    const char* zone;
    int year, month, day;
    std::time_t hours;
  } cases[] = {
      {"America/Chicago", 2027, 3, 14, 23},  // spring forward
      {"America/Chicago", 2027, 11, 7, 25},  // fall back
      {"Australia/Sydney", 2027, 4, 4, 25},  // the southern autumn
      {"Asia/Kathmandu", 2027, 6, 21, 24},
  };
  for (const Case& c : cases) {
    const pc::ZoneClock clock = zone(c.zone);
    const forecast::SolunarDay d =
        forecast::solunarDay({3956, 9125, 0}, clock, c.year, c.month, c.day);
    EXPECT_EQ(d.dayEnd - d.dayStart, c.hours * 3600) << c.zone;
    const pc::CivilTime start = clock.civil(d.dayStart);
    EXPECT_EQ(start.day * 100 + start.hour * 10 + start.minute, c.day * 100) << c.zone;
  }
  // 14 March 2027 was a Sunday.
  EXPECT_EQ(forecast::solunarDay({3956, 9125, 0}, zone("America/Chicago"), 2027, 3, 14).weekday, 0);
  // Kiritimati went from UTC-10 to UTC+14 by leaving out Saturday, 31 December 1994.
  const forecast::SolunarDay skipped =
      forecast::solunarDay({152, 15724, 0}, zone("Pacific/Kiritimati"), 1994, 12, 31);
  EXPECT_EQ(skipped.dayEnd, skipped.dayStart);
  EXPECT_TRUE(skipped.events.empty());
  EXPECT_FALSE(skipped.moonAllDay || skipped.sunAllDay);
  EXPECT_EQ(skipped.weekday, 6);
}

TEST(SolunarTable, APeriodAcrossMidnightKeepsItsWholeSpan) {
  const pc::ZoneClock chicago = zone("America/Chicago");
  const forecast::SolunarDay quincy = forecast::solunarDay({3956, 9125, 6}, chicago, 2027, 3, 14);
  const forecast::TableEvent& moonset = quincy.events.front();
  ASSERT_EQ(moonset.event, forecast::SkyEvent::Moonset);
  EXPECT_TRUE(moonset.startsDayBefore);
  EXPECT_FALSE(moonset.endsDayAfter);
  EXPECT_EQ(moonset.end - moonset.start, forecast::kMinorSeconds);
  EXPECT_EQ(forecast::clockText(chicago, moonset.start, quincy.dayStart, quincy.dayEnd), "23:55");

  const pc::ZoneClock berlin = zone("Europe/Berlin");
  const forecast::SolunarDay d = forecast::solunarDay({5231, -1324, -1}, berlin, 2027, 12, 12);
  const forecast::TableEvent& overhead = d.events.back();
  ASSERT_EQ(overhead.event, forecast::SkyEvent::Overhead);
  EXPECT_TRUE(overhead.endsDayAfter);
  EXPECT_EQ(overhead.end - overhead.start, forecast::kMajorSeconds);
  EXPECT_EQ(forecast::isoLocalTime(berlin, overhead.end).substr(0, 10), "2027-12-13");
  // Sun events are instants.
  for (const forecast::TableEvent& e : d.events)
    if (e.kind == forecast::PeriodKind::Sun) {
      EXPECT_EQ(e.start, e.end);
    }
}

TEST(ClockText, RoundsOnceAndNeverShowsAnotherDaysTime) {
  const pc::ZoneClock clock = zone("America/Chicago");
  const std::time_t day = clock.dayStart(2027, 3, 14);
  const std::time_t next = clock.dayStart(2027, 3, 15);
  struct Case {
    std::time_t instant;
    const char* text;
  } cases[] = {
      {next - 20, "23:59"},             // 23:59:40 of the day stays in it
      {next - 40, "23:59"},             // 23:59:20
      {day + 10 * 3600 + 29, "11:00"},  // 10:00:29 CDT is 11:00:29 on the clock
      {day + 10 * 3600 + 30, "11:01"},  // half a minute rounds up
      {day - 20, "00:00"},              // the day before's 23:59:40 shows as its own
      {day + 2 * 3600, "03:00"},        // the hour the clock skips
      {next + 1800, "00:30"},           // a period's end on the next day
  };
  for (const Case& c : cases)
    EXPECT_EQ(forecast::clockText(clock, c.instant, day, next), c.text) << c.instant - day;
}

TEST(IsoLocalTime, GivesTheOffsetInForceToTheSecond) {
  struct Case {
    const char* zone;
    int year, month, day, hour, minute, second;
    const char* text;
  } cases[] = {
      {"America/Chicago", 2027, 3, 14, 0, 23, 10, "2027-03-14T00:23:10-06:00"},
      {"America/Chicago", 2027, 3, 14, 12, 0, 0, "2027-03-14T12:00:00-05:00"},
      {"Asia/Kathmandu", 2027, 6, 21, 5, 9, 0, "2027-06-21T05:09:00+05:45"},
      {"Pacific/Kiritimati", 2027, 6, 1, 23, 59, 59, "2027-06-01T23:59:59+14:00"},
      {"Pacific/Kiritimati", 1994, 6, 1, 6, 20, 46, "1994-06-01T06:20:46-10:00"},
  };
  for (const Case& c : cases) {
    const pc::ZoneClock clock = zone(c.zone);
    EXPECT_EQ(forecast::isoLocalTime(
                  clock, clock.instantOf(c.year, c.month, c.day, c.hour, c.minute, c.second)),
              c.text);
  }
}

TEST(SolunarMonth, GivesEachDayTheTableItHasAlone) {
  // Lord Howe Island moves its clock by half an hour; April holds the change.
  const pc::ZoneClock clock = zone("Australia/Lord_Howe");
  const astro::Observer lordHowe{-3133, -15905, 0};
  const std::vector<forecast::MonthDay> month = forecast::forecastMonth(lordHowe, clock, 2027, 4);
  ASSERT_EQ(month.size(), 30u);
  for (const forecast::MonthDay& m : month) {
    const forecast::SolunarDay& shared = m.day.table;
    const forecast::SolunarDay alone = forecast::solunarDay(lordHowe, clock, 2027, 4, shared.day);
    ASSERT_EQ(shared.events.size(), alone.events.size()) << shared.day;
    for (std::size_t i = 0; i < alone.events.size(); ++i) {
      EXPECT_EQ(shared.events[i].event, alone.events[i].event);
      EXPECT_EQ(shared.events[i].at, alone.events[i].at) << shared.day;
    }
  }
}

}  // namespace
