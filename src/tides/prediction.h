#pragma once
// Tide prediction by the harmonic method: the height of the water as the mean level plus the
// sum of the station's constituents, each with the node factor and equilibrium argument of its
// day; high and low waters where the height's rate of change crosses zero.

#include <cstdint>
#include <vector>

namespace tides {

/// One constituent of a station: its index in constituents(), its amplitude in metres and
/// its phase lag in degrees, referred to Greenwich and universal time.
struct Harmonic {
  uint8_t constituent = 0;
  double amplitude = 0;
  double phase = 0;
};

/// What a station's prediction needs: its constituents and the mean level above the datum the
/// heights are given from (0 when heights are about mean sea level).
struct Harmonics {
  std::vector<Harmonic> terms;
  double meanLevel = 0;
};

/// Seconds since 1970-01-01 00:00 UTC.
using UnixSeconds = int64_t;

/// The predicted height in metres above the datum at an instant.
double heightAt(const Harmonics& station, UnixSeconds at);

/// One high or low water: its instant, rounded to the second, and its height in metres.
struct Extreme {
  UnixSeconds at = 0;
  double height = 0;
  bool high = false;

  bool operator==(const Extreme&) const = default;
};

/// Pairs of a high and a low water closer in height than this are a ripple of the curve, not a
/// tide, and are left out.
inline constexpr double kLeastRange = 0.01;

/// Every high and low water from `from` (inclusive) to `to` (exclusive), in time order,
/// each kept against its neighbours as dropRipples says (two highs may follow each other where
/// the water stands for hours). A water is found the same, to a second, whatever span holds it.
std::vector<Extreme> extremesBetween(const Harmonics& station, UnixSeconds from, UnixSeconds to);

}  // namespace tides
