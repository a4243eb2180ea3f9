// The predictions against an independent predictor (tools/tide-data/reference.mjs, the
// @neaps/tide-predictor package installed by `npm ci` there) fed the same constants: a year at
// stations of every ocean, and at subordinate stations, every high and low water within two
// minutes and two centimetres.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "tides/prediction.h"
#include "tides/stations.h"

namespace {

// The reference predictor takes the angle Q of M1's node correction from its tangent alone, so
// its M1 turns by 180 degrees whenever the lunar perigee's angle P passes 90 or 270 degrees
// (last in early August 2026); 2025 lies wholly between two such turns, where both agree.
constexpr int kYear = 2025;
constexpr tides::UnixSeconds kYearStart = 1735689600;  // 2025-01-01 00:00 UTC
constexpr tides::UnixSeconds kYearEnd = 1767225600;    // 2026-01-01 00:00 UTC
// A water this close to either end of the year may fall on either side of it in one of the
// two predictions.
constexpr tides::UnixSeconds kEdge = 600;

const char* const kStations[] = {
    "noaa/8443970",                       // Boston, North Atlantic
    "noaa/9447130",                       // Seattle, Puget Sound
    "noaa/1612340",                       // Honolulu, mid-Pacific
    "noaa/8771450",                       // Galveston, Gulf of Mexico (mostly diurnal)
    "noaa/9414290",                       // San Francisco, North Pacific
    "noaa/9497645",                       // Prudhoe Bay, Arctic Ocean (small range)
    "noaa/9812501",                       // Balboa, Gulf of Panama
    "ticon/aasiaat-aas-grl-gloss",        // Disko Bay, Baffin Bay
    "ticon/reykjavik-reyk-isl-icg",       // Iceland
    "ticon/brest-822-fra-uhslc_fd",       // Bay of Biscay
    "ticon/dover-dov-gbr-bodc",           // English Channel
    "ticon/trieste-829-ita-uhslc_fd",     // Adriatic
    "ticon/cape_town-704-zaf-uhslc_fd",   // South Atlantic
    "ticon/port_louis-103-mus-uhslc_fd",  // Indian Ocean
    "ticon/karachi-147-pak-uhslc_fd",     // Arabian Sea
    "ticon/fremantle-175-aus-uhslc_fd",   // Indian Ocean, diurnal
    "ticon/hong_kong-329-hkg-uhslc_fd",   // South China Sea
    "ticon/auckland-070a-nzl-uhslc_rq",   // South Pacific
    "ticon/casey-130-aus-uhslc_fd",       // Southern Ocean
    "ticon/ushuaia-600-arg-uhslc_fd",     // Beagle Channel
};

// Subordinate stations, as offsets of a reference station's waters: by a ratio, by metres added,
// and with the largest shift in time.
const char* const kSubordinates[] = {
    "noaa/8670681",  // Savannah, from Fort Pulaski, ratio
    "noaa/9451851",  // Hobart Bay, Alaska, metres added and taken away
    "noaa/1611683",  // Hanalei Bay, Kauai, an hour early
};

/// The reference predictor's waters of the stations, by station, or an empty map when it
/// cannot be run.
std::map<std::string, std::vector<tides::Extreme>> referenceWaters(
    std::span<const char* const> ids) {
  std::string command = "node " SOURCE_DIR "/tools/tide-data/reference.mjs " SOURCE_DIR
                        "/data/tide-stations.tsv.gz " +
                        std::to_string(kYear);
  for (const char* id : ids) command += std::string(" ") + id;
  std::map<std::string, std::vector<tides::Extreme>> waters;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return waters;
  std::string text;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  if (pclose(pipe) != 0) return {};
  std::istringstream in(text);
  std::string id, kind;
  long long at = 0;
  double height = 0;
  while (in >> id >> at >> kind >> height) waters[id].push_back({at, height, kind == "H"});
  return waters;
}

/// The least rise or fall from the water at `i` to a neighbour in its list.
double prominence(const std::vector<tides::Extreme>& list, std::size_t i) {
  double least = 1e9;
  if (i > 0) least = std::min(least, std::abs(list[i].height - list[i - 1].height));
  if (i + 1 < list.size()) least = std::min(least, std::abs(list[i + 1].height - list[i].height));
  return least;
}

/// A water one list has and the other has not, and where.
struct Unpaired {
  const std::vector<tides::Extreme>* list;
  std::size_t index;
  const char* what;  // "extra" (ours only) or "missing" (the reference's only)
  bool excused = false;
};

/// How many waters of a station's year were compared, and how many told differently were let
/// through.
struct Tally {
  int waters = 0;
  int excused = 0;
};

/// Compares a year of the station's waters with the reference's, each within two minutes and
/// two centimetres, away from the year's ends by `edge`; adds to the tally.
void expectSameYear(const char* id, const std::vector<tides::Extreme>& reference,
                    tides::UnixSeconds edge, Tally& tally) {
  SCOPED_TRACE(id);
  const tides::StationRow* station = tides::findStation(id);
  ASSERT_NE(station, nullptr);
  const auto ours = tides::stationWaters(*station, kYearStart, kYearEnd);
  std::vector<tides::Extreme> theirs;
  for (const tides::Extreme& e : reference)
    if (e.at >= kYearStart + edge && e.at < kYearEnd - edge) theirs.push_back(e);
  std::vector<tides::Extreme> inner;
  for (const tides::Extreme& e : ours)
    if (e.at >= kYearStart + edge && e.at < kYearEnd - edge) inner.push_back(e);
  EXPECT_GT(inner.size(), 600u);
  tally.waters += static_cast<int>(theirs.size());
  // Walk both lists in time order: a pair within two minutes is one water, which must agree
  // in kind and within 2 cm; anything else is a water only one of them has.
  std::vector<Unpaired> unpaired;
  std::size_t i = 0, j = 0;
  while (i < inner.size() || j < theirs.size()) {
    if (i < inner.size() && j < theirs.size() && std::llabs(inner[i].at - theirs[j].at) <= 120) {
      EXPECT_TRUE(inner[i].high == theirs[j].high &&
                  std::abs(inner[i].height - theirs[j].height) <= 0.02)
          << "water at " << inner[i].at << ": ours " << inner[i].height << " m "
          << (inner[i].high ? "high" : "low") << ", the reference's " << theirs[j].height << " m "
          << (theirs[j].high ? "high" : "low");
      ++i;
      ++j;
    } else if (j == theirs.size() || (i < inner.size() && inner[i].at < theirs[j].at)) {
      unpaired.push_back({&inner, i++, "extra"});
    } else {
      unpaired.push_back({&theirs, j++, "missing"});
    }
  }
  // These are the same tide told two ways, and only these are let through:
  // - a high (or low) water whose top is two humps half an hour to 7.5 hours apart (a water
  //   merely placed otherwise is no such case): the reference calls the later hump the
  //   water, this program the higher (at a low, the lower), or the two humps lie within 1 cm
  //   of each other and a tenth of a millimetre between the models decides;
  // - a ripple whose rise or fall lies within a millimetre of the 1 cm that makes it a
  //   water, which a tenth of a millimetre between the two models puts on either side;
  // - where the water stands for hours, one of two highs (or lows) in a row, with no low
  //   between them, that one prediction keeps and the other takes for the same water.
  for (Unpaired& u : unpaired) {
    const std::vector<tides::Extreme>& list = *u.list;
    const tides::Extreme& e = list[u.index];
    if (std::abs(prominence(list, u.index) - tides::kLeastRange) <= 0.001) u.excused = true;
    if ((u.index > 0 && list[u.index - 1].high == e.high) ||
        (u.index + 1 < list.size() && list[u.index + 1].high == e.high))
      u.excused = true;
    for (const Unpaired& other : unpaired) {
      const tides::Extreme& o = (*other.list)[other.index];
      const long long apart = std::llabs(o.at - e.at);
      if (other.list == u.list || o.high != e.high || apart < 1800 || apart > 15 * 1800) continue;
      const tides::Extreme& mine = u.list == &inner ? e : o;
      const tides::Extreme& theirsToo = u.list == &inner ? o : e;
      const bool moreExtreme =
          mine.high ? mine.height > theirsToo.height : mine.height < theirsToo.height;
      if (moreExtreme || std::abs(o.height - e.height) <= 0.01) u.excused = true;
    }
  }
  std::ostringstream left;
  for (const Unpaired& u : unpaired) {
    const tides::Extreme& e = (*u.list)[u.index];
    if (u.excused) {
      ++tally.excused;
      continue;
    }
    left << u.what << (e.high ? " high" : " low") << " at " << e.at << ", " << e.height << " m\n";
  }
  EXPECT_EQ(left.str(), "") << "waters only one of the predictions has";
}

TEST(ReferencePredictor, AYearOfHighsAndLowsAgreesAtStationsOfEveryOcean) {
  const auto reference = referenceWaters(kStations);
  ASSERT_EQ(reference.size(), std::size(kStations))
      << "the reference predictor did not run: `npm ci` in tools/tide-data (make test does)";
  Tally tally;
  for (const char* id : kStations) expectSameYear(id, reference.at(id), kEdge, tally);
  // They are rare, almost all at the stations whose tide is small and diurnal: a few in a
  // thousand waters.
  EXPECT_LE(tally.excused * 200, tally.waters);
  std::printf("%d of %d waters told differently but let through\n", tally.excused, tally.waters);
}

TEST(ReferencePredictor, SubordinateStationsMoveTheirReferenceStationsWaters) {
  const auto reference = referenceWaters(kSubordinates);
  ASSERT_EQ(reference.size(), std::size(kSubordinates))
      << "the reference predictor did not run: `npm ci` in tools/tide-data (make test does)";
  Tally tally;
  // The reference predicts the reference station's year and then moves its waters, so a day
  // at either end is left out.
  for (const char* id : kSubordinates) expectSameYear(id, reference.at(id), 86400, tally);
  EXPECT_LE(tally.excused * 200, tally.waters);
}

}  // namespace
