#pragma once
// The --place NAME option of the headless commands.

#include <optional>
#include <string>
#include <vector>

#include "places/place_lookup.h"

namespace places {

struct PlaceOption {
  std::optional<PlaceMatch> match;  // set when --place named a table place
  std::string error;                // one line, when --place was given but is not usable
};

// Takes "--place NAME" or "--place=NAME" out of args (the other arguments stay in order) and
// looks the name up (findPlaceByName). command names the command in error lines.
PlaceOption takePlaceOption(std::vector<std::string>& args, const std::string& command);

}  // namespace places
