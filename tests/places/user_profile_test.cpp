// The profile's text and its reading, with the repairs a damaged or hand-made file gets.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "places/current_place.h"
#include "places/special_places.h"
#include "places/user_profile.h"
#include "print/printer_state.h"
#include "state/app_state.h"

namespace places {
namespace {

// The name column is 20 characters wide, followed by latitude, longitude and zone. The tests put
// this line between the settings line and the place lines, where the writer puts it too.
constexpr const char* kHeading = "........NAME........ ##,## ###,## ##\n";

// Each test starts from default app state, default printer state and an empty place store, with a
// directory of its own. These objects are global, so anything a test leaves in them would leak
// into the next one.
class UserProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    state::appState() = state::AppState{};
    print::printerState() = print::PrinterState{};
    specialPlaces().clear();
    // mkdtemp writes the generated name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char dir[] = "/tmp/profile_test_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    path_ = dir_ + "/userpro.fil";
  }
  void TearDown() override {
    // rmdir removes only an empty directory, so the file goes first. A test that writes a second
    // file into dir_ must delete it itself.
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
    specialPlaces().clear();
  }
  void writeFile(const std::string& text) {
    // Binary mode keeps \r\n and NUL bytes as given. Opening replaces the earlier file, and the
    // stream closes on return, before the reader opens it.
    std::ofstream out(path_, std::ios::binary);
    out << text;
  }
  // Global state is not reset here. Tests that call this repeatedly depend on readUserProfile
  // replacing each value it is responsible for.
  void read(const std::string& text) {
    writeFile(text);
    readUserProfile(path_);
  }
  std::string dir_, path_;
};

TEST_F(UserProfile, TextLayoutAndRoundTrip) {
  specialPlaces().add({"Twenty Characters Ok", 4012, 8905, 6});  // exactly 20
  specialPlaces().add({"Dock", 3801, 9130, 10});
  state::AppState& s = state::appState();
  s.regionIndex = 5;  // Lake - Madison, 21 areas
  s.areaIndex = 21;   // its special entry: letter V
  s.placeIndex = 1;
  print::printerState() = {17, "F0621.DAT"};
  const std::string text = userProfileText();
  // Letters are index plus 'A': region 5 is F, area 21 is V, place 1 is B. The printer number is
  // right-aligned in three characters and the port is padded to twelve. A 20-character name leaves
  // just the separating space before the latitude.
  EXPECT_EQ(text, "F V B  17 F0621.DAT   LAT    LON  TimeZone \n" + std::string(kHeading) +
                      "Twenty Characters Ok 40,12  89,05  6\n"
                      "Dock                 38,01  91,30 10\n");
  EXPECT_EQ(text.substr(0, text.find('\n')).size(), 43u);

  // The place store is deliberately left filled. The count of 2 after reading shows that the
  // reader replaces the store; appending would give 4.
  state::appState() = state::AppState{};
  print::printerState() = print::PrinterState{};
  read(text);
  EXPECT_EQ(s.regionIndex, 5);
  EXPECT_EQ(s.areaIndex, 21);
  EXPECT_EQ(s.placeIndex, 1);
  // Names and time zone are not on the settings line. The reader looks them up from the three
  // indices, here from the second special place, whose zone is 10.
  EXPECT_EQ(s.areaName, "'Special' Places");
  EXPECT_EQ(s.placeName, "Dock");
  EXPECT_EQ(s.timeZone, 10);
  EXPECT_EQ(print::printerState().printerIndex, 17);
  EXPECT_EQ(print::printerState().portName, "F0621.DAT");
  ASSERT_EQ(specialPlaces().count, 2);
  EXPECT_EQ(specialPlaces().entries[0], (Place{"Twenty Characters Ok", 4012, 8905, 6}));
  EXPECT_EQ(userProfileText(), text);
}

// Column headings, trailing blanks, single spacing and a carriage return must all give the same
// values. The port has to come out as plain COM2, without padding or \r.
TEST_F(UserProfile, SettingsLineWithoutHeadingsReadsTheSame) {
  for (const char* line : {"A C E  12 COM2        LAT    LON  TimeZone \n", "A C E  12 COM2\n",
                           "A C E  12 COM2        \n", "A C E 12 COM2\r\n"}) {
    read(std::string(line) + kHeading);
    EXPECT_EQ(state::appState().areaIndex, 2) << line;
    EXPECT_EQ(state::appState().placeIndex, 4) << line;
    EXPECT_EQ(state::appState().placeName, placeListOf(0, 2)[4]);
    EXPECT_EQ(print::printerState().printerIndex, 12) << line;
    EXPECT_EQ(print::printerState().portName, "COM2") << line;
  }
}

