// The special-places dialog, driven by scripted keys: entry by miles and by degrees, the
// out-of-state refusal, the 21-entry limit and deletion.

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "places/place_dialogs.h"

namespace places {
namespace {

using SpecialPlacesDialog = DialogTest;

void setCurrentPlace(int latitude, int longitude, int zone) {
  state::AppState& s = state::appState();
  s.placeName = "Here";
  s.latitude = static_cast<int16_t>(latitude);
  s.longitude = static_cast<int16_t>(longitude);
  s.timeZone = static_cast<int16_t>(zone);
}

TEST_F(SpecialPlacesDialog, NoMilesGiveTheCurrentPlace) {
  select(0, 0, 0);  // Adams, 39 52 N 91 12 W
  host.key('a').keys("Hole").key(13).key('y').key(13).key('n').key(13).key('w').key('n').key('q');
  manageSpecialPlaces();
  ASSERT_EQ(specialPlaces().count, 1);
  EXPECT_EQ(specialPlaces().entries[0], (Place{"Hole", 3952, 9112, 6}));
  EXPECT_EQ(textui::openWindowCount(), 0);
}

TEST_F(SpecialPlacesDialog, SixtyMilesEastAtFortyDegrees) {
  setCurrentPlace(4000, 8930, 7);
  host.key('A').keys("East").key(13).key(13).key(13).key('N').keys("60").key(13).key('e');
  host.key('N').key('Q');
  manageSpecialPlaces();
  ASSERT_EQ(specialPlaces().count, 1);
  EXPECT_EQ(specialPlaces().entries[0], (Place{"East", 4000, 8822, 7}));
}

TEST_F(SpecialPlacesDialog, TooFarOutOfStateIsRefused) {
  setCurrentPlace(3730, 8900, 6);
  host.key('A').keys("Far").key(13).key('y').keys("300").key(13).key('s').key(13).key('w');
  host.key(' ').key('q');  // the message waits for a key, then the main question
  manageSpecialPlaces();
  EXPECT_TRUE(wasShown("\xB5Sorry, That's too far out of state.\xC6"));
  EXPECT_EQ(specialPlaces().count, 0);
  EXPECT_EQ(textui::openWindowCount(), 0);
}

TEST_F(SpecialPlacesDialog, EntryByDegreesAndTheUntouchedName) {
  select(0, 0, 0);
  host.key('a').keys("Deg").key(13).key('n').keys("7").key(13).keys("41").key(13);
  host.keys("5").key(13).keys("90").key(13).keys("15").key(13).key('y');
  // The second, with every default and the untouched name; a place out of the box is taken.
  host.key(13).key('N').key(13).keys("43").key(13).key(13).key(13).key(13).key('n').key('q');
  manageSpecialPlaces();
  ASSERT_EQ(specialPlaces().count, 2);
  EXPECT_EQ(specialPlaces().entries[0], (Place{"Deg", 4105, 9015, 7}));
  EXPECT_EQ(specialPlaces().entries[1], (Place{"....................", 4330, 8930, 5}));
}

TEST_F(SpecialPlacesDialog, AZoneOutOfRangeIsAskedAgainAndTheFrameRedrawnSingleLined) {
  select(0, 0, 0);
  host.key('a').keys("Deg").key(13).key('n').keys("11").key(13).keys("7").key(13);
  host.keys("41").key(13).keys("5").key(13).keys("90").key(13).keys("15").key(13).key('n');
  host.key('q');
  manageSpecialPlaces();
  ASSERT_EQ(specialPlaces().count, 1);
  EXPECT_EQ(specialPlaces().entries[0], (Place{"Deg", 4105, 9015, 7}));

  // The window of rows 11..13, columns 10..70 opens double-lined; after the message and the
  // next value its frame is single-lined, with the message gone, for the degrees that follow.
  const auto shownWhile = [&](const std::string& prompt) -> const pc::TextMemory::Cells* {
    for (const auto& screen : host.seen)
      if (testing_support::rowOf(screen, 12, 11, 69).find(prompt) != std::string::npos)
        return &screen;
    return nullptr;
  };
  const pc::TextMemory::Cells* zone = shownWhile("Time Zone");
  const pc::TextMemory::Cells* degrees = shownWhile("DEGREES of Latitude");
  ASSERT_NE(zone, nullptr);
  ASSERT_NE(degrees, nullptr);
  EXPECT_EQ(testing_support::rowOf(*zone, 13, 10, 12), "\xD4\xCD\xCD");
  EXPECT_EQ(testing_support::rowOf(*degrees, 13, 10, 70),
            "\xC0" + std::string(59, '\xC4') + "\xD9");
  EXPECT_EQ(testing_support::rowOf(*degrees, 11, 10, 10), "\xDA");
  EXPECT_EQ(testing_support::rowOf(*degrees, 12, 70, 70), "\xB3");
}

TEST_F(SpecialPlacesDialog, TwentyFirstEntryEndsTheAdditionAndNoMoreFit) {
  for (int i = 0; i < 20; ++i) specialPlaces().add({"P" + std::to_string(i), 4000, 9000, 6});
  select(0, 0, 0);
  host.key('A').keys("Last").key(13).key('n').key(13).key(13).key(13).key(13).key(13);
  host.key('A').key(' ').key('q');  // the main question again, not "Care to add another?"
  manageSpecialPlaces();
  EXPECT_TRUE(wasShown("Sorry, selections are limited to 21 maximum."));
  EXPECT_FALSE(wasShown("Care to add another?"));
  EXPECT_TRUE(wasShown(" A. P0"));  // the Locations list
  ASSERT_EQ(specialPlaces().count, 21);
  EXPECT_EQ(specialPlaces().entries[20], (Place{"Last", 3930, 8930, 5}));
}

TEST_F(SpecialPlacesDialog, DeletingTheOnlyEntryAsksNoMore) {
  specialPlaces().add({"Only", 4000, 9000, 6});
  host.key('d').key(13).key('q');
  manageSpecialPlaces();
  EXPECT_EQ(specialPlaces().count, 0);
  EXPECT_EQ(textui::openWindowCount(), 0);
}

TEST_F(SpecialPlacesDialog, DeletingMovesLaterEntriesDown) {
  for (const char* n : {"Alpha", "Beta", "Gamma"}) specialPlaces().add({n, 4000, 9000, 6});
  host.key('D').key('b').key('Y').key(13).key('n').key('Q');
  manageSpecialPlaces();
  ASSERT_EQ(specialPlaces().count, 1);
  EXPECT_EQ(specialPlaces().entries[0].name, "Gamma");
}

TEST_F(SpecialPlacesDialog, EmptyListAndEscapes) {
  host.key('x');  // anything but A leaves at once
  manageSpecialPlaces();
  EXPECT_EQ(textui::openWindowCount(), 0);
  host.key('a').key(27).key('d').key(' ').key(13);  // Escape adds nothing; D on an empty list
  manageSpecialPlaces();
  EXPECT_EQ(specialPlaces().count, 0);
  EXPECT_EQ(textui::openWindowCount(), 0);
}

}  // namespace
}  // namespace places
