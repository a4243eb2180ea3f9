#pragma once
// The apparent places of the sun and the moon over a stretch of time, from the program's own
// series evaluated once an hour and interpolated between: the root searches of a day ask for
// hundreds of instants, and the days of a month share the hours where they meet.

#include <ctime>
#include <vector>

namespace forecast {

/// Apparent right ascension and declination of date (radians) and the depression of the
/// horizon that body's rise and set are taken at (radians, positive below).
struct BodyPlace {
  double rightAscension = 0.0;  ///< unwrapped: continuous over the track, any multiple of 2 pi
  double declination = 0.0;
  double horizonDip = 0.0;
};

enum class Body { Sun, Moon };

/// Day number (days of UT since 1899 December 31, 12 h) of a Unix instant.
double dayNumberOf(double unixSeconds);

/// The sun and moon sampled once an hour from `from` to `to` (with two hours' margin each side);
/// placeAt interpolates four neighbouring hours (cubic), which stays within a fraction of a
/// second of arc of the series for both bodies.
class SkyTrack {
 public:
  /// Samples [from - 2 h, to + 2 h].
  SkyTrack(std::time_t from, std::time_t to);

  /// The body's place at an instant of the track's span (clamped to it).
  BodyPlace placeAt(Body body, double unixSeconds) const;
  /// The moon's equatorial horizontal parallax (radians) at the instant.
  double moonParallaxAt(double unixSeconds) const;

  std::time_t first() const { return first_; }
  std::time_t last() const { return first_ + static_cast<std::time_t>(nodes_.size() - 1) * kStep; }

  /// Seconds between samples.
  static constexpr std::time_t kStep = 3600;

 private:
  struct Node {
    double sunRa, sunDec, moonRa, moonDec, moonParallax;
  };
  double interpolate(double unixSeconds, double Node::*field) const;

  std::time_t first_ = 0;
  std::vector<Node> nodes_;
};

}  // namespace forecast
