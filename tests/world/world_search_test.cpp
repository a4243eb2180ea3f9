// The world gazetteer's name search: what each kind of query finds, what a misspelt one is
// offered, and the nearest place to a point.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pc/zone_clock.h"
#include "world/world_search.h"

namespace world {
namespace {

TEST(WorldSearch, QueriesGiveTheMostPopulousPlaceTheyName) {
  struct Case {
    const char* query;
    const char* name;
    const char* region;  // the region's code
    const char* country;
    const char* zone;
  };
  const Case cases[] = {
      {"Berlin", "Berlin", "16", "DE", "Europe/Berlin"},
      {"Berlin, DE", "Berlin", "16", "DE", "Europe/Berlin"},
      {"berlin, germany", "Berlin", "16", "DE", "Europe/Berlin"},
      {"Berlin, State of Berlin, Germany", "Berlin", "16", "DE", "Europe/Berlin"},
      // The region by its code, by its name; "MO" is also Macao's code and "MA" Morocco's.
      {"Springfield", "Springfield", "MO", "US", "America/Chicago"},
      {"Springfield, MO", "Springfield", "MO", "US", "America/Chicago"},
      {"Springfield, MA", "Springfield", "MA", "US", "America/New_York"},
      {"Springfield, Oregon", "Springfield", "OR", "US", "America/Los_Angeles"},
      {"Springfield, IL, USA", "Springfield", "IL", "US", "America/Chicago"},
      {"Quincy", "Quincy", "MA", "US", "America/New_York"},
      {"Quincy, Illinois", "Quincy", "IL", "US", "America/Chicago"},
      // Case, accents and punctuation do not count.
      {"sao paulo", "São Paulo", "27", "BR", "America/Sao_Paulo"},
      {"SÃO PAULO, Brazil", "São Paulo", "27", "BR", "America/Sao_Paulo"},
      {"  zurich ", "Zürich", "ZH", "CH", "Europe/Zurich"},
      {"St. Louis, MO", "St. Louis", "MO", "US", "America/Chicago"},
      // Zones of half and quarter hours, the far side of the date line.
      {"Kathmandu", "Kathmandu", "", "NP", "Asia/Kathmandu"},
      {"Adelaide, AU", "Adelaide", "05", "AU", "Australia/Adelaide"},
      {"Sydney, Australia", "Sydney", "02", "AU", "Australia/Sydney"},
      {"Tokyo", "Tokyo", "40", "JP", "Asia/Tokyo"},
      // A name with a comma of its own is that name.
      {"Poblacion, San Felipe", "Poblacion, San Felipe", "03", "PH", "Asia/Manila"},
  };
  for (const Case& c : cases) {
    const std::optional<WorldPlace> p = findPlace(c.query);
    ASSERT_TRUE(p) << c.query;
    EXPECT_EQ(p->name, c.name) << c.query;
    if (*c.region) {
      EXPECT_EQ(p->regionCode, c.region) << c.query;
    }
    EXPECT_EQ(p->countryCode, c.country) << c.query;
    EXPECT_EQ(p->timeZone, c.zone) << c.query;
  }
}

TEST(WorldSearch, QueriesThatNameNothing) {
  for (const char* query : {"", " , ", "Nowhereville", "Berlin, Narnia", "Berlin, MO",
                            "Springfield, MO, DE", "Berlin, , DE", "a, b, c, d"}) {
    EXPECT_FALSE(findPlace(query)) << query;
  }
}

TEST(WorldSearch, AllNamesakesComeMostPopulousFirst) {
  const std::vector<WorldPlace> all = findPlaces("Springfield");
  ASSERT_GT(all.size(), 10u);
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_GE(all[i - 1].population, all[i].population);
  EXPECT_EQ(findPlaces("Springfield", 3).size(), 3u);
  EXPECT_EQ(fullName(all.front()), "Springfield, Missouri, United States");
}

TEST(WorldSearch, MisspeltNamesAreOfferedWhatComesNear) {
  struct Case {
    const char* query;
    const char* first;  // the full name of the first suggestion
  };
  const Case cases[] = {
      {"Tokio", "Tokyo, Tokyo, Japan"},
      {"Berlni", "Berlin, State of Berlin, Germany"},
      {"Amsterdm", "Amsterdam, North Holland, Netherlands"},
      {"Johannesbrg", "Johannesburg, Gauteng, South Africa"},
      {"Springfeld, MA", "Springfield, Massachusetts, United States"},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(findPlace(c.query)) << c.query;
    const std::vector<WorldPlace> s = suggestPlaces(c.query);
    ASSERT_FALSE(s.empty()) << c.query;
    EXPECT_LE(s.size(), 5u);
    EXPECT_EQ(fullName(s.front()), c.first) << c.query;
    std::set<std::uint32_t> distinct;
    for (const WorldPlace& p : s) distinct.insert(p.index);
    EXPECT_EQ(distinct.size(), s.size()) << c.query;
  }
  EXPECT_TRUE(suggestPlaces("").empty());
}

TEST(WorldSearch, NearestPlaceWithinADistance) {
  const std::optional<NearPlace> berlin = nearestPlace(52.52, 13.405, 200);
  ASSERT_TRUE(berlin);
  EXPECT_EQ(berlin->place.timeZone, "Europe/Berlin");
  EXPECT_LT(berlin->kilometres, 2);
  // Across the date line: Fiji's Taveuni lies at 180 degrees.
  const std::optional<NearPlace> fiji = nearestPlace(-16.8, -179.99, 200);
  ASSERT_TRUE(fiji);
  EXPECT_EQ(fiji->place.timeZone, "Pacific/Fiji");
  EXPECT_FALSE(nearestPlace(0, -140, 200));  // the open Pacific
  EXPECT_FALSE(nearestPlace(-89.9, 0, 200));
}

TEST(WorldSearch, QueryForAPlaceFindsIt) {
  for (const char* query : {"Berlin", "Springfield, IL", "Quincy, Illinois", "Kathmandu"}) {
    const std::optional<WorldPlace> p = findPlace(query);
    ASSERT_TRUE(p) << query;
    const std::string back = queryFor(*p);
    ASSERT_FALSE(back.empty()) << query;
    EXPECT_EQ(findPlace(back)->index, p->index) << query << " -> " << back;
  }
  EXPECT_EQ(queryFor(*findPlace("Berlin")), "Berlin, DE");
  EXPECT_EQ(queryFor(*findPlace("Quincy, Illinois")), "Quincy, IL");
}

TEST(WorldTable, EveryPlaceIsWhole) {
  ASSERT_GT(placeCount(), 100000u);
  std::set<std::string> zones;
  for (std::uint32_t i = 0; i < placeCount(); ++i) {
    const WorldPlace p = placeAt(i);
    ASSERT_FALSE(p.name.empty()) << i;
    ASSERT_EQ(p.countryCode.size(), 2u) << p.name;
    ASSERT_FALSE(p.countryName.empty()) << p.name;
    ASSERT_GE(p.population, 1000u) << p.name;
    ASSERT_LE(std::abs(p.latitude), 90.0) << p.name;
    ASSERT_LE(std::abs(p.longitude), 180.0) << p.name;
    zones.insert(std::string(p.timeZone));
  }
  // Every zone is one the system's zone database knows (some through links).
  for (const std::string& zone : zones) EXPECT_TRUE(pc::ZoneClock::load(zone)) << zone;
}

}  // namespace
}  // namespace world
