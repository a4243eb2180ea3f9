#include "app/program_help.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/commands.h"
#include "app/suggestion.h"
#include "app/text_wrap.h"

namespace {

// The program's usage names every command with its summary, from the same list that runs them.
TEST(ProgramHelp, ListsEveryCommandWithItsSummary) {
  // Read with the folded lines joined again.
  const std::string text = std::regex_replace(app::programUsage(), std::regex("\n {11}"), " ");
  ASSERT_NE(text.find("\nCommands:\n"), std::string::npos) << text;
  for (const app::CommandEntry& entry : app::headlessCommands()) {
    const std::regex line("\n  " + std::string(entry.command.name) + " +" +
                          std::regex_replace(std::string(entry.command.summary),
                                             std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                          "\n");
    EXPECT_TRUE(std::regex_search(text, line)) << entry.command.name;
  }
  EXPECT_EQ(text.back(), '\n');
}

// Every help text fits an 80-column terminal, the program's and each command's.
TEST(ProgramHelp, EveryHelpFitsEightyColumns) {
  std::vector<std::string> texts = {app::programUsage()};
  for (const app::CommandEntry& entry : app::headlessCommands())
    texts.push_back(app::usage(entry.command));
  for (const std::string& text : texts) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      std::size_t chars = 0;
      for (char c : line) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      EXPECT_LE(chars, 80u) << line;
    }
  }
}

TEST(TextWrap, FoldsUnderTheRightColumn) {
  struct Case {
    const char* text;
    std::size_t width;
    const char* folded;
  };
  const Case cases[] = {
      {"short line\n", 20, "short line\n"},
      // A two-column row continues under its second column.
      {"  --lat DDMM  latitude in degrees and minutes\n", 30,
       "  --lat DDMM  latitude in\n              degrees and\n              minutes\n"},
      // A synopsis continues under its first option and keeps brackets whole.
      {"usage: finnowcast almanac [--place NAME] [--lat DDMM] --date MM-DD", 52,
       "usage: finnowcast almanac [--place NAME]\n                          [--lat DDMM] --date "
       "MM-DD"},
      // Plain text continues at its own indentation; a word longer than the room stays whole.
      {"one two three four\n   indented words here\n", 12,
       "one two\nthree four\n   indented\n   words\n   here\n"},
      {"abcdefghijklmnop qr\n", 8, "abcdefghijklmnop\nqr\n"},
      // Characters, not bytes: "°" is one.
      {"12° 34° 56°\n", 11, "12° 34° 56°\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::wrapText(c.text, c.width), c.folded) << c.text;
}

TEST(Suggestion, NearestNameOnlyWhenItIsClear) {
  const std::vector<std::string_view> commands = {"almanac", "chart", "print",
                                                  "periods", "month", "help"};
  const std::vector<std::string_view> options = {"--lat", "--lon", "--date", "--help"};
  struct Case {
    std::string_view typed;
    const std::vector<std::string_view>& among;
    const char* expected;  // null: no suggestion
  };
  const Case cases[] = {
      {"perods", commands, "periods"}, {"PRINT", commands, "print"}, {"cahrt", commands, "chart"},
      {"mon", commands, "month"},      {"xyzzy", commands, nullptr}, {"--dat", options, "--date"},
      {"--lan", options, nullptr},  // as near to --lat as to --lon
      {"--lta", options, "--lat"},     {"", commands, nullptr},
  };
  for (const Case& c : cases) {
    const auto got = app::nearestName(c.typed, c.among);
    EXPECT_EQ(got ? std::string(*got) : "(none)", c.expected ? c.expected : "(none)") << c.typed;
  }
}

TEST(ProgramHelp, VersionNamesTheProjectVersionAndTheYear) {
  EXPECT_EQ(app::versionText(),
            std::string("finnowcast ") + FINNOWCAST_VERSION + " (forecast year 1994)\n");
  EXPECT_TRUE(std::regex_match(std::string(FINNOWCAST_VERSION), std::regex(R"(\d+\.\d+\.\d+)")));
}

}  // namespace
