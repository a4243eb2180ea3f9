#include "display/output_charset.h"

#include <gtest/gtest.h>

namespace {

// xterm's line-drawing pairs and the sequences that switch to them and back.
constexpr const char* kAcsc = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
constexpr const char* kEnter = "\x1b(0";
constexpr const char* kExit = "\x1b(B";

TEST(OutputCharset, Utf8LocalesGetUtf8) {
  for (const char* codeset : {"UTF-8", "utf8"}) {
    const display::OutputCharset c =
        display::OutputCharset::forLocale(codeset, kAcsc, kEnter, kExit);
    EXPECT_TRUE(c.utf8) << codeset;
    EXPECT_EQ(c.cp437[0xC9], "╔");
    EXPECT_EQ(c.quadrants[3], "▀");
  }
}

TEST(OutputCharset, OtherLocalesDrawFramesThroughTheLineDrawingSet) {
  struct Case {
    const char* codeset;
    uint8_t ch;
    const char* bytes;
  };
  const Case cases[] = {
      {"ISO-8859-1", 'A', "A"},
      {"ISO-8859-1", 0xC4, "\x1b(0q\x1b(B"},  // ─
      {"ISO-8859-1", 0xC9, "\x1b(0l\x1b(B"},  // ╔ as a single corner
      {"ISO-8859-1", 0xB9, "\x1b(0u\x1b(B"},  // ╣
      {"ISO-8859-1", 0xF8, "\x1b(0f\x1b(B"},  // ° from the line-drawing set first
      {"ISO-8859-1", 0x82, "\xE9"},           // é in Latin-1
      {"ISO-8859-1", 0xAB, "\xBD"},           // ½
      {"ISO-8859-1", 0x10, ">"},              // ► has no Latin-1 form
      {"ANSI_X3.4-1968", 0x82, "?"},          // é: none in ASCII
      {"ANSI_X3.4-1968", 0x11, "<"},
      {"ANSI_X3.4-1968", 0x00, " "},
  };
  for (const Case& c : cases) {
    const display::OutputCharset set =
        display::OutputCharset::forLocale(c.codeset, kAcsc, kEnter, kExit);
    EXPECT_FALSE(set.utf8);
    EXPECT_EQ(set.cp437[c.ch], c.bytes) << c.codeset << " " << int(c.ch);
  }
  // A terminal without a line-drawing set gets ASCII frames; the chart's pixels are dots.
  const display::OutputCharset plain =
      display::OutputCharset::forLocale("ANSI_X3.4-1968", "", "", "");
  EXPECT_EQ(plain.cp437[0xC4], "-");
  EXPECT_EQ(plain.cp437[0xBA], "|");
  EXPECT_EQ(plain.cp437[0xC9], "+");
  EXPECT_EQ(plain.quadrants[0], " ");
  EXPECT_EQ(plain.quadrants[8], ".");
  EXPECT_EQ(plain.quadrants[15], "#");
  for (int ch = 0; ch < 256; ++ch)
    for (char b : plain.cp437[static_cast<std::size_t>(ch)])
      ASSERT_TRUE(b >= 32 && b < 127) << ch << " reaches an ASCII terminal as a non-ASCII byte";
}

}  // namespace
