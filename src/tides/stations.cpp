/*
 * Turns rows of the generated station table into tide heights and high and low waters, and looks
 * rows up by id or position. harmonicsOf unpacks a reference station's constituents for the
 * prediction functions. A subordinate station instead takes its reference's waters, shifted and
 * adjusted in stationWaters, and stationHeights interpolates between them. The table is constant
 * and nothing unpacked is kept between calls.
 */
#include "tides/stations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tides/station_table.h"

namespace tides {

namespace {

constexpr double kEarthRadiusKm = 6371.0;
// Bytes a constituent takes in the packed table: its index, then its amplitude (0.1 mm) and
// phase (0.01 degree) as little-endian 16-bit numbers.
constexpr std::size_t kHarmonicBytes = 5;

// The cast keeps a byte of 0x80 or more from being sign-extended where char is signed, which would
// corrupt the 16-bit values built from it.
unsigned byteAt(std::size_t offset) {
  return static_cast<unsigned char>(generated::kHarmonicBytes[offset]);
}

}  // namespace

std::span<const StationRow> stationRows() {
  return {generated::kStationRows, generated::kStationCount};
}

// Follows one link only, so the row it leads to must have constituents of its own.
const StationRow& predictedFrom(const StationRow& station) {
  return station.subordinate() ? stationRows()[static_cast<std::size_t>(station.reference)]
                               : station;
}

Harmonics harmonicsOf(const StationRow& subordinateOrNot) {
  const StationRow& station = predictedFrom(subordinateOrNot);
  Harmonics h;
  h.meanLevel = station.meanLevelMm / 1000.0;
  h.terms.reserve(station.harmonicCount);
  for (std::size_t i = 0; i < station.harmonicCount; ++i) {
    // firstHarmonic counts constituents, not bytes: with firstHarmonic 10 and i 2 the entry begins
    // at byte 60.
    const std::size_t at = (station.firstHarmonic + i) * kHarmonicBytes;
    const unsigned amplitude = byteAt(at + 1) | byteAt(at + 2) << 8;
    const unsigned phase = byteAt(at + 3) | byteAt(at + 4) << 8;
    h.terms.push_back({static_cast<uint8_t>(byteAt(at)), amplitude / 10000.0, phase / 100.0});
  }
  return h;
}

std::vector<Extreme> stationWaters(const StationRow& station, UnixSeconds from, UnixSeconds to) {
  if (!station.subordinate()) return extremesBetween(harmonicsOf(station), from, to);
  const WaterOffsets& o = station.offsets;
  // The reference's waters that the offsets may bring into the span.
  const UnixSeconds reach = 60 * std::max(std::abs(o.highMinutes), std::abs(o.lowMinutes));
  // Widened at both ends because highs and lows may move in opposite directions: offsets of +30
  // and -45 minutes give a reach of 2700 seconds.
  std::vector<Extreme> waters = extremesBetween(harmonicsOf(station), from - reach, to + reach);
  for (Extreme& w : waters) {
    w.at += 60 * (w.high ? o.highMinutes : o.lowMinutes);
    // A value of 950 turns a 2.0 m water into 1.9 m as a ratio, or into 2.95 m as an addition.
    const double by = (w.high ? o.highHeightE3 : o.lowHeightE3) / 1000.0;
    w.height = o.ratio ? w.height * by : w.height + by;
  }
  // Highs and lows move by different minutes and can change places; stationHeights relies on the
  // order restored here.
  std::stable_sort(waters.begin(), waters.end(),
                   [](const Extreme& a, const Extreme& b) { return a.at < b.at; });
  std::erase_if(waters, [&](const Extreme& w) { return w.at < from || w.at >= to; });
  return waters;
}

std::vector<double> stationHeights(const StationRow& station, UnixSeconds from, int count,
                                   int step) {
  std::vector<double> heights;
  heights.reserve(static_cast<std::size_t>(std::max(count, 0)));
  if (!station.subordinate()) {
    const Harmonics h = harmonicsOf(station);
    for (int i = 0; i < count; ++i) heights.push_back(heightAt(h, from + i * step));
    return heights;
  }
  // The waters either side of the span, a day beyond it, bracket every instant.
  constexpr UnixSeconds kDay = 86400;
  const std::vector<Extreme> waters =
      stationWaters(station, from - kDay, from + static_cast<UnixSeconds>(count) * step + kDay);
  // Carried from one instant to the next, so the waters are walked once; this needs a step that is
  // not negative.
  std::size_t next = 0;
  for (int i = 0; i < count; ++i) {
    const UnixSeconds at = from + i * step;
    while (next < waters.size() && waters[next].at <= at) ++next;
    // Without a water on both sides there is nothing to interpolate; NaN keeps result i matched to
    // instant i.
    if (next == 0 || next == waters.size()) {
      heights.push_back(std::nan(""));
      continue;
    }
    const Extreme& a = waters[next - 1];
    const Extreme& b = waters[next];
    // Here a.at <= at < b.at, so the divisor is positive. A quarter of the way from 0.4 m to 2.4 m
    // the height is about 0.69 m.
    const double share = static_cast<double>(at - a.at) / static_cast<double>(b.at - a.at);
    heights.push_back(a.height +
                      (b.height - a.height) * (1.0 - std::cos(std::numbers::pi * share)) / 2.0);
  }
  return heights;
}

const StationRow* findStation(std::string_view id) {
  const std::span<const StationRow> rows = stationRows();
  // lower_bound needs the rows sorted by id and may stop at a greater one, hence the equality test
  // after it.
  const auto it = std::lower_bound(
      rows.begin(), rows.end(), id,
      [](const StationRow& row, std::string_view key) { return std::string_view(row.id) < key; });
  return it != rows.end() && std::string_view(it->id) == id ? &*it : nullptr;
}

double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2) {
  constexpr double kRad = std::numbers::pi / 180.0;
  const double dLat = (latitude2 - latitude1) * kRad, dLon = (longitude2 - longitude1) * kRad;
  const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(latitude1 * kRad) *
                                                         std::cos(latitude2 * kRad) *
                                                         std::pow(std::sin(dLon / 2), 2);
  // Rounding can push the root just past 1, where asin would give NaN.
  return 2.0 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

// On a tie the earlier row stays; an empty table leaves station null.
NearStation nearestStation(double latitude, double longitude) {
  NearStation best;
  for (const StationRow& row : stationRows()) {
    const double d = distanceKm(latitude, longitude, row.latitude(), row.longitude());
    if (!best.station || d < best.distanceKm) best = {&row, d};
  }
  return best;
}

std::string_view sourceName(StationSource source) {
  switch (source) {
    case StationSource::Noaa:
      return "US National Oceanic and Atmospheric Administration (public domain)";
    case StationSource::Ticon:
      return "TICON-4, Hart-Davis, Dettmering and Seitz (2025), CC BY 4.0";
  }
  return "";
}

}  // namespace tides
