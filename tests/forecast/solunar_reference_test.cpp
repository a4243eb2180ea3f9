// The solunar table against an independent ephemeris (tools/reference_solunar.py, committed as
// tests/data/solunar/reference.txt): every day of a year at world places with half-hour and
// 45-minute zones, daylight saving in both hemispheres, 52 to 66 degrees north and UTC+14.
// Transits, sunrise and sunset within a minute, moonrise and moonset within two, no event lost or
// invented, and the all-day flags right.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forecast/month.h"

namespace {

struct ReferencePlace {
  std::string name, zone;
  int latitude = 0, longitude = 0, year = 0;
  std::map<char, std::vector<std::time_t>> events;  // by kind letter, in time order
  std::map<int, std::string> allDay;                // day of the year -> "U,-" and so on
};

std::vector<ReferencePlace> readReference() {
  std::ifstream in(std::string(TEST_DATA_DIR) + "/solunar/reference.txt");
  std::vector<ReferencePlace> places;
  std::string line;
  std::time_t previous = 0;
  while (std::getline(in, line)) {
    std::istringstream cells(line);
    std::string tag;
    cells >> tag;
    if (tag == "P") {
      ReferencePlace p;
      cells >> p.name >> p.latitude >> p.longitude >> p.zone >> p.year;
      previous = pc::ZoneClock::load(p.zone)->dayStart(p.year, 1, 1);
      places.push_back(p);
    } else if (tag == "E") {
      for (std::string cell; cells >> cell;) {
        previous += std::atol(cell.c_str() + 1);
        places.back().events[cell[0]].push_back(previous);
      }
    } else if (tag == "A") {
      for (std::string cell; cells >> cell;)
        places.back().allDay[std::atoi(cell.c_str())] = cell.substr(cell.find(':') + 1);
    }
  }
  return places;
}

char kindLetter(forecast::SkyEvent e) {
  switch (e) {
    case forecast::SkyEvent::Overhead:
      return 'O';
    case forecast::SkyEvent::Underfoot:
      return 'U';
    case forecast::SkyEvent::Moonrise:
      return 'R';
    case forecast::SkyEvent::Moonset:
      return 'S';
    case forecast::SkyEvent::Sunrise:
      return 'r';
    case forecast::SkyEvent::Sunset:
      break;
  }
  return 's';
}

char allDayLetter(const std::optional<forecast::AllDay>& a) {
  return !a ? '-' : *a == forecast::AllDay::Up ? 'U' : 'D';
}

// Seconds from t to the nearest instant of the sorted list.
std::time_t nearest(const std::vector<std::time_t>& sorted, std::time_t t) {
  const auto it = std::lower_bound(sorted.begin(), sorted.end(), t);
  std::time_t best = 1 << 30;
  if (it != sorted.end()) best = *it - t;
  if (it != sorted.begin()) best = std::min(best, t - *std::prev(it));
  return best;
}

constexpr std::time_t kNearMidnight = 120;

TEST(SolunarReference, EveryDayOfAYearAtWorldPlacesMatchesTheIndependentEphemeris) {
  const std::vector<ReferencePlace> places = readReference();
  ASSERT_EQ(places.size(), 11u);
  for (const ReferencePlace& place : places) {
    SCOPED_TRACE(place.name + " " + std::to_string(place.year));
    const pc::ZoneClock clock = *pc::ZoneClock::load(place.zone);
    const astro::Observer observer{place.latitude, place.longitude, 0};
    std::map<char, std::vector<std::time_t>> ours;
    std::vector<std::time_t> bounds;
    std::map<int, std::string> allDay;
    int yday = 0;
    for (int month = 1; month <= 12; ++month) {
      for (const forecast::MonthDay& m :
           forecast::forecastMonth(observer, clock, place.year, month)) {
        const forecast::SolunarDay& d = m.day.table;
        ++yday;
        bounds.push_back(d.dayStart);
        for (const forecast::TableEvent& e : d.events) ours[kindLetter(e.event)].push_back(e.at);
        const std::string flags =
            std::string(1, allDayLetter(d.moonAllDay)) + "," + allDayLetter(d.sunAllDay);
        if (flags != "-,-") allDay[yday] = flags;
      }
    }
    bounds.push_back(clock.dayStart(place.year + 1, 1, 1));

    int compared = 0;
    for (const char kind : std::string("OURSrs")) {
      const bool moon = kind == 'R' || kind == 'S';
      const char opposite = kind == 'R' ? 'S' : kind == 'S' ? 'R' : kind == 'r' ? 's' : 'r';
      // Where the body only grazes the horizon (a rise and a set within a quarter of an hour)
      // its altitude changes so slowly that a tenth of a minute of arc moves both by minutes.
      const auto tolerance = [&](std::time_t t) -> std::time_t {
        if (kind != 'O' && kind != 'U' && nearest(place.events.at(opposite), t) < 900) return 300;
        return moon ? 120 : 60;
      };
      const std::vector<std::time_t>& want = place.events.at(kind);
      const std::vector<std::time_t>& got = ours[kind];
      for (const std::time_t t : want) {
        // An event at the very edge of the year may fall into the year before or after.
        if (t - bounds.front() < kNearMidnight || bounds.back() - t < kNearMidnight) continue;
        EXPECT_LE(nearest(got, t), tolerance(t)) << kind << " lost or off, reference at " << t;
        ++compared;
      }
      for (const std::time_t t : got)
        EXPECT_LE(nearest(want, t), tolerance(t)) << kind << " invented or off, at " << t;
    }
    EXPECT_GT(compared, 1500);

    // A day may lose its only rise or set to its neighbour when it lies within two minutes of
    // midnight; otherwise the flags agree.
    const auto nearBound = [&](int day) {
      for (const char kind : std::string("RSrs"))
        for (const std::time_t t : place.events.at(kind))
          if (std::abs(t - bounds[std::size_t(day - 1)]) < kNearMidnight ||
              std::abs(t - bounds[std::size_t(day)]) < kNearMidnight)
            return true;
      return false;
    };
    for (int day = 1; day <= yday; ++day) {
      const std::string want = place.allDay.count(day) ? place.allDay.at(day) : "-,-";
      const std::string got = allDay.count(day) ? allDay.at(day) : "-,-";
      if (want != got && !nearBound(day))
        ADD_FAILURE() << "day " << day << ": " << got << " for " << want;
    }
  }
}

}  // namespace
