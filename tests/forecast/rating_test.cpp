// The day rating as anglers mean it: its parts from a day's table, its words at their
// thresholds, its rule written the same in the README and the manual page, and over a year at
// three places its ranking against the nearness of new or full moon.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "forecast/month.h"
#include "forecast/rating_rules.h"
#include "forecast/solunar_rating.h"

namespace {

forecast::TableEvent event(forecast::SkyEvent kind, std::time_t at) {
  forecast::TableEvent e;
  e.event = kind;
  e.kind = forecast::periodKindOf(kind);
  e.at = at;
  const std::time_t half = e.kind == forecast::PeriodKind::Major   ? 3600
                           : e.kind == forecast::PeriodKind::Minor ? 1800
                                                                   : 0;
  e.start = at - half;
  e.end = at + half;
  return e;
}

TEST(RatingParts, PhaseDistanceAndPeriodsAtSunriseOrSunset) {
  using forecast::SkyEvent;
  struct Case {
    double daysFromNewOrFull, parallax;
    std::vector<forecast::TableEvent> events;
    double phase, distance, sun;
    int score;
  } cases[] = {
      // Full moon at perigee with a major over sunrise: everything.
      {0.0,
       0.0180,
       {event(SkyEvent::Sunrise, 1000), event(SkyEvent::Overhead, 1000 + 3600)},
       1.0,
       1.0,
       1.0,
       100},
      // Half the phase 3.5 days out, half way to perigee, a minor over sunset.
      {3.5,
       0.01675,
       {event(SkyEvent::Moonrise, 5000), event(SkyEvent::Sunset, 5000 - 1800)},
       0.5,
       0.5,
       0.5,
       50},
      // Near a quarter, at apogee, the periods missing the sun by a second.
      {7.0,
       0.0150,
       {event(SkyEvent::Underfoot, 5000), event(SkyEvent::Sunrise, 5000 + 3601)},
       0.0625,
       0.0,
       0.0,
       4},
      // A major over sunset two days from new moon.
      {1.75,
       0.0156,
       {event(SkyEvent::Sunset, 100), event(SkyEvent::Underfoot, 100)},
       0.8408964152537145,
       0.0,
       1.0,
       79},
  };
  for (const Case& c : cases) {
    forecast::SolunarDay day;
    day.daysFromNewOrFull = c.daysFromNewOrFull;
    day.moonParallax = c.parallax;
    day.events = c.events;
    const forecast::RatingParts p = forecast::ratingParts(day);
    SCOPED_TRACE(c.daysFromNewOrFull);
    EXPECT_NEAR(p.phase, c.phase, 1e-9);
    EXPECT_NEAR(p.distance, c.distance, 1e-9);
    EXPECT_NEAR(p.sun, c.sun, 1e-9);
    EXPECT_EQ(forecast::rateDay(day).score, c.score);
  }
}

TEST(RatingWord, EachThresholdStartsItsWord) {
  for (std::size_t i = 0; i < forecast::kRatingSteps.size(); ++i) {
    const forecast::RatingStep& step = forecast::kRatingSteps[i];
    EXPECT_EQ(forecast::ratingWord(step.from), step.word);
    if (i > 0) {
      EXPECT_EQ(forecast::ratingWord(step.from - 1), forecast::kRatingSteps[i - 1].word);
    }
  }
  EXPECT_EQ(forecast::ratingWord(100), "Best");
  EXPECT_EQ(forecast::ratingWord(0), "Poor");
}

// A file's words with runs of white space made one space, and the manual page's escaped
// hyphens plain.
std::string wordsOf(const std::string& path) {
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '-') continue;
    if (std::isspace(static_cast<unsigned char>(text[i]))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

TEST(RatingRule, TheReadmeAndTheManualPageStateItAsTheCodeDoes) {
  const std::string rule = forecast::ratingRuleText();
  for (const char* file : {"/README.md", "/doc/finnowcast.1"})
    EXPECT_NE(wordsOf(std::string(SOURCE_DIR) + file).find(rule), std::string::npos)
        << file << " does not say: " << rule;
}

// Spearman's rank correlation, ties given their mean rank.
std::vector<double> ranks(const std::vector<double>& x) {
  std::vector<std::size_t> order(x.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
  std::vector<double> r(x.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j + 1 < order.size() && x[order[j + 1]] == x[order[i]]) ++j;
    for (std::size_t k = i; k <= j; ++k) r[order[k]] = 0.5 * double(i + j);
    i = j + 1;
  }
  return r;
}

double rankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
  const std::vector<double> ra = ranks(a), rb = ranks(b);
  const double n = static_cast<double>(a.size());
  double ma = 0, mb = 0;
  for (std::size_t i = 0; i < ra.size(); ++i) ma += ra[i] / n, mb += rb[i] / n;
  double sab = 0, saa = 0, sbb = 0;
  for (std::size_t i = 0; i < ra.size(); ++i) {
    sab += (ra[i] - ma) * (rb[i] - mb);
    saa += (ra[i] - ma) * (ra[i] - ma);
    sbb += (rb[i] - mb) * (rb[i] - mb);
  }
  return sab / std::sqrt(saa * sbb);
}

// Prints the figures the README gives: build/test_forecast --gtest_filter='RatingYear*'
TEST(RatingYear, RanksDaysByNearnessToNewOrFullMoonAndStarsThoseDays) {
  struct Place {
    const char* name;
    const char* zone;
    int latitude, longitude;
  } places[] = {
      {"Quincy", "America/Chicago", 3956, 9125},
      {"Tokyo", "Asia/Tokyo", 3541, -13942},
      {"Sydney", "Australia/Sydney", -3352, -15112},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    const pc::ZoneClock clock = *pc::ZoneClock::load(p.zone);
    std::vector<double> scores, nearness;
    double worstStarred = 0.0;
    for (int month = 1; month <= 12; ++month) {
      for (const forecast::MonthDay& m :
           forecast::forecastMonth({p.latitude, p.longitude, 0}, clock, 2027, month)) {
        scores.push_back(m.day.rating.score);
        nearness.push_back(-m.day.table.daysFromNewOrFull);
        if (m.best) worstStarred = std::max(worstStarred, m.day.table.daysFromNewOrFull);
      }
    }
    const double rho = rankCorrelation(scores, nearness);
    std::printf(
        "%s 2027: rank correlation %.2f over %zu days; starred days within %.1f days of "
        "new or full moon\n",
        p.name, rho, scores.size(), worstStarred);
    EXPECT_GT(rho, 0.8);
    EXPECT_LE(worstStarred, forecast::kPhaseDays);
  }
}

}  // namespace
