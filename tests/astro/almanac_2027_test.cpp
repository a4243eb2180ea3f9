// The almanac of 2027 at three places of the world against an independent method: the sun of
// the IAU 2000/2006 Earth ephemeris and the moon of the moon98 series (ERFA), each crossing the
// program's own horizon (tools/reference_almanac.py made the table and says how). The sun
// agrees well within a minute and the moon within two.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "astro/almanac.h"
#include "chart/almanac_clock.h"
#include "pc/clock.h"
#include "state/calendar.h"

namespace {

constexpr double kNone = -1.0;  // no such event on that day

struct Reference {
  const char* name;
  int latitude, longitude, zone;
  const char* tz;
  int month, day;
  double sunrise, sunset, moonrise, moonset;  // local clock hours
};

// clang-format off
constexpr Reference kReference[] = {
    {"Quincy", 3956, 9125, 6, "America/Chicago", 1, 15, 7.4250, 17.0833, 10.9808, 0.0578},
    {"Quincy", 3956, 9125, 6, "America/Chicago", 3, 20, 7.1553, 19.2936, 17.5947, 6.0911},
    {"Quincy", 3956, 9125, 6, "America/Chicago", 6, 21, 5.6203, 20.6300, 22.7183, 7.8172},
    {"Quincy", 3956, 9125, 6, "America/Chicago", 9, 22, 6.8856, 19.0492, 23.0239, 14.0550},
    {"Quincy", 3956, 9125, 6, "America/Chicago", 12, 21, 7.3947, 16.7297, 1.1397, 12.3819},
    {"Berlin", 5231, -1324, -1, "Europe/Berlin", 1, 15, 8.1683, 16.3631, 10.4783, 0.0625},
    {"Berlin", 5231, -1324, -1, "Europe/Berlin", 3, 20, 6.1642, 18.3183, 15.9744, 5.3331},
    {"Berlin", 5231, -1324, -1, "Europe/Berlin", 6, 21, 4.7183, 21.5544, 23.3347, 6.6478},
    {"Berlin", 5231, -1324, -1, "Europe/Berlin", 9, 22, 6.8617, 19.0947, 21.5894, 14.9122},
    {"Berlin", 5231, -1324, -1, "Europe/Berlin", 12, 21, 8.2461, 15.8981, 1.0436, 11.9514},
    {"Sydney", -3352, -15112, -10, "Australia/Sydney", 1, 15, 5.9889, 20.1519, 12.5489, 23.9017},
    {"Sydney", -3352, -15112, -10, "Australia/Sydney", 3, 20, 6.9642, 19.1225, 17.6992, 4.1472},
    {"Sydney", -3352, -15112, -10, "Australia/Sydney", 6, 21, 6.9989, 16.8975, 18.7178, 8.6500},
    {"Sydney", -3352, -15112, -10, "Australia/Sydney", 9, 22, 5.7617, 17.8519, kNone, 9.1114},
    {"Sydney", -3352, -15112, -10, "Australia/Sydney", 12, 21, 5.6761, 20.0889, 0.7200, 13.6967},
};
// clang-format on

// Sets TZ for one place and puts the test's own back afterwards.
class ZoneScope {
 public:
  explicit ZoneScope(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneScope() {
    if (saved_.empty())
      unsetenv("TZ");
    else
      setenv("TZ", saved_.c_str(), 1);
    tzset();
  }

 private:
  std::string saved_;
};

void expectEvent(double got, double want, double notFound, double toleranceMinutes,
                 const std::string& what) {
  if (want == kNone) {
    EXPECT_EQ(got, notFound) << what << ": there is none that day";
    return;
  }
  EXPECT_NEAR(got * 60.0, want * 60.0, toleranceMinutes) << what << " (minutes)";
}

TEST(Almanac2027, AgreesWithAnIndependentEphemerisAtThreePlaces) {
  double worstSun = 0.0, worstMoon = 0.0;
  for (const Reference& r : kReference) {
    const ZoneScope zone(r.tz);
    // 16:00 local standard time of the day before, as the chart asks.
    const std::time_t chartStart =
        state::localStandardMidnight(2027, r.month - 1, r.day, pc::standardSecondsWest()) -
        8 * 3600;
    const astro::Observer observer{r.latitude, r.longitude, r.zone * 60};
    const astro::Almanac almanac = astro::computeAlmanac(
        observer, 2027, r.month - 1, r.day, chart::processDayClock(observer, chartStart));
    const astro::DayEvents& d = almanac.days[1];
    const std::string where =
        std::string(r.name) + " " + std::to_string(r.month) + "-" + std::to_string(r.day) + " ";
    expectEvent(d.sunrise, r.sunrise, 0.0, 1.0, where + "sunrise");
    expectEvent(d.sunset, r.sunset, 24.0, 1.0, where + "sunset");
    expectEvent(d.moonrise, r.moonrise, 0.0, 2.0, where + "moonrise");
    expectEvent(d.moonset, r.moonset, 24.0, 2.0, where + "moonset");
    worstSun =
        std::max({worstSun, std::fabs(d.sunrise - r.sunrise), std::fabs(d.sunset - r.sunset)});
    if (r.moonrise != kNone) worstMoon = std::max(worstMoon, std::fabs(d.moonrise - r.moonrise));
    if (r.moonset != kNone) worstMoon = std::max(worstMoon, std::fabs(d.moonset - r.moonset));
  }
  RecordProperty("worst_sun_seconds", static_cast<int>(worstSun * 3600));
  RecordProperty("worst_moon_seconds", static_cast<int>(worstMoon * 3600));
}

}  // namespace
