// The search-by-name dialog, driven by scripted keys.

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "places/place_dialogs.h"

namespace places {
namespace {

using NameSearchDialog = DialogTest;

TEST_F(NameSearchDialog, ChicagoGivesThreeCandidatesWithTheirArea) {
  select(0, 0, 0);
  host.keys("Chicago").key(13);
  // The script ends while the list waits for a key, and the exception leaves the windows open for
  // the checks below.
  EXPECT_THROW(searchPlaceByName(redraw), pc::ScriptExhausted);  // waiting in the list
  const int menu = 0;
  const textui::TextWindow& w = textui::windowRecord(textui::menuWindow(menu));
  EXPECT_EQ(w.top, 0);
  EXPECT_EQ(w.left, 20);
  // Three candidates fill rows 1 to 3 between the frame rows 0 and 4.
  EXPECT_EQ(w.bottom, 4);
  EXPECT_EQ(cells(1, 21, 25), " A. Chicago, Cook C-E    ");
  EXPECT_EQ(cells(2, 21, 30), " B. Chicago Heights, Cook C-E ");
  EXPECT_EQ(cells(3, 21, 28), " C. Chicago Ridge, Cook C-E ");
  EXPECT_NE(cells(0, 20, w.right - 19).find(" ENT keeps ESC exits "), std::string::npos);
  EXPECT_EQ(cells(4, 20, w.right - 19).find("More"), std::string::npos);

  // The interrupted run left its windows open, so the second run needs a fresh start.
  reset();
  select(0, 0, 0);
  // The letter alone takes entry B; no Enter follows it.
  host.keys("Chicago").key(13).key('b');
  searchPlaceByName(redraw);
  const state::AppState& s = state::appState();
  EXPECT_EQ(s.placeName, "Chicago Heights");
  EXPECT_EQ(s.areaName, "Cook C-E");
  EXPECT_EQ(s.latitude, 4130);
  EXPECT_EQ(textui::openWindowCount(), 0);
  // One redraw, made after the new place was loaded, since the recorded text already names it.
  EXPECT_EQ(redrawn, std::vector<std::string>{"Chicago Heights, Cook C-E"});
}

TEST_F(NameSearchDialog, TooManyCandidatesShowMore) {
  host.keys("Ca").key(13);
  EXPECT_THROW(searchPlaceByName(redraw), pc::ScriptExhausted);
  const textui::TextWindow& w = textui::windowRecord(textui::menuWindow(0));
  // The candidates take rows 1 to 23, which puts the bottom frame on the last of the screen's 25
  // rows.
  EXPECT_EQ(w.bottom, 24);  // 23 candidates
  EXPECT_NE(cells(24, w.left, w.right - w.left + 1).find(" More! "), std::string::npos);
}

TEST_F(NameSearchDialog, NothingFoundShowsTheNotice) {
  for (const char* typed : {" Cairo", ".Cairo"}) {
    reset();
    select(0, 2, 1);
    host.keys(typed).key(13);
    EXPECT_THROW(searchPlaceByName(redraw), pc::ScriptExhausted) << typed;  // the notice waits
    EXPECT_TRUE(screenShows(" Sorry, none of the databased selections are similar. ")) << typed;
  }
  // The untouched template finds nothing either; any key ends the dialog.
  reset();
  select(0, 2, 1);
  // Enter accepts the field as it stands, and the blank then dismisses the notice, so this run
  // returns instead of throwing.
  host.key(13).key(' ');
  searchPlaceByName(redraw);
  EXPECT_EQ(state::appState().placeName, "Cairo");
  EXPECT_EQ(textui::openWindowCount(), 0);
}

TEST_F(NameSearchDialog, EscapeInTheFieldOrTheListChangesNothing) {
  select(0, 2, 1);
  host.keys("Spring").key(27);
  searchPlaceByName(redraw);
  EXPECT_EQ(state::appState().placeName, "Cairo");
  // Escape in the field ends the dialog before a search is made, so no notice may appear.
  EXPECT_FALSE(screenShows("Sorry"));
  // Here Enter runs the search first, so Escape is answered by the candidate list.
  host.keys("Springfield").key(13).key(27);
  searchPlaceByName(redraw);
  EXPECT_EQ(state::appState().placeName, "Cairo");
  EXPECT_EQ(textui::openWindowCount(), 0);
}

}  // namespace
}  // namespace places
