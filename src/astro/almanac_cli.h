#pragma once
// The almanac command: its arguments and its table and JSON output.
//   finnowcast almanac --lat 3952 --lon 9112 --zone 6 --date 06-21 [--json]
//   finnowcast almanac --place NAME --date 06-21 [--json]

#include <optional>
#include <string>
#include <vector>

#include "astro/almanac.h"

namespace astro {

struct AlmanacRequest {
  // The place: --place NAME is looked up by the caller, which fills in what is missing of
  // latitude, longitude and zone; then checkPlaceComplete says whether anything still is.
  std::optional<std::string> place;
  std::optional<int> latitude;   // degrees * 100 + minutes, north positive
  std::optional<int> longitude;  // degrees * 100 + minutes, west positive
  std::optional<int> zone;       // hours local standard time lags UTC
  int year = 0;                  // the year the date lies in
  int month = 0;                 // 0..11
  int day = 1;                   // 1..31
  bool json = false;
  bool help = false;
};

struct AlmanacParse {
  AlmanacRequest request;
  std::string error;  // one line naming the argument; empty when the arguments are good
};

// Parses the arguments; the date is a day of the year.
AlmanacParse parseAlmanacArgs(const std::vector<std::string>& args, int year);

// The error for a place that is still incomplete after parsing (and any lookup), or empty.
std::string checkPlaceComplete(const AlmanacRequest& request);

// Usage text of the command, for dates of the year.
std::string almanacUsage(int year);

// The four days as a table, and the same as JSON; both end with a newline.
std::string formatAlmanacTable(const AlmanacRequest& request, const AlmanacDays& days,
                               const std::array<DaySearchFlags, 4>& flags);
std::string formatAlmanacJson(const AlmanacRequest& request, const AlmanacDays& days,
                              const std::array<DaySearchFlags, 4>& flags);

}  // namespace astro
