// The profile reader on arbitrary file contents. Whatever the file holds, the selection must
// end valid (a choosable entry of the table or a special place), the printer and port among
// those offered, and the profile written from it must read back to exactly itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "places/current_place.h"
#include "places/place_database.h"
#include "places/special_places.h"
#include "places/user_profile.h"
#include "print/printer_state.h"
#include "state/app_state.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  state::appState() = state::AppState{};
  print::printerState() = print::PrinterState{};
  places::applyUserProfile(std::string(reinterpret_cast<const char*>(data), size));

  const state::AppState& state = state::appState();
  const places::PlaceDatabase& db = places::placeDatabase();
  check(state.regionIndex >= 0 && state.regionIndex < db.regionCount());
  const places::Region& region = db.regions[static_cast<size_t>(state.regionIndex)];
  check(state.areaIndex >= 0 && state.areaIndex <= region.areaCount());
  const int printer = print::printerState().printerIndex;
  check(printer >= 0 && printer <= 123);
  const std::string& port = print::printerState().portName;
  check(port.size() == 4 || port.size() == 9);
  check(places::specialPlaces().count <= places::MAX_SPECIAL_PLACES);

  const std::string written = places::userProfileText();
  places::applyUserProfile(written);
  check(places::userProfileText() == written);
  return 0;
}
