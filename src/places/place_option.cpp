/*
 * Takes --place out of a command's arguments and resolves its value to a table place, giving a
 * match, an error line, or neither when the option is absent.
 */
#include "places/place_option.h"

namespace places {

PlaceOption takePlaceOption(std::vector<std::string>& args, const std::string& command) {
  PlaceOption out;
  const std::string prefix = "finnowcast " + command + ": --place: ";
  std::optional<std::string> name;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::optional<std::string> value;
    if (arg == "--place") {
      if (i + 1 >= args.size()) {
        out.error = prefix + "missing value";
        return out;
      }
      value = args[++i];
    } else if (arg.rfind("--place=", 0) == 0) {
      value = arg.substr(8);
    } else {
      rest.push_back(arg);
      continue;
    }
    if (name) {
      out.error = prefix + "given twice";
      return out;
    }
    name = *value;
  }
  // A missing value or a repeated option returns before this, leaving args untouched; a failed
  // lookup comes after it, with the option already removed.
  args = std::move(rest);
  if (!name) return out;
  PlaceLookup found = findPlaceByName(*name);
  if (!found.match) {
    out.error = prefix + found.error;
    return out;
  }
  out.match = std::move(found.match);
  return out;
}

}  // namespace places
