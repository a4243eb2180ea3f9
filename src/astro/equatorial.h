#pragma once
// Nutation, the obliquity of the ecliptic, and ecliptic to equatorial coordinates. Each of
// the three keeps a one-entry cache keyed by the day number in the caller's caches, when it is
// handed them, since a rise/set search asks for the same instant several times in a row;
// results are always those of a full computation.

namespace astro {

struct AstroCaches;

struct Nutation {
  double obliquity = 0.0;  // nutation in obliquity, radians
  double longitude = 0.0;  // nutation in longitude, radians
};

struct Equatorial {
  double rightAscension = 0.0;  // radians, [0, 2 pi)
  double declination = 0.0;     // radians
};

/// Nutation in longitude and obliquity at the instant.
Nutation nutation(double dayNumber, AstroCaches* caches = nullptr);
/// Mean obliquity of the ecliptic, radians.
double meanObliquity(double dayNumber, AstroCaches* caches = nullptr);
/// Ecliptic latitude and longitude of date (radians) to equatorial, with the true obliquity.
Equatorial eclipticToEquatorial(double dayNumber, double latitude, double longitude,
                                AstroCaches* caches = nullptr);

}  // namespace astro
