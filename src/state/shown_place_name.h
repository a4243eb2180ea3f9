#pragma once
// How a place name is shown on the main screen and in the chart's title.

#include <string>
#include <string_view>

namespace state {

/// The name as the screens show it: a name whose first character is "." has that character
/// replaced by a blank and is trimmed of leading and trailing blanks; any other name is shown
/// as stored. Works on a copy: the stored name, and with it the profile, is never changed.
std::string shownPlaceName(std::string_view storedName);

}  // namespace state
