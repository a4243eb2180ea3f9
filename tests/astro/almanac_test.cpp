#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <new>
#include <string>

#include "astro/almanac.h"
#include "astro/rise_set.h"
#include "astro/trig.h"
#include "chart/almanac_clock.h"
#include "digits.h"
#include "pc/clock.h"
#include "state/calendar.h"

// Every allocation of this test program is counted, to show that the almanac makes none.
namespace {
std::size_t newCalls = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++newCalls;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using astro_test::asShown;

constexpr int kYear = 1994;  // the year of the worked examples
// The reference place, 39 deg 52 min N, 91 deg 12 min W, zone 6.
constexpr astro::Observer kAdams{3952, 9112, 360};

// 16:00 local standard time of the day before month0/day, as the chart gives it.
std::time_t chartStartOf(int month0, int day) {
  return state::localStandardMidnight(kYear, month0, day, pc::standardSecondsWest()) - 8 * 3600;
}

// The almanac as the chart computes it, in the given context or one of its own.
astro::Almanac almanacAt(const astro::Observer& where, int month0, int day,
                         const astro::ProgressHook& progress = {},
                         astro::AlmanacContext* context = nullptr) {
  astro::AlmanacContext own;
  return astro::computeAlmanac(context != nullptr ? *context : own, where, kYear, month0, day,
                               chart::processDayClock(where, chartStartOf(month0, day)), progress);
}

class Almanac : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "America/Chicago", 1);
    tzset();
  }

  // The reference place on a date given as month 1..12 and day.
  void compute(int month, int day) { result = almanacAt(kAdams, month - 1, day, {}, &context); }
  const astro::AlmanacDays& days() const { return result.days; }
  const std::array<astro::DaySearchFlags, 4>& flags() const { return result.flags; }

  astro::Almanac result;
  astro::AlmanacContext context;
};

struct Record {
  std::string sunrise, sunset, moonrise, moonset, illumination, proximity;
};

void expectRecord(const astro::AlmanacDays& days, int k, const Record& r) {
  const astro::DayEvents& d = days[static_cast<std::size_t>(k)];
  EXPECT_EQ(asShown(d.sunrise, r.sunrise), r.sunrise) << "day " << k;
  EXPECT_EQ(asShown(d.sunset, r.sunset), r.sunset) << "day " << k;
  EXPECT_EQ(asShown(d.moonrise, r.moonrise), r.moonrise) << "day " << k;
  EXPECT_EQ(asShown(d.moonset, r.moonset), r.moonset) << "day " << k;
  EXPECT_EQ(asShown(d.moonIllumination, r.illumination), r.illumination) << "day " << k;
  EXPECT_EQ(asShown(d.moonProximity, r.proximity), r.proximity) << "day " << k;
}

TEST_F(Almanac, FourDaysAroundJune21UnderDaylightTime) {
  compute(6, 21);
  const astro::AlmanacContext& ctx = context;
  EXPECT_EQ(asShown(ctx.eastLongitude, "-1.5917402778"), "-1.5917402778");
  EXPECT_EQ(asShown(ctx.latitude, "0.6958046"), "0.6958046");
  EXPECT_EQ(asShown(astro::packedAngleDegrees(3952), "39.8667"), "39.8667");
  EXPECT_EQ(asShown(ctx.sampleDay - 4.0, "34504.1"), "34504.1");
  EXPECT_EQ(ctx.zoneHours, 5.0);
  const Record expected[4] = {
      {"5.6084", "20.6031", "17.7292", "3.0665", "78.03", "0.845"},  // June 20
      {"5.6117", "20.6068", "18.8593", "3.8988", "85.67", "0.858"},  // June 21
      {"5.6154", "20.6099", "19.8916", "4.8493", "93.20", "0.839"},  // June 22
      {"5.6197", "20.6125", "20.7965", "5.9008", "97.94", "0.786"},  // June 23
  };
  for (int k = 0; k < 4; ++k) expectRecord(days(), k, expected[k]);
  for (const astro::DaySearchFlags& f : flags()) {
    EXPECT_EQ(f.sun.bits, 0);
    EXPECT_EQ(f.moon.bits, 0);
  }
}

TEST_F(Almanac, DaysWithoutMoonriseOrMoonset) {
  compute(3, 3);
  EXPECT_EQ(days()[1].moonrise, 0.0);
  EXPECT_TRUE(flags()[1].moon.has(astro::EventFlag::RiseNotFound));
  EXPECT_EQ(asShown(days()[1].moonset, "9.998"), "9.998");
  compute(3, 18);
  EXPECT_EQ(days()[1].moonset, 24.0);
  EXPECT_TRUE(flags()[1].moon.has(astro::EventFlag::SetNotFound));
  EXPECT_EQ(asShown(days()[1].moonrise, "9.476"), "9.476");
}

