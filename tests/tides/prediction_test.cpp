// High and low waters of a few stations and days, the same waters whatever span is asked for,
// and the station look-ups.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tides/prediction.h"
#include "tides/stations.h"

namespace {

struct Water {
  int hour, minute;  // UTC
  char kind;         // 'H' or 'L'
  double height;     // metres above the station's datum
};

struct StationDay {
  const char* station;
  tides::UnixSeconds dayStart;  // 00:00 UTC
  std::vector<Water> waters;
};

// Semidiurnal with a large diurnal inequality (Seattle, MLLW), semidiurnal with a five-metre
// spring range (Brest, LAT), and diurnal (Fremantle, LAT): one high and one low a day.
const StationDay kDays[] = {
    {"noaa/9447130",
     1782000000 - 1782000000 % 86400,  // 2026-06-21
     {{5, 57, 'H', 3.693}, {12, 40, 'L', 1.230}, {17, 42, 'H', 2.283}, {23, 31, 'L', 0.666}}},
    {"ticon/brest-822-fra-uhslc_fd",
     1789430400,  // 2026-09-15
     {{0, 15, 'L', 1.085}, {6, 9, 'H', 6.338}, {12, 33, 'L', 1.299}, {18, 27, 'H', 6.237}}},
    {"ticon/fremantle-175-aus-uhslc_fd",
     1773100800,  // 2026-03-10
     {{5, 9, 'H', 0.792}, {19, 24, 'L', 0.266}}},
};

TEST(Prediction, HighsAndLowsOfStationDays) {
  for (const StationDay& d : kDays) {
    SCOPED_TRACE(d.station);
    const tides::StationRow* station = tides::findStation(d.station);
    ASSERT_NE(station, nullptr);
    const auto waters =
        tides::extremesBetween(tides::harmonicsOf(*station), d.dayStart, d.dayStart + 86400);
    ASSERT_EQ(waters.size(), d.waters.size());
    for (std::size_t i = 0; i < waters.size(); ++i) {
      const Water& w = d.waters[i];
      const tides::UnixSeconds expected = d.dayStart + w.hour * 3600 + w.minute * 60;
      EXPECT_LE(std::llabs(waters[i].at - expected), 60) << "water " << i;
      EXPECT_EQ(waters[i].high, w.kind == 'H') << "water " << i;
      EXPECT_NEAR(waters[i].height, w.height, 0.01) << "water " << i;
    }
  }
}

TEST(Prediction, AWaterIsTheSameWhateverTheSpanAskedFor) {
  const tides::Harmonics galveston = tides::harmonicsOf(*tides::findStation("noaa/8771450"));
  const tides::UnixSeconds start = 1767225600;  // 2026-01-01
  const auto month = tides::extremesBetween(galveston, start, start + 31 * 86400);
  std::vector<tides::Extreme> byDay;
  for (int day = 0; day < 31; ++day) {
    const auto one =
        tides::extremesBetween(galveston, start + day * 86400, start + (day + 1) * 86400);
    byDay.insert(byDay.end(), one.begin(), one.end());
  }
  ASSERT_EQ(byDay.size(), month.size());
  for (std::size_t i = 0; i < month.size(); ++i) {
    EXPECT_LE(std::llabs(byDay[i].at - month[i].at), 2) << "water " << i;
    EXPECT_EQ(byDay[i].high, month[i].high) << "water " << i;
    EXPECT_NEAR(byDay[i].height, month[i].height, 0.0001) << "water " << i;
  }
}

TEST(Prediction, HeightAtATurningPointIsTheWatersHeight) {
  const tides::Harmonics brest =
      tides::harmonicsOf(*tides::findStation("ticon/brest-822-fra-uhslc_fd"));
  for (const tides::Extreme& e : tides::extremesBetween(brest, 1789430400, 1789430400 + 86400)) {
    EXPECT_NEAR(tides::heightAt(brest, e.at), e.height, 0.001);
    // Half an hour either side the water is lower at a high and higher at a low.
    for (const int side : {-1800, 1800})
      EXPECT_EQ(tides::heightAt(brest, e.at + side) < e.height, e.high);
  }
}

TEST(Prediction, ASubordinateStationsHoursRunFromWaterToWater) {
  // Savannah follows Fort Pulaski, 44 minutes later at high water and 33 at low, the heights
  // times 1.14.
  const tides::StationRow& savannah = *tides::findStation("noaa/8670681");
  const tides::StationRow& pulaski = tides::predictedFrom(savannah);
  EXPECT_STREQ(pulaski.id, "noaa/8670870");
  const tides::UnixSeconds day = 1789430400;  // 2026-09-15
  const auto own = tides::stationWaters(pulaski, day - 86400, day + 2 * 86400);
  const auto moved = tides::stationWaters(savannah, day, day + 86400);
  ASSERT_GE(moved.size(), 3u);
  for (const tides::Extreme& w : moved) {
    const auto it = std::find_if(own.begin(), own.end(), [&](const tides::Extreme& o) {
      return o.at + (o.high ? 44 : 33) * 60 == w.at;
    });
    ASSERT_NE(it, own.end()) << "water at " << w.at;
    EXPECT_EQ(it->high, w.high);
    EXPECT_NEAR(w.height, it->height * 1.14, 1e-9);
    // At a water the hourly curve passes through it, and an hour either side it is lower
    // than a high and higher than a low.
    const auto h = tides::stationHeights(savannah, w.at - 3600, 3, 3600);
    EXPECT_NEAR(h[1], w.height, 1e-9);
    EXPECT_EQ(h[0] < w.height && h[2] < w.height, w.high);
    EXPECT_EQ(h[0] > w.height && h[2] > w.height, !w.high);
  }
}

TEST(Stations, LookUps) {
  const tides::StationRow* seattle = tides::findStation("noaa/9447130");
  ASSERT_NE(seattle, nullptr);
  EXPECT_STREQ(seattle->name, "Seattle");
  EXPECT_STREQ(seattle->datum, "MLLW");
  EXPECT_EQ(tides::findStation("noaa/944713"), nullptr);
  EXPECT_EQ(tides::findStation(""), nullptr);

  const tides::NearStation near = tides::nearestStation(47.6026, -122.3393);
  EXPECT_EQ(near.station, seattle);
  EXPECT_LT(near.distanceKm, 0.1);
  // Chicago is far from any sea.
  EXPECT_GT(tides::nearestStation(41.88, -87.63).distanceKm, 200.0);
  // One degree of latitude, and across the antimeridian.
  EXPECT_NEAR(tides::distanceKm(10, 20, 11, 20), 111.2, 0.1);
  EXPECT_NEAR(tides::distanceKm(0, 179.5, 0, -179.5), 111.2, 0.1);
}

}  // namespace
