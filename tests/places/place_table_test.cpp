// The generated place table: its shape against data/illinois-areas.tsv, its invariants, the
// fixed rows, and the areas the data cannot fill.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "places/current_place.h"
#include "places/place_database.h"

namespace places {
namespace {

// Splits each line at its tabs, skipping empty lines and those starting with #. An empty field
// between two tabs is kept, but one after a final tab is dropped. A file that cannot be opened
// records a failure and gives no rows. Callers index the columns directly, so their rows must be
// long enough.
std::vector<std::vector<std::string>> readTsv(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::string field;
    std::istringstream s(line);
    while (std::getline(s, field, '\t')) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

std::string lower(std::string s) {
  // tolower is undefined for negative values other than EOF, hence the step through unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Flattens the regions in table order, which the first and last row checks below depend on. The
// pointers refer to the table's own areas, not to copies.
std::vector<const Area*> allAreas() {
  std::vector<const Area*> areas;
  for (const Region& r : placeDatabase().regions)
    for (const Area& a : r.areas) areas.push_back(&a);
  return areas;
}

TEST(PlaceTable, RegionsAndAreasFollowThePlanWithTheShortfallTable) {
  const auto plan = readTsv(std::string(SOURCE_DIR) + "/data/illinois-areas.tsv");
  const auto shortfall = readTsv(std::string(SOURCE_DIR) + "/tests/places/shortfall.tsv");
  std::map<std::string, int> missing;
  // Keyed by area name, with the number of places lacking in the fourth column.
  for (const auto& row : shortfall) missing[row[0]] = std::stoi(row[3]);

  const PlaceDatabase& db = placeDatabase();
  ASSERT_EQ(db.regionCount(), 11);
  ASSERT_EQ(plan.size(), 202u);
  // One index runs through the plan across all regions, so the table must list its areas in
  // exactly the plan's order.
  size_t i = 0;
  int places = 0, planned = 0, short_ = 0;
  for (const Region& region : db.regions) {
    for (const Area& area : region.areas) {
      // Stops the test before the plan is read past its end, should the table hold more areas than
      // planned.
      ASSERT_LT(i, plan.size());
      EXPECT_EQ(region.name, plan[i][0]);
      EXPECT_EQ(area.name, plan[i][1]);
      const int target = std::stoi(plan[i][2]);
      // Areas without a shortfall row lack nothing and must meet their target in full.
      const int lacking = missing.count(area.name) ? missing[area.name] : 0;
      EXPECT_EQ(area.placeCount(), target - lacking) << area.name;
      places += area.placeCount();
      planned += target;
      short_ += lacking;
      ++i;
    }
  }
  // Catches plan rows left over after the last area of the table.
  EXPECT_EQ(i, 202u);
  EXPECT_EQ(planned, 3470);
  EXPECT_EQ(places + short_, 3470);
  EXPECT_EQ(shortfall.size(), 12u);
}

// Compares the whole text, so a change in order or in a comment line fails as well as a changed
// number.
TEST(PlaceTable, GeneratedShortfallEqualsTheCheckedInOne) {
  std::ifstream generated(std::string(GENERATED_DIR) + "/place_shortfall.tsv");
  std::ifstream checkedIn(std::string(SOURCE_DIR) + "/tests/places/shortfall.tsv");
  ASSERT_TRUE(generated && checkedIn);
  std::stringstream a, b;
  a << generated.rdbuf();
  b << checkedIn.rdbuf();
  EXPECT_EQ(a.str(), b.str()) << "the table's content changed: review and update "
                                 "tests/places/shortfall.tsv";
}

TEST(PlaceTable, InvariantsThePickListsRelyOn) {
  const PlaceDatabase& db = placeDatabase();
  EXPECT_STREQ(db.stateName, "Illinoise");
  EXPECT_STREQ(stateName(), "Illinoise");
  EXPECT_EQ(db.minLatitude, 3600);
  EXPECT_EQ(db.maxLatitude, 4300);
  EXPECT_EQ(db.minLongitude, 8700);
  EXPECT_EQ(db.maxLongitude, 9200);

  // Each extreme starts beyond any expected value, so the first row replaces it. Longitudes are
  // degrees west stored as positive numbers, which makes the smallest the easternmost.
  int south = 9999, north = 0, east = 9999, west = 0;
  for (const Region& region : db.regions) {
    EXPECT_LE(std::string(region.name).size(), 21u);
    EXPECT_LE(region.areaCount() + 1, 22) << region.name;  // plus the special entry
    for (const Area& area : region.areas) {
      const std::string name = area.name;
      EXPECT_LE(name.size(), 15u);
      EXPECT_EQ(area.timeZone, 6);
      EXPECT_GE(area.placeCount(), 9) << name;
      EXPECT_LE(area.placeCount(), MAX_LIST_ENTRIES) << name;
      // An area name may end in a letter range that its places must keep to. In "Adams A-K", nine
      // characters long, the dash is at index 7 and the blank at 5, so first is A from index 6 and
      // last is K from index 8. A name without such an ending, like "Alexander", allows A to Z.
      // The length test comes first because the subtractions are unsigned and would wrap on a
      // short name.
      char first = 'A', last = 'Z';
      if (name.size() > 4 && name[name.size() - 2] == '-' && name[name.size() - 4] == ' ') {
        first = name[name.size() - 3];
        last = name[name.size() - 1];
      }
      for (size_t p = 0; p < area.places.size(); ++p) {
        const PlaceRow& row = area.places[p];
        const std::string placeName = row.name;
        EXPECT_FALSE(placeName.empty());
        EXPECT_LE(placeName.size(), 19u) << placeName;
        EXPECT_GE(placeName[0], first) << placeName << " in " << name;
        EXPECT_LE(placeName[0], last) << placeName << " in " << name;
        // The last two digits are minutes: 3952 is 39 degrees 52 minutes, while a value such as
        // 3960 would be malformed.
        EXPECT_LE(row.latitude % 100, 59);
        EXPECT_LE(row.longitude % 100, 59);
        if (p > 0) {  // alphabetical, so no name repeats within an area
          // Strictly less, compared in lower case, so names that differ only in case also count as
          // repeats.
          EXPECT_LT(lower(area.places[p - 1].name), lower(placeName)) << name;
        }
        south = std::min<int>(south, row.latitude);
        north = std::max<int>(north, row.latitude);
        east = std::min<int>(east, row.longitude);
        west = std::max<int>(west, row.longitude);
      }
    }
  }
  // These extremes belong to Cairo, Apple River, Calumet City and Meyer, whose rows are checked in
  // the next test, and they lie within the state's box.
  EXPECT_EQ(south, 3700);
  EXPECT_EQ(north, 4230);
  EXPECT_EQ(east, 8732);
  EXPECT_EQ(west, 9130);
}

TEST(PlaceTable, TellingRows) {
  struct Row {
    const char* area;
    const char* name;
    int latitude, longitude;
  };
  const Row rows[] = {
      {"Adams A-K", "Adams", 3952, 9112},
      {"Adams A-K", "Hills, Lake in the", 4009, 9100},
      {"Alexander", "Unity,Hodges Pk Sta", 3709, 8916},
      {"Sangamon S-Z", "Springfield", 3948, 8939},
      {"Cook C-E", "Chicago", 4151, 8739},
      {"Alexander", "Cairo", 3700, 8911},
      {"Jo Daviess A-H", "Apple River", 4230, 9006},
      {"Cook C-E", "Calumet City", 4137, 8732},
      {"Adams L-W", "Meyer", 4009, 9130},
      {"Woodford B-W", "Woodford", 4051, 8902},
  };
  for (const Row& want : rows) {
    // The comparisons run only on a matching row, so a missing place would pass unnoticed without
    // this count. Requiring exactly one also rules out duplicates within the area.
    int found = 0;
    for (const Area* area : allAreas())
      for (const PlaceRow& row : area->places)
        if (std::string(area->name) == want.area && std::string(row.name) == want.name) {
          ++found;
          EXPECT_EQ(row.latitude, want.latitude) << want.name;
          EXPECT_EQ(row.longitude, want.longitude) << want.name;
        }
    EXPECT_EQ(found, 1) << want.name;
  }
  const auto areas = allAreas();
  EXPECT_STREQ(areas.front()->places.front().name, "Adams");
  EXPECT_STREQ(areas.back()->places.back().name, "Woodford");
}

TEST(PlaceTable, RepeatedNamesAreDistinctPlaces) {
  // A set of coordinate pairs, so rows sharing both name and position count once and only separate
  // locations add to the total.
  std::set<std::pair<int, int>> centervilles;
  for (const Area* area : allAreas())
    for (const PlaceRow& row : area->places)
      if (std::string(row.name) == "Centerville")
        centervilles.insert({row.latitude, row.longitude});
  EXPECT_GE(centervilles.size(), 5u);
}

}  // namespace
}  // namespace places
