// The region, area and place lists that open side by side, cascading to the right.

#include <string>
#include <vector>

#include "places/current_place.h"
#include "places/place_database.h"
#include "places/place_dialogs.h"
#include "places/special_places.h"
#include "state/app_state.h"
#include "textui/pick_list.h"
#include "textui/window_stack.h"

namespace places {
namespace {

constexpr int kRegionCol = 4, kAreaCol = 12, kPlaceCol = 20;

enum Stage { kRegionStage = 0, kAreaStage = 1, kPlaceStage = 2 };

// The "More" label on the list's bottom frame line with the two paging arrows in its blanks.
void drawMoreLabel(int menu, Stage stage) {
  const int window = textui::menuWindow(menu);
  textui::windowFooter(window, "   More   ", 0);
  const textui::TextWindow& w = textui::windowRecord(window);
  textui::drawPagingArrows(w.left + (textui::windowLastCol(window) - 5) / 2, w.bottom, stage);
}

// Returns the menu number, negative when the list could not be opened; the label needs a window,
// so it is drawn only for a list that exists.
int openList(int col, const char* title, std::vector<std::string>& items, Stage stage) {
  const int menu = textui::menuCreate(0, col, title, items, 1);
  if (menu >= 0) drawMoreLabel(menu, stage);
  return menu;
}

// The mouse is confined afresh on each run, because a list further right may have confined it to
// its own rows in the meantime.
int runList(int menu, int col, const std::vector<std::string>& items, int start) {
  textui::menuConfineMouse(0, col, static_cast<int>(items.size()), items);
  return textui::menuRun(menu, start);
}

// Resetting the number to -1 makes a second close harmless, which the closing calls at the end of
// selectPlace rely on.
void closeList(int& menu) {
  if (menu >= 0) textui::menuClose(menu);
  menu = -1;
}

// The region's area names and the special-places entry, which can be chosen only when
// special places exist.
std::vector<std::string> areaEntries(const Region& region) {
  std::vector<std::string> items;
  for (const Area& a : region.areas) items.emplace_back(a.name);
  std::string special = " 'Special' Places";
  // The special entry follows the areas, so its index equals the area count: with 5 areas it is
  // entry 5. A leading '#' marks it as not choosable.
  special[0] = specialPlaces().count > 0 ? ' ' : '#';
  items.push_back(special);
  return items;
}

}  // namespace

// Runs one loop per list, each nested in the choice to its left. Left goes back one list and
// Escape ends them all. The indices are working copies: AppState changes only when a place is
// picked, so Escape keeps the old selection.
void selectPlace(const std::function<void()>& redrawStatusLines) {
  state::AppState& state = state::appState();
  const PlaceDatabase& db = placeDatabase();

  int region = state.regionIndex;
  // Area and place can be checked only later, once the lists they index have been built.
  if (region < 0 || region >= db.regionCount()) region = 0;
  int area = state.areaIndex;
  int place = state.placeIndex;
  bool firstRegionRun = true, firstAreaRun = true;

  std::vector<std::string> regionItems;
  for (const Region& r : db.regions) regionItems.emplace_back(r.name);
  int regionMenu = openList(kRegionCol, " Select a Region ", regionItems, kRegionStage);
  int areaMenu = -1, placeMenu = -1;
  bool done = false;

  while (!done && regionMenu >= 0) {
    const int start =
        firstRegionRun ? textui::kMenuAutomatic + region : textui::menuPagingStart(region);
    firstRegionRun = false;
    const int r = runList(regionMenu, kRegionCol, regionItems, start);
    if (r == textui::kMenuEscaped) break;
    region = textui::menuHighlighted(regionMenu);
    if (r == textui::kMenuLeft) continue;

    std::vector<std::string> areaItems = areaEntries(db.region(region));
    areaMenu = openList(kAreaCol, " Select an Area ", areaItems, kAreaStage);
    if (areaMenu < 0) break;
    // The area index survives a return to the regions, and the next region may be shorter: index 7
    // falls back to 0 in a list of 6.
    if (area < 0 || area >= static_cast<int>(areaItems.size())) area = 0;

    while (!done) {
      const int aStart =
          firstAreaRun ? textui::kMenuAutomatic + area : textui::menuPagingStart(area);
      firstAreaRun = false;
      const int a = runList(areaMenu, kAreaCol, areaItems, aStart);
      if (a == textui::kMenuEscaped) {
        // The break leaves only the area loop; done also stops the region loop.
        done = true;
        break;
      }
      area = textui::menuHighlighted(areaMenu);
      if (a == textui::kMenuLeft) {
        closeList(areaMenu);
        break;
      }

      std::vector<std::string> placeItems = placeListOf(region, area);
      if (!placeItems.empty())
        placeMenu = openList(kPlaceCol, "ENT keeps ESC exits", placeItems, kPlaceStage);
      // placeMenu is -1 here unless a list was just opened, since going left resets it through
      // closeList.
      if (placeMenu < 0) continue;  // nothing to show: back to the areas
      if (place < 0 || place >= static_cast<int>(placeItems.size())) place = 0;

      while (true) {
        const int p = runList(placeMenu, kPlaceCol, placeItems, textui::menuPagingStart(place));
        if (p == textui::kMenuEscaped) {
          done = true;
          break;
        }
        place = textui::menuHighlighted(placeMenu);
        if (p == textui::kMenuLeft) {
          closeList(placeMenu);
          break;
        }
        // No list lies further right, so the same one runs again from the row now highlighted.
        if (p == textui::kMenuRight) continue;
        state.regionIndex = static_cast<int16_t>(region);
        state.areaIndex = static_cast<int16_t>(area);
        state.placeIndex = static_cast<int16_t>(p);
        // The three indices must be stored first, as loadCurrentPlace is given no arguments.
        loadCurrentPlace();
        done = true;
        break;
      }
    }
  }

  // Closes from right to left, the reverse of opening; lists already closed are skipped.
  closeList(placeMenu);
  closeList(areaMenu);
  closeList(regionMenu);
  if (redrawStatusLines) redrawStatusLines();
}

}  // namespace places
