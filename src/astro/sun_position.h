#pragma once
// The sun's geometric ecliptic longitude (mean equinox of date) and distance.

namespace astro {

struct KeplerSolution {
  double trueAnomaly = 0.0;       // radians, correct modulo 2 pi
  double eccentricAnomaly = 0.0;  // radians
};

// Kepler's equation for mean anomaly m (radians) and eccentricity e < 1, solved to 1e-6.
KeplerSolution solveKepler(double meanAnomaly, double eccentricity);

struct SunPosition {
  double longitude = 0.0;  // radians, [0, 2 pi)
  double distance = 0.0;   // astronomical units
};

SunPosition sunPosition(double dayNumber);

}  // namespace astro
