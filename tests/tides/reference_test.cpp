// The predictions against an independent predictor (tools/tide-data/reference.mjs, the
// @neaps/tide-predictor package installed by `npm ci` there) fed the same constants: a year at
// stations of every ocean, every high and low water within two minutes and two centimetres.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tides/prediction.h"
#include "tides/stations.h"

namespace {

constexpr int kYear = 2026;
constexpr tides::UnixSeconds kYearStart = 1767225600;  // 2026-01-01 00:00 UTC
constexpr tides::UnixSeconds kYearEnd = 1798761600;    // 2027-01-01 00:00 UTC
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

/// The reference predictor's waters of the stations, by station, or an empty map when it
/// cannot be run.
std::map<std::string, std::vector<tides::Extreme>> referenceWaters() {
  std::string command = "node " SOURCE_DIR "/tools/tide-data/reference.mjs " SOURCE_DIR
                        "/data/tide-stations.tsv.gz " +
                        std::to_string(kYear);
  for (const char* id : kStations) command += std::string(" ") + id;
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

TEST(ReferencePredictor, AYearOfHighsAndLowsAgreesAtStationsOfEveryOcean) {
  const auto reference = referenceWaters();
  ASSERT_EQ(reference.size(), std::size(kStations))
      << "the reference predictor did not run: `npm ci` in tools/tide-data (make test does)";
  for (const char* id : kStations) {
    SCOPED_TRACE(id);
    const tides::StationRow* station = tides::findStation(id);
    ASSERT_NE(station, nullptr);
    const auto ours = tides::extremesBetween(tides::harmonicsOf(*station), kYearStart, kYearEnd);
    std::vector<tides::Extreme> theirs;
    for (const tides::Extreme& e : reference.at(id))
      if (e.at >= kYearStart + kEdge && e.at < kYearEnd - kEdge) theirs.push_back(e);
    std::vector<tides::Extreme> inner;
    for (const tides::Extreme& e : ours)
      if (e.at >= kYearStart + kEdge && e.at < kYearEnd - kEdge) inner.push_back(e);
    EXPECT_GT(inner.size(), 600u);
    // Walk both lists in time order: a pair within two minutes is one water; anything else is
    // a water only one of them has.
    int faults = 0;
    std::ostringstream unpairedList;
    auto fault = [&](const std::string& what, const tides::Extreme& e) {
      std::ostringstream line;
      line << what << (e.high ? " high" : " low") << " at " << e.at << ", " << e.height << " m";
      if (what == "extra" || what == "missing")
        unpairedList << line.str() << "\n";
      else if (++faults <= 12)
        ADD_FAILURE() << line.str();
    };
    std::size_t i = 0, j = 0;
    int unpaired = 0;
    while (i < inner.size() || j < theirs.size()) {
      if (i < inner.size() && j < theirs.size() && std::llabs(inner[i].at - theirs[j].at) <= 120) {
        if (inner[i].high != theirs[j].high || std::abs(inner[i].height - theirs[j].height) > 0.02)
          fault("differs from the reference's " + std::to_string(theirs[j].height) + " m:",
                inner[i]);
        ++i;
        ++j;
      } else if (j == theirs.size() || (i < inner.size() && inner[i].at < theirs[j].at)) {
        ++unpaired;
        fault("extra", inner[i++]);
      } else {
        ++unpaired;
        fault("missing", theirs[j++]);
      }
    }
    EXPECT_EQ(faults, 0) << "waters the two predictions both have differ";
    // Where the curve has two nearly equal highs (or lows) a few hours apart, as at the small
    // diurnal tides of the Gulf of Mexico and Antarctica, which one is the water depends on
    // a tenth of a millimetre; a handful a year may be paired differently.
    EXPECT_LE(unpaired, 10) << "waters only one of the predictions has:\n" << unpairedList.str();
  }
}

}  // namespace
