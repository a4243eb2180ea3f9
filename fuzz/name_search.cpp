// The search by name on arbitrary typed text against the real place table: never more hits
// than one pick list shows, each naming a real table entry, in table order.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <tuple>

#include "places/name_search.h"
#include "places/place_database.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const places::PlaceDatabase& db = places::placeDatabase();
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const places::SearchResult result = places::findSoundAlikes(db, typed);
  check(result.hits.size() <= static_cast<size_t>(places::MAX_SEARCH_HITS));
  std::tuple<int, int, int> previous{-1, -1, -1};
  for (const places::SearchHit& hit : result.hits) {
    check(hit.regionIndex >= 0 && hit.regionIndex < db.regionCount());
    const places::Region& region = db.regions[static_cast<size_t>(hit.regionIndex)];
    check(hit.areaIndex >= 0 && hit.areaIndex < region.areaCount());
    const places::Area& area = region.areas[static_cast<size_t>(hit.areaIndex)];
    check(hit.placeIndex >= 0 && hit.placeIndex < area.placeCount());
    check(std::strcmp(hit.name, area.places[static_cast<size_t>(hit.placeIndex)].name) == 0);
    const std::tuple<int, int, int> at{hit.regionIndex, hit.areaIndex, hit.placeIndex};
    check(previous < at);
    previous = at;
    check(!places::candidateText(db, hit).empty());
  }
  return 0;
}
