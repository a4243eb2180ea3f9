#pragma once
// What the almanac finds for one calendar day at the chosen place.

namespace astro {

// Clock hours are local time with daylight saving time where the platform reports it: 0.0 is
// the midnight at which the day begins, 24.0 the one at which it ends. A body that never
// crosses the horizon that day (only far north or south) has rise 24.0 and set 0.0 when it
// stays below it, rise 0.0 and set 24.0 when it stays above, so the chart shows it down or
// up all day.
struct DayEvents {
  double sunrise = 0.0;           // local clock hours; 0.0 when the search did not converge
  double sunset = 24.0;           // 24.0 when the search did not converge
  double moonrise = 0.0;          // 0.0 when the search did not converge
  double moonset = 24.0;          // 24.0 when the search did not converge
  float moonIllumination = 0.0f;  // percent, 0 new .. 100 full
  float moonProximity = 0.0f;     // about 0 farthest, 1 nearest
};

}  // namespace astro
