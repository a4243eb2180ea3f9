#include "app/program_help.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/commands.h"

namespace {

// The program's usage names every command with its summary, from the same list that runs them.
TEST(ProgramHelp, ListsEveryCommandWithItsSummary) {
  const std::string text = app::programUsage();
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

TEST(ProgramHelp, VersionNamesTheProjectVersionAndTheYear) {
  EXPECT_EQ(app::versionText(),
            std::string("finnowcast ") + FINNOWCAST_VERSION + " (forecast year 1994)\n");
  EXPECT_TRUE(std::regex_match(std::string(FINNOWCAST_VERSION), std::regex(R"(\d+\.\d+\.\d+)")));
}

}  // namespace
