#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/almanac.h"
#include "astro/day_numbers.h"
#include "astro/rise_set.h"
#include "digits.h"

namespace {

using astro::EventFlag;
using astro::RiseSetStatus;
using astro_test::asShown;
using astro_test::kDeg;

TEST(RiseSetSiderealTimes, Statuses) {
  struct Case {
    double ra, dec, phi, dip;
    RiseSetStatus status;
    double rise, set;  // checked only for RisesAndSets
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0, 0.0, RiseSetStatus::RisesAndSets, 18.0, 6.0},
      {3.0 * 15 * kDeg, 0.0, 0.0, 0.0, RiseSetStatus::RisesAndSets, 21.0, 9.0},
      {0.0, 20 * kDeg, 80 * kDeg, 0.0, RiseSetStatus::NeverSets, 0, 0},
      {0.0, -20 * kDeg, 80 * kDeg, 0.0, RiseSetStatus::NeverRises, 0, 0},
      {0.0, 10 * kDeg, 90 * kDeg, 0.0, RiseSetStatus::Undefined, 0, 0},
      // sin 40 / cos 80 = 3.70 is limited to 1: no dip correction, and the star never sets.
      {0.0, 80 * kDeg, 40 * kDeg, 0.0, RiseSetStatus::NeverSets, 0, 0},
  };
  for (const Case& c : cases) {
    const astro::SiderealRiseSet r = astro::riseSetSiderealTimes(c.ra, c.dec, c.phi, c.dip);
    EXPECT_EQ(r.status, c.status) << c.dec / kDeg << " at " << c.phi / kDeg;
    if (c.status == RiseSetStatus::RisesAndSets) {
      EXPECT_NEAR(r.lstRise, c.rise, 1e-12);
      EXPECT_NEAR(r.lstSet, c.set, 1e-12);
    }
  }
  // A dip lengthens the time above the horizon by the same amount at both ends.
  const astro::SiderealRiseSet dipped =
      astro::riseSetSiderealTimes(0.0, 0.0, 0.0, astro::HORIZON_DIP);
  EXPECT_LT(dipped.lstRise, 18.0);
  EXPECT_NEAR(18.0 - dipped.lstRise, dipped.lstSet - 6.0, 1e-12);
  EXPECT_NEAR(dipped.lstSet - 6.0, astro::HORIZON_DIP / kDeg / 15.0, 1e-12);
}

// The searches' context these tests share, one after another, as one computation would.
astro::AlmanacContext& testContext() {
  static astro::AlmanacContext context;
  return context;
}

// Sets the context for one calendar day at a packed place, as the almanac does.
void useDay(int lat, int lon, double zoneHours, int month, int day) {
  astro::AlmanacContext& ctx = testContext();
  ctx.latitude = astro::packedAngleDegrees(lat) * kDeg;
  ctx.eastLongitude = -astro::packedAngleDegrees(lon) * kDeg;
  ctx.zoneHours = zoneHours;
  // 14:24 UT of the day before + 1: the sample of the day itself.
  ctx.sampleDay = astro::dayNumberFromDate(static_cast<std::int16_t>(month), day, 1994) + 0.6;
}

TEST(RiseSetForDay, SunAndMoonAtTheReferencePlace) {
  struct Case {
    int month, day;
    double zone;
    astro::BodyKind body;
    std::string rise, set;  // clock hours; "" for a search that must fail, "?" not checked
  };
  const Case cases[] = {
      {6, 21, 5.0, astro::BodyKind::Sun, "5.6117", "20.6068"},
      {6, 21, 5.0, astro::BodyKind::Moon, "18.8593", "3.8988"},
      {1, 1, 6.0, astro::BodyKind::Sun, "7.4428", "16.8419"},
      {3, 3, 6.0, astro::BodyKind::Moon, "", "9.998"},   // no moonrise that day
      {3, 18, 6.0, astro::BodyKind::Moon, "9.476", ""},  // no moonset that day
      {7, 15, 6.0, astro::BodyKind::Moon, "?", "23.3534"},
      {7, 18, 6.0, astro::BodyKind::Moon, "?", "0.7848"},
  };
  for (const Case& c : cases) {
    useDay(3952, 9112, c.zone, c.month, c.day);
    astro::riseSetForDay(testContext(), c.body);
    const astro::AlmanacContext& ctx = testContext();
    const std::string label = std::to_string(c.month) + "-" + std::to_string(c.day);
    if (c.rise != "?") {
      EXPECT_EQ(ctx.flags.has(EventFlag::RiseNotFound), c.rise.empty()) << label;
      if (!c.rise.empty()) {
        EXPECT_EQ(asShown(ctx.riseClock, c.rise), c.rise) << label;
      }
    }
    EXPECT_EQ(ctx.flags.has(EventFlag::SetNotFound), c.set.empty()) << label;
    if (!c.set.empty()) {
      EXPECT_EQ(asShown(ctx.setClock, c.set), c.set) << label;
    }
  }
}