// In 1994 daylight time began on April 3 and ended on October 30. Each day's record must
// equal the record of the same day computed in a window with no change of time.
TEST_F(Almanac, DaylightTimeChangesWithinTheFourDays) {
  struct Case {
    int month, day;            // chosen date with the change inside its four days
    int plainMonth, plainDay;  // chosen date of a window without change
    int shift;                 // day k here is day k + shift there
  };
  const Case cases[] = {
      {4, 2, 3, 31, 2},      // days 0, 1 standard (= Mar 31's days 2, 3)
      {4, 2, 4, 4, -2},      // days 2, 3 daylight (= Apr 4's days 0, 1)
      {10, 29, 10, 27, 2},   // days 0, 1 daylight
      {10, 29, 10, 31, -2},  // days 2, 3 standard
  };
  for (const Case& c : cases) {
    compute(c.plainMonth, c.plainDay);
    const astro::AlmanacDays plain = days();
    compute(c.month, c.day);
    const astro::AlmanacDays& mixed = days();
    for (int k = 0; k < 4; ++k) {
      const int j = k + c.shift;
      if (j < 0 || j > 3) continue;
      const astro::DayEvents& a = mixed[static_cast<std::size_t>(k)];
      const astro::DayEvents& b = plain[static_cast<std::size_t>(j)];
      EXPECT_NEAR(a.sunrise, b.sunrise, 1e-6) << c.month << "-" << c.day << " day " << k;
      EXPECT_NEAR(a.sunset, b.sunset, 1e-6) << c.month << "-" << c.day << " day " << k;
      EXPECT_NEAR(a.moonrise, b.moonrise, 1e-6) << c.month << "-" << c.day << " day " << k;
      EXPECT_NEAR(a.moonset, b.moonset, 1e-6) << c.month << "-" << c.day << " day " << k;
    }
  }
  // Across the change the clock times jump by about an hour.
  compute(4, 2);
  EXPECT_NEAR(days()[2].sunrise - days()[1].sunrise, 1.0, 0.05);
  compute(10, 29);
  EXPECT_NEAR(days()[1].sunrise - days()[2].sunrise, 1.0, 0.05);
}

TEST_F(Almanac, CircumpolarSunFillsClockHoursForTheChart) {
  const astro::Observer north{7000, 9112, 360};
  const astro::Almanac june = almanacAt(north, 5, 21);
  EXPECT_EQ(june.days[1].sunrise, 0.0);  // up all day
  EXPECT_EQ(june.days[1].sunset, 24.0);
  const astro::Almanac december = almanacAt(north, 11, 21);
  EXPECT_EQ(december.days[1].sunrise, 24.0);  // down all day
  EXPECT_EQ(december.days[1].sunset, 0.0);
  EXPECT_TRUE(december.flags[1].sun.has(astro::EventFlag::NeverRises));
}

// The result depends only on the arguments: a second place right after the first gets its
// own times (the searches' caches must not carry the first place over), and computing the
// first place again gives exactly what it gave before.
TEST_F(Almanac, TwoPlacesInARowEachGetTheirOwnDays) {
  const astro::Observer cairo{3700, 8911, 360};  // southern tip of the state
  const astro::Almanac adams = almanacAt(kAdams, 5, 21);
  const astro::Almanac south = almanacAt(cairo, 5, 21);
  // Further south and east, the June day ends earlier.
  EXPECT_NE(south.days[1].sunrise, adams.days[1].sunrise);
  EXPECT_LT(south.days[1].sunset, adams.days[1].sunset - 0.1);
  EXPECT_NE(south.days[1].moonrise, adams.days[1].moonrise);
  const astro::Almanac again = almanacAt(kAdams, 5, 21);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(again.days[k].sunrise, adams.days[k].sunrise) << k;
    EXPECT_EQ(again.days[k].moonset, adams.days[k].moonset) << k;
    EXPECT_EQ(again.days[k].moonIllumination, adams.days[k].moonIllumination) << k;
  }
}

TEST(MoonIllumination, NewAndFullMoon) {
  EXPECT_EQ(asShown(astro::moonIlluminationAt(34344.5), "2.19"), "2.19");    // Jan 12, 0 h UT
  EXPECT_EQ(asShown(astro::moonIlluminationAt(34360.0), "97.41"), "97.41");  // Jan 27, 12 h UT
}

TEST_F(Almanac, AllocatesNothing) {
  compute(6, 21);  // the time zone data is loaded by now
  const std::size_t before = newCalls;
  const astro::Almanac a = almanacAt(kAdams, 5, 21);
  EXPECT_EQ(newCalls, before);
  EXPECT_GT(a.days[1].sunset, a.days[1].sunrise);
}

// Each body evaluation costs one position, one nutation series and one conversion; the
// caches keep everything else out. A cache that stopped working would show here.
TEST_F(Almanac, TrigonometricCallsStayWithinTheEvaluationBudget) {
  int evaluations = 0;
  compute(6, 21);
  const astro::TrigCallCounter counter;
  almanacAt(kAdams, 5, 21, [&] { ++evaluations; });
  const std::uint64_t calls = counter.calls();
  // Searches: two hook calls per evaluation, plus the noon evaluations (8) and the four
  // illumination samples.
  const int bodyEvaluations = evaluations / 2 + 8;
  EXPECT_LE(bodyEvaluations, 88);
  // Moon evaluation: 14 position (8 for the series' four elements) + 10 nutation (its five
  // arguments) + 2 obliquity + 6 conversion + 1 + 5 horizon = 38; the sun's is about as
  // dear (its Kepler iterations vary), an illumination sample a little more. A series
  // summed with a call per term again would add about 100 per evaluation.
  EXPECT_LE(calls, static_cast<std::uint64_t>(bodyEvaluations * 44 + 4 * 50));
  EXPECT_LE(calls, 3000u);
  EXPECT_GT(calls, static_cast<std::uint64_t>(bodyEvaluations * 30));
  RecordProperty("trig_calls", static_cast<int>(calls));
  RecordProperty("body_evaluations", bodyEvaluations);
}

}  // namespace
