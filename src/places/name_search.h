#pragma once
// The candidates of a search by name: every table place whose name sounds like the typed
// text, narrowed by its exact letters to what one pick list can show.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "places/place_database.h"

namespace places {

inline constexpr int MAX_SEARCH_HITS = 23;

struct SearchHit {
  const char* name;  // the table's text
  std::string code;  // the name's sound code
  int16_t regionIndex;
  int16_t areaIndex;
  int16_t placeIndex;
};

struct SearchResult {
  std::vector<SearchHit> hits;  // in table order, at most MAX_SEARCH_HITS
  bool more = false;            // more were found than are kept
};

// The sound code of the typed text is compared with every name in table order. While more
// than MAX_SEARCH_HITS remain, names whose character at position 1, 2, ... differs from the
// typed text's (case included) are dropped, one position after the other; a walk stops as soon
// as no more than MAX_SEARCH_HITS remain. What is still too many is cut from the front.
SearchResult findSoundAlikes(const PlaceDatabase& db, std::string_view typed);

// "Cairo, Alexander": the name and its area, as the candidate list shows it.
std::string candidateText(const PlaceDatabase& db, const SearchHit& hit);

}  // namespace places
