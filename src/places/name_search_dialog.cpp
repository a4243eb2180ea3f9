// The search by name: the typed name, the sound-alike candidates with their areas, the choice.

#include <string>
#include <vector>

#include "places/current_place.h"
#include "places/name_search.h"
#include "places/place_dialogs.h"
#include "state/app_state.h"
#include "textui/entry_field.h"
#include "textui/input.h"
#include "textui/pick_list.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace places {
namespace {

constexpr int kListRow = 0, kListCol = 20;
// Serves as both the width of the entry field and the number of dots handed to it.
constexpr int kNameWidth = 20;

}  // namespace

// Runs the search as a sequence: a window takes the name, findSoundAlikes gives the candidates,
// and a menu picks one. The program state changes only after a choice in the menu; Escape in the
// entry field or an empty result returns before that.
void searchPlaceByName(const std::function<void()>& redrawStatusLines) {
  textui::menuColors(0x70, 0x3F, 0x4E);
  textui::setWindowColors(0x70, 0x3F);

  const int window = textui::openWindow(11, 10, 13, 70, 2);
  if (window < 0) return;
  textui::windowGoto(window, 0, 1);
  textui::windowWrite(window, "Please input a name for searching: ");
  std::string typed;
  const int ending =
      textui::editText(window, 0, 36, kNameWidth, typed, std::string(kNameWidth, '.'));
  textui::closeWindow(window);
  if (ending == textui::kEscape) return;

  const PlaceDatabase& db = placeDatabase();
  const SearchResult found = findSoundAlikes(db, typed);
  if (found.hits.empty()) {
    textui::promptKey(" Sorry, none of the databased selections are similar. ");
    return;
  }

  // The texts keep the order of found.hits, so the menu's answer indexes both.
  std::vector<std::string> texts;
  for (const SearchHit& hit : found.hits) texts.push_back(candidateText(db, hit));
  const int menu = textui::menuCreate(kListRow, kListCol, " ENT keeps ESC exits ", texts, 1);
  if (menu >= 0) {
    if (found.more) textui::windowFooter(textui::menuWindow(menu), " More! ", 0);
    textui::menuConfineMouse(kListRow, kListCol, static_cast<int>(texts.size()), texts);
    const int chosen = textui::menuRun(menu, 0);
    // A negative answer means nothing was chosen, and the old selection stays.
    if (chosen >= 0) {
      const SearchHit& hit = found.hits[static_cast<size_t>(chosen)];
      state::AppState& state = state::appState();
      // All three indices must be set before loadCurrentPlace, which reads them back from the
      // state. They come from the place table, so the area index is below the region's area count
      // and the special places branch is not taken.
      state.regionIndex = hit.regionIndex;
      state.areaIndex = hit.areaIndex;
      state.placeIndex = hit.placeIndex;
      loadCurrentPlace();
    }
    textui::menuClose(menu);
  }
  // The callback may be empty, and calling an empty std::function throws.
  if (redrawStatusLines) redrawStatusLines();
}

}  // namespace places
