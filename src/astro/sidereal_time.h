#pragma once
// Greenwich and local sidereal time in hours, from day numbers.

namespace astro {

// Sidereal hours at the 0 h UT given as a day number, not wrapped. Keeps a one-entry cache
// of the last midnight: a rise/set search asks for the same date many times.
double siderealBase(double midnight);
// Greenwich sidereal time in [0, 24) at UT hours after the given 0 h UT.
double greenwichSiderealTime(double midnight, double utHours);
// Local sidereal time in [0, 24); the longitude is in radians, positive east.
double localSiderealTime(double instant, double eastLongitude);

}  // namespace astro