TEST_F(UserProfile, PlaceLinesOutsideTheStateOrWithBadZonesAreDropped) {
  read(std::string("A A A  46 LPT1\n") + kHeading +
       "Too far north        43,30  89,00  6\n"
       "Zone four            40,00  89,00  4\n"
       "Zone five            40,00  89,00  5\n"
       "Zone eleven          40,00  89,00 11\n"
       "Zone ten             40,00  89,00 10\n"
       "East edge            36,00  87,00  6\n"
       "Past east edge       36,00  86,59  6\n"
       "Odd minutes          40,75  89,00  6\n");
  // Three of the eight lines survive. Zones 5 and 10 are the inclusive limits, as 4 and 11 are
  // dropped. Longitude 87,00 is still inside while 86,59 is not, and 75 is no valid minute count.
  ASSERT_EQ(specialPlaces().count, 3);
  EXPECT_EQ(specialPlaces().entries[0].name, "Zone five");
  EXPECT_EQ(specialPlaces().entries[1].name, "Zone ten");
  EXPECT_EQ(specialPlaces().entries[2].name, "East edge");
}

TEST_F(UserProfile, SpecialSelectionWithoutSurvivingPlacesFallsBack) {
  // V is index 21, the special entry of region 5. Its only place lies too far north and is
  // dropped, so the selection moves to the first ordinary area while the region stays.
  read(std::string("F V C  46 LPT1\n") + kHeading + "Gone north           44,00  89,00  6\n");
  EXPECT_EQ(state::appState().regionIndex, 5);
  EXPECT_EQ(state::appState().areaIndex, 0);
  EXPECT_EQ(state::appState().placeIndex, 0);
  EXPECT_EQ(state::appState().areaName, "Lake A-F");
}

TEST_F(UserProfile, SelectionSkipsEntriesThatCannotBeChosen) {
  read(std::string("B T B  46 LPT1\n") + kHeading +  // Clark - Cumberland: 19 areas, T special
       "Good                 40,00  89,00  6\n"
       "#Hidden              40,00  89,00  6\n"
       "-                    40,00  89,00  6\n");
  EXPECT_EQ(state::appState().areaIndex, 19);
  EXPECT_EQ(state::appState().placeIndex, 0);  // from 1 on, past the end, back to the first
  EXPECT_EQ(state::appState().placeName, "Good");
  // The store's only entry has a name starting with '#', which cannot be chosen. The special area
  // therefore has nothing to select, and the selection falls back to area 0 as with an empty
  // store.
  read(std::string("B T A  46 LPT1\n") + kHeading + "#Hidden              40,00  89,00  6\n");
  EXPECT_EQ(state::appState().areaIndex, 0);
  EXPECT_EQ(state::appState().placeIndex, 0);
  EXPECT_EQ(state::appState().placeName, placeListOf(1, 0)[0]);
}

