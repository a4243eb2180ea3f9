// The special-places store and the arc-minute offsets of entry by miles.

#include <gtest/gtest.h>

#include <cmath>

#include "places/special_places.h"

namespace places {
namespace {

TEST(OffsetAngleDM, MovesByWholeMinutesWithBorrowAndCarry) {
  struct Case {
    int value, sign;
    double minutes;
    int want;
  };
  const Case cases[] = {
      {4010, -1, 20, 3950},                          // borrow a degree
      {4050, +1, 20, 4110},                          // carry into a degree
      {3948, +1, 100 * MILES_TO_ARC_MINUTES, 4115},  // 86.887 minutes -> 87
      {8930, -1, 60 * MILES_TO_ARC_MINUTES / std::cos(40 * DEGREES_TO_RADIANS), 8822},
      {3952, +1, 0, 3952},
      {3952, -1, 0.49, 3952},
      {3952, +1, 0.5, 3953},  // halves go up
      {4000, -1, 60, 3900},
      {4059, +1, 1, 4100},
      {3730, -1, 300 * MILES_TO_ARC_MINUTES, 3309},  // far south: left to the state test
  };
  for (const Case& c : cases)
    EXPECT_EQ(offsetAngleDM(static_cast<AngleDM>(c.value), c.sign, c.minutes), c.want)
        << c.value << " " << c.sign << " " << c.minutes;
}

TEST(SpecialPlacesStore, HoldsTwentyOneAndMovesLaterEntriesDown) {
  SpecialPlaces list;
  for (int i = 0; i < MAX_SPECIAL_PLACES; ++i)
    EXPECT_TRUE(list.add({"P" + std::to_string(i), 4000, 9000, 6}));
  EXPECT_TRUE(list.full());
  EXPECT_FALSE(list.add({"one more", 4000, 9000, 6}));
  EXPECT_EQ(list.count, 21);
  list.remove(0);
  EXPECT_EQ(list.count, 20);
  EXPECT_EQ(list.inUse().front().name, "P1");
  EXPECT_EQ(list.inUse().back().name, "P20");
  list.remove(25);  // no such entry
  EXPECT_EQ(list.count, 20);
  SpecialPlaces one;
  one.add({std::string(25, 'x'), 4000, 9000, 6});
  EXPECT_EQ(one.entries[0].name.size(), 20u);
  one.remove(0);
  EXPECT_EQ(one.count, 0);
}

}  // namespace
}  // namespace places

namespace places {
namespace {

TEST(PlaceByMiles, FromTheCurrentPlace) {
  const Place here{"Here", 4000, 8930, 6};
  const Place same = placeByMiles(here, 0, +1, 0, +1);
  EXPECT_EQ(same.latitude, 4000);
  EXPECT_EQ(same.longitude, 8930);
  EXPECT_EQ(same.timeZone, 6);
  EXPECT_EQ(placeByMiles(here, 0, +1, 60, -1).longitude, 8822);  // 68 minutes east at 40°
  EXPECT_EQ(placeByMiles({"", 3948, 8939, 6}, 100, +1, 0, -1).latitude, 4115);
}

}  // namespace
}  // namespace places
