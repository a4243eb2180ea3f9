#pragma once
// The moon's geocentric ecliptic position (mean equinox of date) and horizontal parallax.

namespace astro {

struct MoonPosition {
  double longitude = 0.0;  // radians, [0, 2 pi)
  double latitude = 0.0;   // radians, about +-0.09
  double parallax = 0.0;   // equatorial horizontal parallax, radians, about 0.0157..0.0180
};

MoonPosition moonPosition(double dayNumber);

}  // namespace astro
