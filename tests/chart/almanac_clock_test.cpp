// The almanac read on a zone's own clock, against an independent ephemeris
// (tools/reference_almanac.py --zone-days): days the clock changes in both hemispheres, zones
// of half and quarter hours, and a zone whose offset has changed since.

#include "chart/almanac_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/chart_time_base.h"

namespace {

constexpr double kNone = -1.0;

struct ZoneDay {
  const char* name;
  int latitude, longitude, zoneMinutes;
  const char* tz;
  int year, month, day;
  double sunrise, sunset, moonrise, moonset;  // local clock hours of the day
};

// clang-format off
const ZoneDay kZoneDays[] = {
{"Quincy", 3956, 9125, 360, "America/Chicago", 2027, 3, 14, 7.3158, 19.1900, 10.4719, 0.4228},
{"Quincy", 3956, 9125, 360, "America/Chicago", 2027, 11, 7, 6.6894, 16.9481, 13.6361, 1.1083},
{"Berlin", 5231, -1324, -60, "Europe/Berlin", 2027, 3, 28, 6.8500, 19.5528, 1.3981, 9.0481},
{"Berlin", 5231, -1324, -60, "Europe/Berlin", 2027, 10, 31, 7.0039, 16.6514, 9.7047, 17.0219},
{"Sydney", -3352, -15112, -600, "Australia/Sydney", 2027, 4, 4, 6.1519, 17.7853, 3.1606, 16.1758},
{"Sydney", -3352, -15112, -600, "Australia/Sydney", 2027, 10, 3, 6.5081, 18.9822, 7.9072, 22.6039},
{"Adelaide", -3455, -13836, -570, "Australia/Adelaide", 2027, 4, 4, 6.5017, 18.1153, 3.5189, 16.5403},
{"Delhi", 2836, -7712, -330, "Asia/Kolkata", 2027, 6, 21, 5.3986, 19.3658, 21.2781, 7.1222},
{"Kathmandu", 2743, -8519, -345, "Asia/Kathmandu", 2027, 6, 21, 5.1419, 19.0400, 20.9419, 6.8447},
{"Kiritimati", 152, 15723, 600, "Pacific/Kiritimati", 1994, 6, 1, 6.3447, 18.5675, 0.7228, 13.1011},
};
// clang-format on

void expectNear(double got, double want, double minutes, const std::string& what) {
  if (want == kNone) return;
  EXPECT_NEAR(got * 60.0, want * 60.0, minutes) << what << " (minutes)";
}

TEST(AlmanacOnAZoneClock, AgreesWithAnIndependentEphemerisOnTheZonesOwnClock) {
  for (const ZoneDay& z : kZoneDays) {
    const std::string where = std::string(z.name) + " " + std::to_string(z.year) + "-" +
                              std::to_string(z.month) + "-" + std::to_string(z.day) + " ";
    const std::optional<pc::ZoneClock> zone = pc::ZoneClock::load(z.tz);
    ASSERT_TRUE(zone) << z.tz;
    const astro::Observer observer{z.latitude, z.longitude, z.zoneMinutes};
    const int month0 = z.month - 1;
    const model::ChartTimeBase base = model::chartTimeBase(*zone, z.year, month0, z.day);
    const astro::Almanac almanac = astro::computeAlmanac(
        observer, z.year, month0, z.day,
        chart::zoneAlmanacClock(*zone, observer, z.year, month0, z.day, base.chartStart));
    const astro::DayEvents& d = almanac.days[1];
    expectNear(d.sunrise, z.sunrise, 1.0, where + "sunrise");
    expectNear(d.sunset, z.sunset, 1.0, where + "sunset");
    expectNear(d.moonrise, z.moonrise, 2.0, where + "moonrise");
    expectNear(d.moonset, z.moonset, 2.0, where + "moonset");
  }
}

// On the day Berlin's clock skips 02:00..03:00 no event of any of the four days is shown in
// the hour that did not exist; read with one offset for the whole day, the moonrise was.
TEST(AlmanacOnAZoneClock, NoClockTimeOfAGap) {
  const std::optional<pc::ZoneClock> berlin = pc::ZoneClock::load("Europe/Berlin");
  ASSERT_TRUE(berlin);
  const astro::Observer observer{5231, -1324, -60};
  const model::ChartTimeBase base = model::chartTimeBase(*berlin, 2027, 2, 28);
  const astro::Almanac almanac = astro::computeAlmanac(
      observer, 2027, 2, 28,
      chart::zoneAlmanacClock(*berlin, observer, 2027, 2, 28, base.chartStart));
  const astro::DayEvents& d = almanac.days[1];
  for (double hours : {d.sunrise, d.sunset, d.moonrise, d.moonset})
    EXPECT_FALSE(hours >= 2.0 && hours < 3.0) << hours;
  EXPECT_NEAR(d.moonrise, 1.3981, 2.0 / 60);
  // Read with the one offset of the day's noon (CEST), the same moonrise falls in the gap.
  const astro::Almanac old = astro::computeAlmanac(
      observer, 2027, 2, 28, astro::AlmanacClock::perDay({3600, 7200, 7200, 7200}));
  EXPECT_NEAR(old.days[1].moonrise, 2.3981, 2.0 / 60);
}

}  // namespace
