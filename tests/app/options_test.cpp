/*
 * Drives the option parser with small command tables built here and, in one test, with the
 * program's own commands. A command is a table of option rows: parse checks an argument list
 * against it and gives values keyed by option name or a one-line error, and usage writes the help
 * text from the same rows. Accepted input is checked mainly by the values read, refused input by a
 * piece of the error text.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "app/commands.h"

namespace {

using Args = std::vector<std::string>;

// The limits matter to the cases below: a name of 1 to 5 characters, a count from -3 to 120, a
// latitude up to 90 degrees either way. Only --date is mandatory. The object is static, so the
// returned reference stays valid.
const app::Command& sample() {
  static const app::Command kCommand{"sample",
                                     "A command to try the parser on.",
                                     {
                                         app::textOption("--name", "TEXT", "a name", 1, 5),
                                         app::numberOption("--count", "N", "how many", -3, 120),
                                         app::angleOption("--lat", "DDMM", "latitude", 90),
                                         app::monthDayOption("--date", "month and day").mandatory(),
                                         app::choiceOption("--mode", "a|b", "the mode", {"a", "b"}),
                                         app::flagOption("--json", "JSON"),
                                         app::flagOption("--help", "this text"),
                                     },
                                     "One more line.\n"};
  return kCommand;
}

TEST(OptionParser, ReadsEveryKindOfValue) {
  // A value may follow an equals sign or be the next argument, and a next argument that starts
  // with a minus, such as -9000, still counts as the value. Both -9000 and +120 lie exactly on
  // their limits, which are included.
  const app::ParseResult r =
      app::parse(sample(), {"--name", "abc", "--count=-3", "--lat", "-9000", "--date", "2-9",
                            "--mode", "b", "--json", "--count", "+120"});
  ASSERT_TRUE(r.ok()) << r.error;
  const app::OptionValues& v = r.values;
  EXPECT_EQ(v.at("--name").text, "abc");
  EXPECT_EQ(v.at("--count").number, 120);  // the last one given counts
  EXPECT_EQ(v.at("--lat").number, -9000);
  // Months count from 0 and days from 1, so 2-9 gives month0 1 and day 9.
  EXPECT_EQ(v.at("--date").date.month0, 1);
  EXPECT_EQ(v.at("--date").date.day, 9);
  EXPECT_EQ(v.at("--mode").text, "b");
  EXPECT_TRUE(v.has("--json"));
  EXPECT_FALSE(v.has("--help"));
}

// Each refused argument vector gives one line naming the option, and no values.
TEST(OptionParser, RefusesWithOneLineNamingTheOption) {
  struct Case {
    Args args;
    std::string names;
  };
  // Rows aimed at another option carry a valid date, so the missing mandatory --date cannot be
  // what is refused. For --lat the last two digits are minutes: 3960 has 60 of them, and 9001 is
  // one minute beyond 90 degrees.
  const Case cases[] = {
      {{"--date", "06-21", "--count", "121"}, "--count"},
      {{"--date", "06-21", "--count", "-4"}, "--count"},
      {{"--date", "06-21", "--count", "1.5"}, "--count"},
      {{"--date", "06-21", "--count", ""}, "--count"},
      {{"--date", "06-21", "--count", "++1"}, "--count"},
      {{"--date", "06-21", "--count", "99999999999999999999999"}, "--count"},
      {{"--date", "06-21", "--lat", "3960"}, "--lat"},  // 60 minutes
      {{"--date", "06-21", "--lat", "9001"}, "--lat"},
      {{"--date", "06-21", "--lat", "-9060"}, "--lat"},
      {{"--date", "06-21", "--name", ""}, "--name"},
      {{"--date", "06-21", "--name", "abcdef"}, "--name"},
      {{"--date", "06-21", "--mode", "c"}, "--mode"},
      {{"--date", "06-21", "--json=yes"}, "--json"},
      {{"--date", "06-21", "--count"}, "--count"},  // no value
      {{"--date", "13-01"}, "--date: there is no month 13"},
      {{"--date", "06-00"}, "--date"},
      {{"--date", "06-32"}, "--date: no month has a day 32"},
      {{"--date", "0621"}, "--date"},
      {{"--date", "006-21"}, "--date"},
      {{"--date", "06--1"}, "--date"},
      {{"--date", "06-21-"}, "--date"},
      {{"--date", "-6-21"}, "--date"},
      {{"--count", "3"}, "--date"},  // mandatory
      {{"--date", "06-21", "--counts", "3"}, "--counts"},
      {{"--date", "06-21", "stray"}, "stray"},
  };
  for (const Case& c : cases) {
    const app::ParseResult r = app::parse(sample(), c.args);
    EXPECT_FALSE(r.ok()) << c.args.back();
    // Values read before the refused one, such as a good date, must not be handed out either.
    EXPECT_TRUE(r.values.given.empty());
    EXPECT_NE(r.error.find(c.names), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
  }
  // Help needs nothing else, and -h is its short form.
  EXPECT_TRUE(app::parse(sample(), {"-h"}).values.has("--help"));
}

// Numbers are read in a wide type and checked before they are narrowed: the extremes of int
// and of long long must not wrap into the range.
TEST(OptionParser, NumbersBeyondEveryWidthAreRefused) {
  // Cut to 32 bits, -(1LL << 32) + 5 would become 5, 4294967296 would become 0 and LLONG_MAX would
  // become -1, all inside -3 to 120. The text -9223372036854775809 is one below LLONG_MIN, so it
  // does not fit long long at all.
  const std::string edges[] = {std::to_string(INT_MIN),
                               std::to_string(INT_MAX),
                               std::to_string(-(1LL << 32) + 5),
                               std::to_string(LLONG_MIN),
                               std::to_string(LLONG_MAX),
                               "-9223372036854775809",
                               "4294967296"};
  for (const std::string& n : edges) {
    for (const char* option : {"--count", "--lat"}) {
      const app::ParseResult r = app::parse(sample(), {"--date", "1-1", option, n});
      EXPECT_FALSE(r.ok()) << option << " " << n;
    }
  }
}

TEST(OptionParser, UsageComesFromTheTable) {
  const std::string text = app::usage(sample());
  // Brackets mark what may be left out, so --date stands bare. The continued line is indented to
  // the first option, and descriptions start two columns after the widest row, --date MM-DD.
  EXPECT_EQ(text,
            "usage: finnowcast sample [--name TEXT] [--count N] [--lat DDMM] --date MM-DD\n"
            "                         [--mode a|b] [--json] [--help]\n"
            "A command to try the parser on.\n"
            "  --name TEXT   a name\n"
            "  --count N     how many\n"
            "  --lat DDMM    latitude\n"
            "  --date MM-DD  month and day\n"
            "  --mode a|b    the mode\n"
            "  --json        JSON\n"
            "  --help        this text\n"
            "One more line.\n");
}

// Every command reads the date the same way, and every option of every command is in its
// usage text.
TEST(OptionParser, EveryCommandSharesTheDateSyntax) {
  for (const app::CommandEntry& entry : app::headlessCommands()) {
    const std::string text = app::usage(entry.command);
    // The two leading spaces look for the option's row in the list; its bracketed mention in the
    // usage line does not match.
    for (const app::OptionSpec& row : entry.command.options)
      EXPECT_NE(text.find("  " + std::string(row.name)), std::string::npos) << row.name;
    // A month at a glance takes --month instead.
    const auto& rows = entry.command.options;
    if (std::none_of(rows.begin(), rows.end(),
                     [](const app::OptionSpec& row) { return row.name == "--date"; }))
      continue;
    EXPECT_NE(text.find("one or two digits"), std::string::npos) << entry.command.name;
    for (const char* date : {"6-21", "06-21", "6-1", "12-31"}) {
      const app::ParseResult r = app::parse(entry.command, {"--date", date});
      // Only a complaint about --date counts: the command may still refuse this line for want of
      // another mandatory option.
      EXPECT_EQ(r.error.find("--date"), std::string::npos) << entry.command.name << r.error;
    }
  }
}

}  // namespace

// A table need not list --help: every command takes it (and -h), its usage shows it, and it
// needs no mandatory option; nor does a standalone row, which a plain flag does not make.
TEST(OptionParser, HelpAndStandaloneRowsNeedNoMandatoryOption) {
  static const app::Command kBare{"bare",
                                  "A command without a --help row.",
                                  {
                                      app::monthDayOption("--date", "month and day").mandatory(),
                                      app::flagOption("--list", "a list").standalone(),
                                      app::flagOption("--json", "JSON"),
                                  },
                                  {}};
  // None of these gives the mandatory --date. In the third, -h excuses its absence, which --json
  // alone does not, as checked below.
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"--json", "-h"}, Args{"--list"}}) {
    const app::ParseResult r = app::parse(kBare, args);
    EXPECT_TRUE(r.ok()) << args.back() << ": " << r.error;
  }
  EXPECT_TRUE(app::parse(kBare, {"-h"}).values.has("--help"));
  EXPECT_FALSE(app::parse(kBare, {"--json"}).ok());
  EXPECT_FALSE(app::parse(kBare, {"--help=yes"}).ok());
  const std::string text = app::usage(kBare);
  EXPECT_NE(text.find("[--help]\n"), std::string::npos) << text;
  // The added row keeps the common column: --date MM-DD takes 12 characters and two spaces follow,
  // so the 6 of --help are followed by 8.
  EXPECT_NE(text.find("\n  --help        show this text\n"), std::string::npos) << text;
  EXPECT_NE(app::parse(kBare, {"--x"}).error.find("--help"), std::string::npos);
}

namespace {

// --zone's values: hours, or hours and minutes with the sign before both; minutes as given.
TEST(OptionParser, ZoneOffsetsInHoursAndMinutes) {
  // The limits are given in hours but bound the total in minutes, -840 to 720.
  static const app::Command kZone{"zone",
                                  "A command with a zone.",
                                  {app::zoneOffsetOption("--zone", "H[:MM]", "zone", -14, 12)},
                                  ""};
  struct Case {
    const char* text;
    std::optional<int> minutes;  // nothing: refused
  };
  // The sign covers the minutes: -5:30 is -(5 * 60 + 30) = -330, not -270, and -0:30 is -30
  // although its hours are zero. 12 is the upper limit, so 12:01, 721 minutes, is refused. Minutes
  // need two digits up to 59, and the hours cannot be left out.
  const Case cases[] = {
      {"6", 360},      {"-1", -60},    {"+3", 180},   {"5:30", 330}, {"-5:30", -330},
      {"-5:45", -345}, {"-0:30", -30}, {"12", 720},   {"-14", -840}, {"06:05", 365},
      {"12:01", {}},   {"-14:30", {}}, {"13", {}},    {"5:60", {}},  {"5:3", {}},
      {"5:300", {}},   {"5.5", {}},    {":30", {}},   {"5:", {}},    {"", {}},
      {"--5", {}},     {"1:2:3", {}},  {"5 :30", {}}, {"123", {}},   {"x", {}},
  };
  for (const Case& c : cases) {
    const app::ParseResult r = app::parse(kZone, {"--zone", c.text});
    if (!c.minutes) {
      EXPECT_FALSE(r.ok()) << c.text;
      EXPECT_EQ(r.error.rfind("--zone: ", 0), 0u) << c.text << ": " << r.error;
      continue;
    }
    // Stops the test on a refusal, since a refused line holds no value to read next.
    ASSERT_TRUE(r.ok()) << c.text << ": " << r.error;
    EXPECT_EQ(r.values.at("--zone").number, *c.minutes) << c.text;
  }
}

}  // namespace
