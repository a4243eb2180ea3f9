// The cascading region, area and place lists, driven by scripted keys.

#include <gtest/gtest.h>

#include <string>

#include "dialog_fixture.h"
#include "places/place_dialogs.h"

namespace places {
namespace {

using pc::scan::kDown;
using pc::scan::kLeft;
using pc::scan::kRight;
using pc::scan::kUp;

// Lists are numbered in the order they open.
constexpr int kRegionMenu = 0, kAreaMenu = 1, kPlaceMenu = 2;

class PlaceSelection : public DialogTest {
 protected:
  // Runs the dialog until it waits for a key the script does not have; the lists stay open.
  void runUntilWaiting() { EXPECT_THROW(selectPlace(redraw), pc::ScriptExhausted); }
  const textui::TextWindow& listWindow(int menu) {
    return textui::windowRecord(textui::menuWindow(menu));
  }
  // The left arrow of a list's "More" label.
  int arrowCol(int menu) {
    const int w = textui::menuWindow(menu);
    return listWindow(menu).left + (textui::windowLastCol(w) - 5) / 2;
  }
};

TEST_F(PlaceSelection, FirstRunsOpenAllThreeListsOnTheCurrentPlace) {
  select(2, 4, 3);  // De Kalb - Fulton, Du Page A-G, its fourth place
  runUntilWaiting();
  EXPECT_EQ(textui::menuHighlighted(kRegionMenu), 2);
  EXPECT_EQ(textui::menuHighlighted(kAreaMenu), 4);
  EXPECT_EQ(textui::menuHighlighted(kPlaceMenu), 3);
  const int lefts[] = {4, 12, 20};
  const char* titles[] = {" Select a Region ", " Select an Area ", "ENT keeps ESC exits"};
  for (int m = 0; m < 3; ++m) {
    textui::activateWindow(textui::menuWindow(m));  // its title may be covered
    EXPECT_EQ(listWindow(m).top, 0);
    EXPECT_EQ(listWindow(m).left, lefts[m]);
    const std::string top = cells(0, listWindow(m).left, listWindow(m).right - listWindow(m).left);
    EXPECT_NE(top.find(titles[m]), std::string::npos) << top;
  }
  // The place list lies on top, its highlighted row is the current place.
  const std::string placeRow = cells(1 + 3, 22, 20);
  EXPECT_NE(placeRow.find(state::appState().placeName), std::string::npos) << placeRow;
  EXPECT_EQ(machine.text.at(1 + 3, 22).attr, 0x4E);
  EXPECT_EQ(textui::currentWindow(), textui::menuWindow(kPlaceMenu));
}

TEST_F(PlaceSelection, MoreLabelsWithArrowsThatShowTheWay) {
  select(0, 0, 0);
  runUntilWaiting();
  struct Want {
    int menu;
    uint16_t left, right;
  };
  // Region: only onward; area: both ways; place: only back.
  for (const Want& w :
       {Want{kRegionMenu, 0x6F, 0xEE}, Want{kAreaMenu, 0xEE, 0xEE}, Want{kPlaceMenu, 0xEE, 0x6F}}) {
    textui::activateWindow(textui::menuWindow(w.menu));
    const int row = listWindow(w.menu).bottom, col = arrowCol(w.menu);
    EXPECT_EQ(cells(row, col - 1, 10), " \x1B More \x1A ") << w.menu;
    EXPECT_EQ(machine.text.at(row, col).attr, w.left) << w.menu;
    EXPECT_EQ(machine.text.at(row, col + 7).attr, w.right) << w.menu;
  }
}

TEST_F(PlaceSelection, EscapeAtAnyLevelChangesNothing) {
  const char* scripts[] = {"place", "area", "region"};
  for (const char* level : scripts) {
    reset();
    textui::menuColors(0x70, 0x6E, 0x4E);
    select(3, 7, 2);
    const state::AppState before = state::appState();
    // Move somewhere else first, then leave with Escape.
    if (std::string(level) == "place") host.extended(kDown).key(27);
    if (std::string(level) == "area") host.extended(kLeft).extended(kDown).key(27);
    if (std::string(level) == "region")
      host.extended(kLeft).extended(kLeft).extended(kDown).key(27);
    selectPlace(redraw);
    const state::AppState& after = state::appState();
    EXPECT_EQ(after.regionIndex, before.regionIndex) << level;
    EXPECT_EQ(after.areaIndex, before.areaIndex) << level;
    EXPECT_EQ(after.placeIndex, before.placeIndex) << level;
    EXPECT_EQ(after.placeName, before.placeName) << level;
    EXPECT_EQ(after.latitude, before.latitude) << level;
    EXPECT_EQ(textui::openWindowCount(), 0) << level;
  }
}

TEST_F(PlaceSelection, LeftAndRightPageAndTheHighlightCarriesOver) {
  select(0, 0, 5);  // Adams A-K, sixth place
  // Back to the areas, down to Adams L-W, over to its places: the sixth row again. Right in
  // the place list and Left in the region list change nothing.
  host.extended(kLeft).extended(kDown).extended(kRight).extended(kRight).key(13);
  selectPlace(redraw);
  const state::AppState& s = state::appState();
  EXPECT_EQ(s.areaIndex, 1);
  EXPECT_EQ(s.placeIndex, 5);
  EXPECT_EQ(s.areaName, "Adams L-W");
  EXPECT_EQ(s.placeName, placeListOf(0, 1)[5]);

  // Row 20 of Alexander (23 places) to Adams L-W (16): the first row.
  select(0, 2, 20);
  host.extended(kLeft).extended(kUp).extended(kRight).key(13);
  selectPlace(redraw);
  EXPECT_EQ(s.areaIndex, 1);
  EXPECT_EQ(s.placeIndex, 0);

  // Region level: Left runs the list again, a letter opens that region.
  select(0, 0, 0);
  host.extended(kLeft).extended(kLeft).extended(kLeft).key('c').key(13).key(13);
  selectPlace(redraw);
  EXPECT_EQ(s.regionIndex, 2);
  EXPECT_STREQ(placeDatabase().regions[2].name, "De Kalb - Fulton");
  EXPECT_EQ(textui::openWindowCount(), 0);
}

TEST_F(PlaceSelection, AreaHighlightFallsBackWhenTheNewRegionIsShorter) {
  select(9, 17, 0);  // Tazewell - Whiteside, area 18 of 18
  host.extended(kLeft).extended(kLeft).extended(kDown).extended(kRight);
  runUntilWaiting();
  EXPECT_EQ(textui::menuHighlighted(kRegionMenu), 10);  // Will - Woodford, 10 areas
  EXPECT_EQ(textui::menuHighlighted(kAreaMenu), 0);
}

TEST_F(PlaceSelection, SpecialEntryIsShownButDisabledWhileEmpty) {
  // A stored special selection without special places moves on to the first area.
  state::appState().regionIndex = 0;
  state::appState().areaIndex = 19;
  state::appState().placeIndex = 0;
  host.extended(kLeft).extended(kUp).key('t');  // Up from the first area skips it; T is dead
  runUntilWaiting();
  EXPECT_EQ(textui::menuHighlighted(kAreaMenu), 18);
  const textui::TextWindow& areas = listWindow(kAreaMenu);
  EXPECT_EQ(cells(1 + 19, areas.left + 1, 20), " T. 'Special' Places");
}

TEST_F(PlaceSelection, SpecialPlacesCanBeChosenFromAnyRegion) {
  specialPlaces().add({"Honey Hole", 4012, 8955, 7});
  specialPlaces().add({"Back Pond", 3801, 9003, 5});
  select(4, 0, 0);  // Jefferson - La Salle, 19 areas
  host.extended(kLeft).extended(kUp).extended(kRight).extended(kDown).key(13);
  selectPlace(redraw);
  const state::AppState& s = state::appState();
  EXPECT_EQ(s.regionIndex, 4);
  EXPECT_EQ(s.areaIndex, 19);
  EXPECT_EQ(s.placeIndex, 1);
  EXPECT_EQ(s.areaName, "'Special' Places");
  EXPECT_EQ(s.placeName, "Back Pond");
  EXPECT_EQ(s.timeZone, 5);
  // The next run opens on it.
  runUntilWaiting();
  EXPECT_EQ(textui::menuHighlighted(kAreaMenu), 19);
  EXPECT_EQ(textui::menuHighlighted(kPlaceMenu), 1);
}

TEST_F(PlaceSelection, LargestRegionsAreaListFitsTheScreen) {
  select(5, 20, 0);  // Lake - Madison, Madison P-W
  runUntilWaiting();
  EXPECT_EQ(listWindow(kAreaMenu).bottom, 23);  // 21 areas, the special entry and two frames
  EXPECT_EQ(textui::menuItemText(kAreaMenu, 21).substr(0, 20), " V. 'Special' Places");
  EXPECT_EQ(textui::menuHighlighted(kAreaMenu), 20);
}

TEST_F(PlaceSelection, StatusLinesAreRedrawnWithTheChoice) {
  select(0, 0, 0);
  host.extended(kLeft).extended(kLeft).extended(kDown).key(13).key(13).key(13);
  selectPlace(redraw);
  const state::AppState& s = state::appState();
  EXPECT_EQ(s.regionIndex, 1);
  EXPECT_EQ(redrawn, std::vector<std::string>{s.placeName + ", " + s.areaName});
}

}  // namespace
}  // namespace places
