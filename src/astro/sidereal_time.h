#pragma once
// Greenwich and local sidereal time in hours, from day numbers.

namespace astro {

struct AstroCaches;

/// Sidereal hours at the 0 h UT given as a day number, not wrapped. Keeps the last midnight in
/// the caller's caches, when handed them: a rise/set search asks for the same date many times.
double siderealBase(double midnight, AstroCaches* caches = nullptr);
/// Greenwich sidereal time in [0, 24) at UT hours after the given 0 h UT.
double greenwichSiderealTime(double midnight, double utHours, AstroCaches* caches = nullptr);
/// Local sidereal time in [0, 24); the longitude is in radians, positive east.
double localSiderealTime(double instant, double eastLongitude, AstroCaches* caches = nullptr);

}  // namespace astro
