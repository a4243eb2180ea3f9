// Place names and coordinates as typed: any bytes through the name folding, the world
// gazetteer's search, the place resolution of the commands and the reading of --at. Nothing
// may crash, and what a search finds must be found again by the query made for it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/place_resolution.h"
#include "names/name_fold.h"
#include "world/world_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string folded = names::foldName(text);
  // Folding is settled: a folded name folds to itself.
  if (names::foldName(folded) != folded) std::abort();
  for (const world::WorldPlace& p : world::findPlaces(text, 3)) {
    const std::string query = world::queryFor(p);
    if (!query.empty() && world::findPlace(query)->index != p.index) std::abort();
  }
  // A name that finds nothing has its suggestions, which walk every key: short names only, so
  // that the fuzzer keeps its pace.
  if (size <= 6) (void)app::resolvePlaceName(text, 2027);
  if (const std::optional<app::Coordinates> at = app::parseCoordinates(text)) {
    if (!(at->latitude >= -90 && at->latitude <= 90 && at->longitude >= -180 &&
          at->longitude <= 180))
      std::abort();
    (void)world::nearestPlace(at->latitude, at->longitude, app::kZoneSearchKilometres);
  }
  return 0;
}
