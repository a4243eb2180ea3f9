#include "app/command_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Nothing that reaches the terminal through an error line can be a control: C0, DEL, C1 (raw
// or encoded in UTF-8) and bytes of broken UTF-8 come out as \xHH, printable text as it was.
TEST(CommandError, ControlBytesAreShownEscaped) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"Quincy, Adams", "Quincy, Adams"},
      {"\x1b[2J\x07", "\\x1B[2J\\x07"},
      {"a\nb\rc\x7f", "a\\x0Ab\\x0Dc\\x7F"},
      {"\x9b"
       "31m",
       "\\x9B31m"},  // a raw 8-bit CSI
      {"\xc2\x9b"
       "31m",
       "\\xC2\\x9B31m"},                                         // the same encoded in UTF-8
      {"caf\xc3\xa9 \xe2\x94\x80", "caf\xc3\xa9 \xe2\x94\x80"},  // é and a box line pass
      {"\xc3", "\\xC3"},                                         // cut short
      {"\xc0\xaf", "\\xC0\\xAF"},                                // overlong
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                       // a surrogate
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::printable(c.in), c.out) << c.out;

  EXPECT_EQ(app::errorLine("chart", "unknown option \"\x1b]0;x\x07\""),
            "finnowcast chart: unknown option \"\\x1B]0;x\\x07\"\n");
  EXPECT_EQ(app::errorLine({}, "unknown command \"x\ny\""),
            "finnowcast: unknown command \"x\\x0Ay\"\n");
}

// A refused command line's one line ends with where to look: the command's help, or the
// program's when there is no command.
TEST(CommandError, EndsWithTheHelpHint) {
  struct Case {
    std::string command, line;
  };
  const Case cases[] = {
      {"print", "finnowcast print: --model: missing (MODEL); try 'finnowcast print --help'\n"},
      {"", "finnowcast: --model: missing (MODEL); try 'finnowcast --help'\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::commandError(c.command, "--model: missing (MODEL)"), app::kUsageErrorStatus);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
  }
}

}  // namespace

namespace {

// A value of any length gives a line one can read: its start, a mark of what was left out, and
// the end with the help hint; a cut never splits a UTF-8 character.
TEST(CommandError, OverlongValuesAreCutAndMarked) {
  const std::string value(131072, 'x');
  const std::string line =
      app::errorLine("periods", "unknown place \"" + value + "\"; try 'finnowcast periods --help'");
  EXPECT_LT(line.size(), 500u);
  EXPECT_EQ(line.rfind("finnowcast periods: unknown place \"xxx", 0), 0u) << line;
  EXPECT_NE(line.find(" bytes cut ...]"), std::string::npos) << line;
  const std::string end = "xx\"; try 'finnowcast periods --help'\n";
  EXPECT_EQ(line.substr(line.size() - end.size()), end);

  std::string wide;
  for (int i = 0; i < 300; ++i) wide += "\xc3\xa9";  // é, two bytes each
  const std::string cut = app::errorLine(wide, wide);
  EXPECT_EQ(app::printable(cut.substr(0, cut.size() - 1)), cut.substr(0, cut.size() - 1))
      << "a character was split";
  EXPECT_EQ(app::errorLine("chart", "short"), "finnowcast chart: short\n");
}

}  // namespace
