// Which TZ values name a zone the C library knows: the zone database, the POSIX rule syntax,
// and everything else (typos, garbage), which the library would silently take as UTC.

#include "pc/time_zone.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "../support/scratch_dir.h"

namespace {

TEST(TimeZone, DatabaseNamesAndPosixRules) {
  struct Case {
    const char* tz;
    bool known;
  };
  const Case cases[] = {
      {"", true},  // UTC by definition
      {"America/Chicago", true},
      {":America/Chicago", true},
      {"/usr/share/zoneinfo/Europe/Paris", true},
      {"UTC", true},
      {"CST6CDT", true},
      {"EST5EDT,M3.2.0,M11.1.0", true},
      {"CST6CDT,M4.1.0/2,M10.5.0/2:00:00", true},
      {"<-03>3", true},
      {"<+0530>-5:30", true},
      {"Garbage0", true},  // a valid rule: a zone named Garbage at UTC
      {"JST-9", true},
      {"XYZ5ABC,J60,J300", true},
      {"XYZ5ABC4,59/-1,300/167", true},
      {"America/Chicgo", false},
      {"Garbage/Nowhere", false},
      {"Chicago", false},
      {"CST", false},    // a name without an offset
      {"CS6", false},    // a name of two letters
      {"CST25", false},  // an offset beyond 24 hours
      {"CST6CDT,M13.1.0,M10.5.0", false},
      {"CST6CDT,M4.1.0", false},  // a start without an end
      {"CST6CDT,J0,J300", false},
      {"CST6CDT,M4.1.0,M10.5.0/168", false},
      {"/etc/passwd", false},  // a file, but no zone data
      {"/usr/share/zoneinfo", false},
      {"../../../../etc/passwd", false},
      {"CST6\x1b[2J", false},
  };
  for (const Case& c : cases) EXPECT_EQ(pc::knownTimeZone(c.tz), c.known) << c.tz;
}

// TZDIR moves the database, as it does for the C library; only regular files holding sound
// zone data count (a damaged file that starts like one is refused), and a pipe in the database
// is never opened for a blocking read.
TEST(TimeZone, DatabaseUnderTzdir) {
  testing_support::ScratchDir dir;
  const std::string chicago = testing_support::readText("/usr/share/zoneinfo/America/Chicago");
  testing_support::writeText(dir / "Zone", chicago);
  testing_support::writeText(dir / "Cut", chicago.substr(0, 100));
  testing_support::writeText(dir / "Fake", std::string("TZif2") + std::string(40, '\0'));
  testing_support::writeText(dir / "Text", "not a zone");
  ASSERT_EQ(mkfifo((dir / "Pipe").c_str(), 0644), 0);
  const char* previous = getenv("TZDIR");
  const std::string saved = previous != nullptr ? previous : "";
  setenv("TZDIR", dir.path().c_str(), 1);
  EXPECT_TRUE(pc::knownTimeZone("Zone"));
  EXPECT_FALSE(pc::knownTimeZone("Text"));
  EXPECT_FALSE(pc::knownTimeZone("Cut"));
  EXPECT_FALSE(pc::knownTimeZone("Fake"));
  EXPECT_FALSE(pc::knownTimeZone("Pipe"));
  EXPECT_FALSE(pc::knownTimeZone("America/Chicago"));
  if (previous != nullptr)
    setenv("TZDIR", saved.c_str(), 1);
  else
    unsetenv("TZDIR");
}

}  // namespace
