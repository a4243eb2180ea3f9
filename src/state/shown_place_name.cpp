/*
 * Strips the leading dot and surrounding blanks for display.
 */
#include "state/shown_place_name.h"

namespace state {

std::string shownPlaceName(std::string_view storedName) {
  if (storedName.empty() || storedName.front() != '.') return std::string(storedName);
  const std::string_view rest = storedName.substr(1);
  const auto first = rest.find_first_not_of(' ');
  // A dot followed only by blanks shows as nothing.
  if (first == std::string_view::npos) return "";
  // ".  Elk Lake " becomes "Elk Lake".
  return std::string(rest.substr(first, rest.find_last_not_of(' ') - first + 1));
}

}  // namespace state
