/*
 * Starts graphics under different adapter names and checks the screen that results, or the error
 * code and text when the start fails. The name comes from the caller or, when that is empty, from
 * an environment variable; a registered driver then serves it, or a driver file is looked for in
 * the current directory. The library's state belongs to the whole process, so a test must put it
 * back before the next one runs. Reading the result code also clears it, so each outcome is read
 * once, straight after the call it belongs to.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "gfx_fixture.h"

namespace {

class Startup : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends the test body early, so neither the variable nor a registered
  // driver carries over into the next test.
  void TearDown() override {
    unsetenv("FINNOWCAST_ADAPTER");
    gfx::resetLibrary();
  }
};

TEST_F(Startup, EachAdapterGetsItsMode) {
  struct Case {
    const char* adapter;
    // maxY is the row count less one, and maxColor is 2^planes - 1: four planes give 15, one plane
    // gives 1.
    int maxY, maxColor, biosMode, planes;
  };
  // Upper-case "EGA" shows that case is ignored; the empty name, with the variable unset, gets the
  // same mode as "vga".
  for (const Case& c :
       {Case{"vga", 479, 15, 18, 4}, Case{"ega", 349, 15, 16, 4}, Case{"cga", 199, 1, 6, 1},
        Case{"EGA", 349, 15, 16, 4}, Case{"", 479, 15, 18, 4}}) {
    gfxtest::startOn(c.adapter);
    // Must be an ASSERT: the framebuffer pointer is dereferenced below, and it is null while
    // graphics are inactive.
    ASSERT_EQ(gfx::graphResult(), gfx::kOk) << c.adapter;
    EXPECT_TRUE(gfx::graphicsActive());
    EXPECT_EQ(gfx::maxX(), 639);
    EXPECT_EQ(gfx::maxY(), c.maxY) << c.adapter;
    EXPECT_EQ(gfx::maxColor(), c.maxColor) << c.adapter;
    EXPECT_EQ(gfx::activeFramebuffer()->biosMode, c.biosMode);
    EXPECT_EQ(gfx::activeFramebuffer()->planes, c.planes);
    EXPECT_EQ(gfx::color(), c.maxColor);
    gfx::closeGraphics();
    EXPECT_FALSE(gfx::graphicsActive());
    EXPECT_EQ(gfx::activeFramebuffer(), nullptr);
  }
}

TEST_F(Startup, EnvironmentChoosesTheAdapterUnlessOverridden) {
  setenv("FINNOWCAST_ADAPTER", "ega", 1);
  gfxtest::startOn("");
  EXPECT_EQ(gfx::graphResult(), gfx::kOk);
  EXPECT_EQ(gfx::maxY(), 349);
  // The variable still says "ega", so 199 rather than 349 shows that the explicit name wins.
  gfxtest::startOn("cga");
  EXPECT_EQ(gfx::maxY(), 199);
}

TEST_F(Startup, AdapterWithoutBuiltInDriverFailsWithTheDriverFileName) {
  struct Case {
    const char* name;
    const char* text;
  };
  // The file name keeps only letters and digits, in capitals, cut to eight: the second name
  // reduces to ETCPASSWD2J, then ETCPASSW. "--" leaves nothing, hence UNKNOWN.
  for (const Case& c :
       {Case{"hercules", "Device driver file not found (HERCULES.FCD)"},
        Case{"../../etc/passwd\x1b[2J", "Device driver file not found (ETCPASSW.FCD)"},
        Case{"--", "Device driver file not found (UNKNOWN.FCD)"}}) {
    gfxtest::startOn(c.name);
    const int code = gfx::graphResult();
    EXPECT_EQ(code, gfx::kDriverFileNotFound);
    EXPECT_EQ(gfx::errorText(code), c.text);
    EXPECT_FALSE(gfx::graphicsActive());
    EXPECT_EQ(gfx::graphResult(), gfx::kOk) << "reading the result resets it";
  }
  setenv("FINNOWCAST_ADAPTER", "mda", 1);
  gfxtest::startOn("");
  EXPECT_EQ(gfx::errorText(gfx::graphResult()), "Device driver file not found (MDA.FCD)");
}

// The current directory is searched for driver files: one that is there cannot be loaded and
// is an invalid driver; a registered built-in driver never looks at a file.
TEST_F(Startup, ADriverFileInTheCurrentDirectoryIsInvalid) {
  // The current directory is process-wide. The checks below are all EXPECTs, so a failed one still
  // reaches the lines that restore it.
  const std::filesystem::path before = std::filesystem::current_path();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("finnowcast-drivers-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  // Each temporary stream closes at the end of its statement, so the junk is on disk before the
  // first start. The VGA16 and CGA2 files would make the later vga and cga starts fail if those
  // looked at files.
  for (const char* file : {"HERC.FCD", "VGA16.FCD", "CGA2.FCD"}) std::ofstream(file) << "junk";
  std::filesystem::create_directory("MDA.FCD");  // a directory is no driver file

  struct Case {
    const char* adapter;
    const char* text;
  };
  for (const Case& c : {Case{"herc", "Invalid device driver file (HERC.FCD)"},
                        Case{"./herc", "Invalid device driver file (HERC.FCD)"},
                        Case{"mda", "Device driver file not found (MDA.FCD)"},
                        Case{"ibm8514", "Device driver file not found (IBM8514.FCD)"}}) {
    SCOPED_TRACE(c.adapter);
    gfxtest::startOn(c.adapter);
    EXPECT_EQ(gfx::errorText(gfx::graphResult()), c.text);
    EXPECT_FALSE(gfx::graphicsActive());
  }
  // With the file gone the same adapter changes from invalid to not found, so the disk is searched
  // anew at each start.
  std::filesystem::remove("HERC.FCD");
  gfxtest::startOn("herc");
  EXPECT_EQ(gfx::errorText(gfx::graphResult()), "Device driver file not found (HERC.FCD)");

  for (const char* adapter : {"vga", "cga"}) {
    gfxtest::startOn(adapter);
    EXPECT_EQ(gfx::graphResult(), gfx::kOk) << adapter;
  }
  // Drops the registered drivers, so the same "cga" that just started now falls back to the junk
  // CGA2.FCD.
  gfx::resetLibrary();
  gfx::setAdapterOverride("cga");
  gfx::startGraphics();
  EXPECT_EQ(gfx::errorText(gfx::graphResult()), "Invalid device driver file (CGA2.FCD)");

  // Step out before deleting, or the process would be left in a directory that no longer exists.
  std::filesystem::current_path(before);
  std::filesystem::remove_all(dir);
}

TEST_F(Startup, UnregisteredDriversAndFontsNeedTheirFiles) {
  gfx::setAdapterOverride("cga");
  gfx::startGraphics();
  EXPECT_EQ(gfx::graphResult(), gfx::kDriverFileNotFound);
  // The code was already read and reset above, yet the text still names the file: the name is kept
  // apart from the result.
  EXPECT_EQ(gfx::errorText(gfx::kDriverFileNotFound), "Device driver file not found (CGA2.FCD)");
  // The CGA driver is the library's second table entry; the VGA/EGA driver is the first.
  EXPECT_EQ(gfx::registerDriver(gfx::Driver::Cga), 1);
  EXPECT_EQ(gfx::graphResult(), gfx::kOk);
  gfx::startGraphics();
  ASSERT_EQ(gfx::graphResult(), gfx::kOk);

  gfx::setTextStyle(gfx::kTriplexFont, gfx::kHorizontal, 4);
  EXPECT_EQ(gfx::errorText(gfx::graphResult()), "Font file not found (TRIPLEX.FCF)");
  gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 2);  // built in
  EXPECT_EQ(gfx::graphResult(), gfx::kOk);
  // Failures are negative codes, so zero or more means the font was registered.
  EXPECT_GE(gfx::registerFont(gfx::kTriplexFont), 0);
  gfx::setTextStyle(gfx::kTriplexFont, gfx::kHorizontal, 4);
  EXPECT_EQ(gfx::graphResult(), gfx::kOk);
}

TEST_F(Startup, BadTextStylesLeaveTheStyleAndAResult) {
  gfxtest::startOn("vga");
  gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 2);
  // The width stands in for the whole style: three 8-pixel cells at size 2 give 48, and a switch
  // to size 1 would give 24.
  const int width = gfx::textWidth("abc");
  for (int font : {-1, 4, 11}) {
    gfx::setTextStyle(font, gfx::kHorizontal, 1);
    EXPECT_EQ(gfx::graphResult(), gfx::kInvalidFontNumber) << font;
  }
  gfx::setTextStyle(gfx::kSmallFont, gfx::kHorizontal, 11);
  EXPECT_EQ(gfx::graphResult(), gfx::kInvalidFontNumber);
  // A bad registration reports twice, as the return value and as the stored result.
  EXPECT_EQ(gfx::registerFont(7), gfx::kInvalidFontNumber);
  EXPECT_EQ(gfx::graphResult(), gfx::kInvalidFontNumber);
  EXPECT_EQ(gfx::textWidth("abc"), width);
}

// Uses no fixture, so it resets the library itself at both ends.
TEST(ErrorText, EveryResultCodeHasItsText) {
  gfx::resetLibrary();
  gfxtest::startOn("ibm8514");  // leaves a driver file name behind
  ASSERT_EQ(gfx::graphResult(), gfx::kDriverFileNotFound);
  // The one remembered file name fills both the driver and the font messages (-3, -4, -8, -13).
  // Codes without a text of their own, such as -15, -19 and 5, fall back to a general one with the
  // number.
  const std::pair<int, const char*> table[] = {
      {0, "No error"},
      {-1, "(BGI) graphics not installed"},
      {-2, "Graphics hardware not detected"},
      {-3, "Device driver file not found (IBM8514.FCD)"},
      {-4, "Invalid device driver file (IBM8514.FCD)"},
      {-5, "Not enough memory to load driver"},
      {-6, "Out of memory in scan fill"},
      {-7, "Out of memory in flood fill"},
      {-8, "Font file not found (IBM8514.FCD)"},
      {-9, "Not enough memory to load font"},
      {-10, "Invalid graphics mode for selected driver"},
      {-11, "Graphics error"},
      {-12, "Graphics I/O error"},
      {-13, "Invalid font file (IBM8514.FCD)"},
      {-14, "Invalid font number"},
      {-15, "Graphics error (-15)"},
      {-16, "Invalid Printer Initialize"},
      {-17, "Printer Module Not Linked"},
      {-18, "Invalid File Version Number"},
      {-19, "Graphics error (-19)"},
      {5, "Graphics error (5)"},
  };
  for (const auto& [code, text] : table) EXPECT_EQ(gfx::errorText(code), text) << code;
  gfx::resetLibrary();
}

}  // namespace