// Each field is repaired separately, so one bad value does not discard the good ones beside it.
TEST_F(UserProfile, MalformedFilesGiveRepairedValues) {
  const std::string good = "Good                 40,00  89,00  6\n";
  std::string manyPlaces = std::string("A A A  46 LPT1\n") + kHeading;
  for (int i = 0; i < 30; ++i) manyPlaces += good;
  std::string binary;
  // 37 is odd, so the pattern runs through all 256 byte values, line ends and NUL included. Byte 2
  // is 2 * 37 = 74, the letter J, which gives the place index 9 expected below.
  for (int i = 0; i < 600; ++i) binary += static_cast<char>((i * 37) % 256);
  struct Case {
    const char* what;
    std::string text;
    int region, area, place, printer;
    const char* port;
    int specials;
  };
  // A printer number outside 0 to 123 becomes 46, yet the port after it is still read; with no
  // number at all the port falls back to LPT1 too. A rejected port leaves the printer number
  // alone. The NUL case passes its length, 13, because a plain literal would end at the first NUL.
  const Case cases[] = {
      {"empty file", "", 0, 0, 0, 46, "LPT1", 0},
      {"only the settings", "C B A 100 LPT3\n", 2, 1, 0, 100, "LPT3", 0},
      {"letters out of range", "Z Z Z 5 LPT2\n", 0, 0, 0, 5, "LPT2", 0},
      {"lower-case letters", "a b c 5 LPT2\n", 0, 0, 0, 5, "LPT2", 0},
      {"place past the list", "A A Z 5 LPT2\n", 0, 0, 0, 5, "LPT2", 0},
      {"area past the special entry", "A U A 5 LPT2\n", 0, 0, 0, 5, "LPT2", 0},
      {"huge printer number", "A A B 99999999999999999999999 COM1\n", 0, 0, 1, 46, "COM1", 0},
      {"negative printer", "A A B -5 COM1\n", 0, 0, 1, 46, "COM1", 0},
      {"last printer", "A A B 123 COM4\n", 0, 0, 1, 123, "COM4", 0},
      {"no printer number", "A A B LPT2\n", 0, 0, 1, 46, "LPT1", 0},
      {"a path as port", "A A A 7 ../../x\n", 0, 0, 0, 7, "LPT1", 0},
      {"absolute path", "A A A 7 /etc/pass\n", 0, 0, 0, 7, "LPT1", 0},
      {"unknown port", "A A A 7 LPT9\n", 0, 0, 0, 7, "LPT1", 0},
      {"port in lower case", "A A A 7 lpt2\n", 0, 0, 0, 7, "LPT1", 0},
      {"date file with letters", "A A A 7 FAB21.DAT\n", 0, 0, 0, 7, "LPT1", 0},
      {"file-like port", "A A A 7 Fred\n", 0, 0, 0, 7, "LPT1", 0},
      {"date file", "A A A 7 F1231.DAT\n", 0, 0, 0, 7, "F1231.DAT", 0},
      {"overlong settings line", "A A C 7 LPT2" + std::string(100000, 'x') + "\n", 0, 0, 2, 7,
       "LPT1", 0},
      {"binary bytes", binary, 0, 0, 9, 46, "LPT1", 0},  // only the third byte is a letter
      {"short place lines", std::string("A A A 1 LPT1\n") + kHeading + "Short\nGood 40,00\n" + good,
       0, 0, 0, 1, "LPT1", 1},
      {"place line with a missing comma",
       std::string("A A A 1 LPT1\n") + kHeading + "No comma             40 00  89,00  6\n" + good,
       0, 0, 0, 1, "LPT1", 1},
      {"place line with huge numbers",
       std::string("A A A 1 LPT1\n") + kHeading +
           "Huge                 99999999999999,00  89,00  6\n"
           "Huge zone            40,00  89,00 99999999999999999\n" +
           good,
       0, 0, 0, 1, "LPT1", 1},
      {"more than 21 places", manyPlaces, 0, 0, 0, 46, "LPT1", 21},
      {"no line end at all", "A A B 3 COM3", 0, 0, 1, 3, "COM3", 0},
      {"nul bytes", std::string("A\0A\0B 3 COM3\n", 13), 0, 0, 0, 46, "LPT1", 0},
  };
  // The cases run one after another on the same global state, so a value surviving from an earlier
  // file would show up as a mismatch here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    read(c.text);
    const state::AppState& s = state::appState();
    EXPECT_EQ(s.regionIndex, c.region);
    EXPECT_EQ(s.areaIndex, c.area);
    EXPECT_EQ(s.placeIndex, c.place);
    EXPECT_EQ(print::printerState().printerIndex, c.printer);
    EXPECT_EQ(print::printerState().portName, c.port);
    EXPECT_EQ(specialPlaces().count, c.specials);
    EXPECT_FALSE(s.placeName.empty());
    // Whatever was read, the text written back reads to the same values.
    const std::string again = userProfileText();
    read(again);
    EXPECT_EQ(userProfileText(), again);
  }
}

TEST_F(UserProfile, MissingFileGivesTheDefaults) {
  // This entry must disappear even though there is no file to read, so the store has to be emptied
  // on the failure path as well.
  specialPlaces().add({"Left over", 4000, 9000, 6});
  readUserProfile(dir_ + "/no-such-file");
  EXPECT_EQ(state::appState().regionIndex, 0);
  EXPECT_EQ(state::appState().placeName, "Adams");
  EXPECT_EQ(print::printerState().printerIndex, 46);
  EXPECT_EQ(print::printerState().portName, "LPT1");
  EXPECT_EQ(specialPlaces().count, 0);
}

}  // namespace
}  // namespace places
