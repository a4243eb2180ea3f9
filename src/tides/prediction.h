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

/// A turning point of the curve that rises or falls less than this to a neighbour is a ripple,
/// not a tide, and is left out.
inline constexpr double kLeastRange = 0.01;

/// Every high and low water from `from` (inclusive) to `to` (exclusive), in time order. Left
/// out, least prominent first, are the ripples and any high (or low) that follows one of its
/// own kind within about a quarter of the main tide's period (the lesser of the two goes);
/// where the water stands for hours, two highs (or lows) may follow each other. A water is
/// found the same, to a second, whatever span holds it.
std::vector<Extreme> extremesBetween(const Harmonics& station, UnixSeconds from, UnixSeconds to);

}  // namespace tides
