// The candidates of the search by name, on the real table and on small fixture tables that
// show the narrowing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "places/name_search.h"

namespace places {
namespace {

std::vector<std::string> names(const SearchResult& r) {
  std::vector<std::string> out;
  for (const SearchHit& h : r.hits) out.push_back(h.name);
  return out;
}

// Twenty names "Sala" .. "Salt" in the first area, then the given ones in a second and third.
struct Fixture {
  std::vector<std::string> storage;
  std::vector<PlaceRow> first, second, third;
  std::vector<Area> areas;
  std::vector<Region> regions;
  PlaceDatabase db{};

  Fixture(std::vector<std::string> secondNames, std::vector<std::string> thirdNames) {
    storage.reserve(64);
    for (char c = 'a'; c <= 't'; ++c) storage.push_back(std::string("Sal") + c);
    for (auto& n : secondNames) storage.push_back(n);
    for (auto& n : thirdNames) storage.push_back(n);
    size_t i = 0;
    for (; i < 20; ++i) first.push_back({storage[i].c_str(), 4000, 9000});
    for (; i < 20 + secondNames.size(); ++i) second.push_back({storage[i].c_str(), 4000, 9000});
    for (; i < storage.size(); ++i) third.push_back({storage[i].c_str(), 4000, 9000});
    areas = {{"North", first, 6}, {"South", second, 6}, {"West", third, 6}};
    regions = {{"Only", areas}};
    db = {regions, "Test", 3600, 4300, 8700, 9200};
  }
};

TEST(NameSearch, ChicagoOnTheRealTable) {
  const SearchResult r = findSoundAlikes(placeDatabase(), "Chicago");
  EXPECT_FALSE(r.more);
  std::vector<std::string> texts;
  for (const SearchHit& h : r.hits) texts.push_back(candidateText(placeDatabase(), h));
  EXPECT_EQ(texts, (std::vector<std::string>{"Chicago, Cook C-E", "Chicago Heights, Cook C-E",
                                             "Chicago Ridge, Cook C-E"}));
  EXPECT_EQ(r.hits[0].code, "C220");
  const SearchHit& h = r.hits[0];
  EXPECT_STREQ(placeDatabase().region(h.regionIndex).area(h.areaIndex).place(h.placeIndex).name,
               "Chicago");
}

TEST(NameSearch, TextsStartingWithABlankOrDotFindNothing) {
  for (const char* typed : {" Cairo", ".Cairo", "....................", ""})
    EXPECT_TRUE(findSoundAlikes(placeDatabase(), typed).hits.empty()) << typed;
}

TEST(NameSearch, NarrowingStopsPartWayAtTwentyThree) {
  Fixture f({"Sola", "Solo", "Sulu", "Sela", "Silo"}, {});
  const SearchResult r = findSoundAlikes(f.db, "Sal");
  EXPECT_FALSE(r.more);
  ASSERT_EQ(r.hits.size(), 23u);
  // Sola and Solo go; the walk stops before Sulu, so the rest stays untested.
  const std::vector<std::string> found = names(r);
  EXPECT_EQ(found.front(), "Sala");
  EXPECT_EQ(std::vector<std::string>(found.end() - 3, found.end()),
            (std::vector<std::string>{"Sulu", "Sela", "Silo"}));
}

TEST(NameSearch, NarrowingComparesCaseExactly) {
  Fixture f({"Sola", "Solo", "Sulu", "Sela", "Silo"}, {});
  // No name has a capital A second: the first two in table order go.
  const SearchResult r = findSoundAlikes(f.db, "SAL");
  ASSERT_EQ(r.hits.size(), 23u);
  EXPECT_EQ(names(r).front(), "Salc");
  EXPECT_EQ(names(r).back(), "Silo");
  EXPECT_FALSE(r.more);
}

TEST(NameSearch, TooManyLeftAreCutFromTheFront) {
  Fixture f({"Sola"}, {"Salu", "Salv", "Salw", "Salx"});
  const SearchResult r = findSoundAlikes(f.db, "Sal");
  EXPECT_TRUE(r.more);
  ASSERT_EQ(r.hits.size(), 23u);
  EXPECT_EQ(names(r).front(), "Salb");
  EXPECT_EQ(names(r).back(), "Salx");
  for (const std::string& n : names(r)) EXPECT_NE(n, "Sola");
}

}  // namespace
}  // namespace places