// Far east of Greenwich the day worked on is still the sample's own: one hour more of zone puts
// the same moonrise one hour later on the clock, not the next day's (some 50 minutes later
// still). Sydney, 33 deg 52 min S 151 deg 12 min E, 21 June 1994.
TEST(RiseSetForDay, ZonesFarEastWorkOnTheSameDay) {
  std::vector<double> rises;
  for (double zone : {-9.0, -10.0, -11.0, -12.0, -14.0}) {
    useDay(-3352, -15112, zone, 6, 21);
    astro::riseSetForDay(testContext(), astro::BodyKind::Moon);
    ASSERT_FALSE(testContext().flags.has(EventFlag::RiseNotFound)) << zone;
    rises.push_back(testContext().riseClock + zone);  // in UT hours
  }
  for (std::size_t i = 1; i < rises.size(); ++i) EXPECT_NEAR(rises[i], rises[0], 0.05) << i;
}

// Around a set within minutes of midnight the estimates jump across the +-12 hour wrap and
// the search gives up after five evaluations.
TEST(RiseSetForDay, MoonsetNearMidnightAlternatesAndFails) {
  std::vector<double> estimates;
  int calls = 0;
  const astro::ProgressHook afterEach = [&] {
    if (++calls % 2 == 0) estimates.push_back(12.0 + testContext().offset);
  };
  useDay(3952, 9112, 6.0, 7, 16);
  astro::riseSetForDay(testContext(), astro::BodyKind::Moon, afterEach);
  const astro::AlmanacContext& ctx = testContext();
  EXPECT_TRUE(ctx.flags.has(EventFlag::SetNotFound));
  EXPECT_EQ(ctx.step, 6);
  ASSERT_GE(estimates.size(), 5u);
  const std::vector<double> last5(estimates.end() - 5, estimates.end());
  const char* shown[] = {"23.6944", "0.0774", "23.3083", "23.9997", "0.087"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(asShown(last5[i], shown[i]), shown[i]) << i;

  useDay(3952, 9112, 6.0, 7, 17);
  astro::riseSetForDay(testContext(), astro::BodyKind::Moon);
  EXPECT_TRUE(ctx.flags.has(EventFlag::SetNotFound));
}

// Far north the sun stays up or down all day; the clock times then say so to the chart,
// whatever an earlier search left in the context.
TEST(RiseSetForDay, CircumpolarSunIsUpOrDownAllDay) {
  struct Case {
    int lat, month, day;
    EventFlag flag;
    double rise, set;
  };
  const Case cases[] = {
      {7000, 6, 21, EventFlag::NoRiseOrSet, 0.0, 24.0},   // midnight sun
      {7000, 12, 21, EventFlag::NeverRises, 24.0, 0.0},   // polar night
      {9000, 6, 21, EventFlag::NoRiseOrSet, 0.0, 24.0},   // at the pole, sun north
      {9000, 12, 21, EventFlag::NoRiseOrSet, 24.0, 0.0},  // at the pole, sun south
      {-9000, 12, 21, EventFlag::NoRiseOrSet, 0.0, 24.0},
  };
  for (const Case& c : cases) {
    useDay(3952, 9112, 6.0, 6, 21);
    astro::riseSetForDay(testContext(), astro::BodyKind::Sun);  // leaves ordinary times behind
    useDay(c.lat, 9112, 6.0, c.month, c.day);
    astro::riseSetForDay(testContext(), astro::BodyKind::Sun);
    const astro::AlmanacContext& ctx = testContext();
    EXPECT_TRUE(ctx.flags.has(c.flag)) << c.lat << " " << c.month;
    EXPECT_EQ(ctx.riseClock, c.rise) << c.lat << " " << c.month;
    EXPECT_EQ(ctx.setClock, c.set) << c.lat << " " << c.month;
  }
}

// A failed search ends with the not-found clock values, not with those of an earlier body.
TEST(RiseSetForDay, FailedSearchLeavesNotFoundValues) {
  useDay(3952, 9112, 6.0, 6, 21);
  astro::riseSetForDay(testContext(), astro::BodyKind::Sun);
  useDay(3952, 9112, 6.0, 3, 3);
  astro::riseSetForDay(testContext(), astro::BodyKind::Moon);
  EXPECT_TRUE(testContext().flags.has(EventFlag::RiseNotFound));
  EXPECT_EQ(testContext().riseClock, 0.0);
}

TEST(RiseSetForDay, ProgressHookRunsAroundEveryEvaluationAndMayThrow) {
  struct Stop {};
  int calls = 0;
  useDay(3952, 9112, 6.0, 6, 21);
  astro::riseSetForDay(testContext(), astro::BodyKind::Sun, [&] { ++calls; });
  // Two found searches of at least two evaluations each, two calls per evaluation.
  EXPECT_GE(calls, 8);
  EXPECT_EQ(calls % 2, 0);
  EXPECT_LE(calls, 20);
  EXPECT_THROW(astro::riseSetForDay(testContext(), astro::BodyKind::Moon, [] { throw Stop{}; }),
               Stop);
}

}  // namespace
