// Applying a selection to the program state; the state's box; finding a place by its name.

#include <gtest/gtest.h>

#include "places/current_place.h"
#include "places/place_lookup.h"
#include "places/special_places.h"
#include "state/app_state.h"

namespace places {
namespace {

// Runs each of its tests on a fresh program state and an empty list of special places, because
// both live outside the fixture and would otherwise carry over from test to test. TearDown clears
// only the special places; the program state keeps its last values until the next SetUp assigns
// over them.
class CurrentPlace : public ::testing::Test {
 protected:
  void SetUp() override {
    state::appState() = state::AppState{};
    specialPlaces().clear();
  }
  void TearDown() override { specialPlaces().clear(); }
};

// Only the three indices are set; loadCurrentPlace fills in the rest. Coordinates pack degrees and
// minutes as degrees times 100 plus minutes, so 3700 is 37 degrees 0 minutes. The zone belongs to
// the area, not to the row.
TEST_F(CurrentPlace, DatabaseSelectionCopiesRowAndAreaZone) {
  state::AppState& s = state::appState();
  s.regionIndex = 0;
  s.areaIndex = 2;  // Alexander
  s.placeIndex = 1;
  loadCurrentPlace();
  EXPECT_EQ(s.areaName, "Alexander");
  EXPECT_EQ(s.placeName, "Cairo");
  EXPECT_EQ(s.latitude, 3700);
  EXPECT_EQ(s.longitude, 8911);
  EXPECT_EQ(s.timeZone, 6);
}

TEST_F(CurrentPlace, SpecialSelectionIsTheSameFromEveryRegion) {
  specialPlaces().add({"Honey Hole", 4012, 8955, 7});
  specialPlaces().add({"Back Pond", 3801, 9003, 5});
  state::AppState& s = state::appState();
  std::vector<state::AppState> seen;
  for (int16_t r : {0, 5, 10}) {
    s.regionIndex = r;
    // The special entry sits one past a region's last real area, so its index equals areaCount()
    // and differs between regions, while the place it leads to must not.
    s.areaIndex = placeDatabase().regions[r].areaCount();
    s.placeIndex = 1;
    loadCurrentPlace();
    EXPECT_EQ(s.areaName, "'Special' Places");
    EXPECT_EQ(s.placeName, "Back Pond");
    EXPECT_EQ(s.latitude, 3801);
    EXPECT_EQ(s.longitude, 9003);
    EXPECT_EQ(s.timeZone, 5);
  }
  EXPECT_EQ(placeListOf(3, placeDatabase().regions[3].areaCount()),
            (std::vector<std::string>{"Honey Hole", "Back Pond"}));
  specialPlaces().clear();
  EXPECT_TRUE(placeListOf(3, placeDatabase().regions[3].areaCount()).empty());
  EXPECT_EQ(placeListOf(0, 0).front(), "Adams");
  EXPECT_EQ(placeListOf(0, 0).size(), 18u);
}

// The limits themselves count as inside: latitude 4300 passes and 4301 fails. Each failing pair
// breaks just one limit, so a wrong comparison shows up on its own.
TEST_F(CurrentPlace, BoundsAreInsideTheState) {
  EXPECT_FALSE(isOutOfState(4300, 8700));
  EXPECT_FALSE(isOutOfState(3600, 9200));
  EXPECT_TRUE(isOutOfState(4301, 9000));
  EXPECT_TRUE(isOutOfState(3599, 9000));
  EXPECT_TRUE(isOutOfState(4000, 9201));
  EXPECT_TRUE(isOutOfState(4000, 8699));
}

TEST(PlaceLookup, NamesAndAreas) {
  struct Case {
    const char* text;
    const char* area;  // nullptr: not found
    const char* name;
    int latitude, longitude;
  };
  // Case is ignored, and an area after the name narrows the search. A name may hold a comma
  // itself, so the text cannot simply be cut at the first one. An area without such a place finds
  // nothing, even though Centerville exists elsewhere.
  const Case cases[] = {
      {"Springfield", "Sangamon S-Z", "Springfield", 3948, 8939},
      {"springfield", "Sangamon S-Z", "Springfield", 3948, 8939},
      {"Hills, Lake in the", "Adams A-K", "Hills, Lake in the", 4009, 9100},
      {"Hills, Lake in the, Adams A-K", "Adams A-K", "Hills, Lake in the", 4009, 9100},
      {"Centerville", "Calhoun A-H", "Centerville", 0, 0},  // first in table order
      {"Centerville, White", "White", "Centerville", 0, 0},
      {"Centerville, white", "White", "Centerville", 0, 0},
      {"Centerville, Cook C-E", nullptr, nullptr, 0, 0},
      {"Atlantis", nullptr, nullptr, 0, 0},
      {"", nullptr, nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    const PlaceLookup found = findPlaceByName(c.text);
    if (c.area == nullptr) {
      EXPECT_FALSE(found.match) << c.text;
      EXPECT_FALSE(found.error.empty()) << c.text;
      EXPECT_EQ(found.error.find('\n'), std::string::npos);
      continue;
    }
    // This has to be an ASSERT, since the lines below dereference the match.
    ASSERT_TRUE(found.match) << c.text << ": " << found.error;
    EXPECT_EQ(found.match->areaName, c.area) << c.text;
    EXPECT_EQ(found.match->place.name, c.name);
    EXPECT_EQ(found.match->place.timeZone, 6);
    if (c.latitude != 0) {
      EXPECT_EQ(found.match->place.latitude, c.latitude);
      EXPECT_EQ(found.match->place.longitude, c.longitude);
    }
    // Follows the returned indices back into the table, to prove that they lead to the same row as
    // the copied place.
    const PlaceMatch& m = *found.match;
    const PlaceRow& row =
        placeDatabase().regions[m.regionIndex].areas[m.areaIndex].places[m.placeIndex];
    EXPECT_STREQ(row.name, c.name);
    EXPECT_EQ(row.latitude, m.place.latitude);
  }
  EXPECT_NE(findPlaceByName("Atlantis").error.find("Atlantis"), std::string::npos);
}

}  // namespace
}  // namespace places
