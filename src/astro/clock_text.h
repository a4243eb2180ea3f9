#pragma once
// Clock hours as the chart prints them.

#include <string>

namespace astro {

// "%2d:%02d" of the clock time x hours (7.25 -> " 7:15"); a time that rounds up to the next
// hour carries into it, and 24 becomes 0 (23.995 -> " 0:00").
std::string formatClockTime(double hours);

}  // namespace astro
