#pragma once
// What the almanac finds for one calendar day at the chosen place.

namespace astro {

struct DayEvents {
  double sunrise = 0.0;           // local clock hours; 0.0 when the search did not converge
  double sunset = 24.0;           // 24.0 when the search did not converge
  double moonrise = 0.0;          // 0.0 when the search did not converge
  double moonset = 24.0;          // 24.0 when the search did not converge
  float moonIllumination = 0.0f;  // percent, 0 new .. 100 full
  float moonProximity = 0.0f;     // about 0 farthest, 1 nearest
};

}  // namespace astro
