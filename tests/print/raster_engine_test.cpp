#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "print/print_chart.h"
#include "print/printer_state.h"
#include "print_support.h"
#include "stream_decoders.h"

namespace {

using printtest::printAsChart;
using printtest::readFile;

std::string str(const std::vector<uint8_t>& b) {
  return {b.begin(), b.end()};
}

class RasterEngine : public printtest::ScratchDirTest {
 protected:
  print::RasterEngine engine;
};

// 640x350 on an 8-pin 60x72 printer: 576 dot rows down the page in 72 bands, 360 columns
// across, each band announced by ESC K 0x68 0x01.
TEST_F(RasterEngine, EightPinBandsMatchTheTurnedScreen) {
  const gfx::Framebuffer fb = printtest::testScreen(gfx::Adapter::Ega);
  int result = 0;
  const std::vector<uint8_t> out = printAsChart(116, fb, engine, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(engine.engineError(), 0);
  const std::string head = "\x1bK\x68\x01";
  std::size_t bands = 0;
  for (std::size_t p = str(out).find(head); p != std::string::npos;
       p = str(out).find(head, p + 1)) {
    EXPECT_EQ(out[p + 4 + 360], 0x0D);
    EXPECT_EQ(out[p + 4 + 361], 0x0A);
    ++bands;
  }
  EXPECT_EQ(bands, 72u);
  EXPECT_EQ(out.back(), 0x0C) << "page end last: this row has no final reset";

  const auto decoded = printtest::decodeColumnStream(out, 8, 360, 576);
  EXPECT_EQ(decoded.bandColumns.size(), 72u);
  EXPECT_GT(decoded.page.count(), 10000);
  printtest::expectTurnedPrintMatches(decoded.page, fb, print::kChartInkMap);
}

TEST_F(RasterEngine, TwentyFourPinColumnsTakeThreeBytes) {
  const gfx::Framebuffer fb = printtest::testScreen(gfx::Adapter::Vga);
  const std::vector<uint8_t> out = printAsChart(45, fb, engine);
  EXPECT_EQ(engine.engineError(), 0);
  // Reset, then the position: 15 units an inch across (ESC l 15) and 15 line feeds down.
  const std::string s = str(out);
  const std::string start =
      std::string("\x1b@\r\x1bg\x1bl\x0f\x1b\x41\x04") + std::string(15, '\n');
  EXPECT_EQ(s.substr(0, start.size()), start);
  EXPECT_NE(s.find("\x1b*\x27\x38\x04"), std::string::npos) << "1080 columns";
  const auto decoded = printtest::decodeColumnStream(out, 24, 1080, 1440);
  ASSERT_EQ(decoded.bandColumns.size(), 60u);
  EXPECT_EQ(decoded.bandColumns.front(), 1080);
  EXPECT_EQ(decoded.bytesPerColumn.front(), 3);
  printtest::expectTurnedPrintMatches(decoded.page, fb, print::kChartInkMap);
  EXPECT_EQ(s.substr(s.size() - 7),
            "\x1b"
            "3$\x0c\x1b@\r")
      << "graphics end, page end, job end";
}

TEST_F(RasterEngine, LaserRowsMatchTheTurnedScreen) {
  const gfx::Framebuffer fb = printtest::testScreen(gfx::Adapter::Ega);
  const std::vector<uint8_t> out = printAsChart(56, fb, engine);
  EXPECT_EQ(engine.engineError(), 0);
  const std::string s = str(out);
  const std::string start = "\x1b*t150R\x1b*p300x\x1b*p300Y\x1b*r1A\x1b*b113W";
  EXPECT_EQ(s.substr(0, start.size()), start);
  EXPECT_EQ(s.substr(s.size() - 7),
            "\x1b*rB\x0c\x1b"
            "E");
  const auto decoded = printtest::decodeRasterStream(out, 900);
  ASSERT_EQ(decoded.rowBytes.size(), 1200u);
  EXPECT_TRUE(std::all_of(decoded.rowBytes.begin(), decoded.rowBytes.end(),
                          [](int n) { return n == 113; }));
  printtest::expectTurnedPrintMatches(decoded.page, fb, print::kChartInkMap);
}

// Six pins of six bits: one byte a column, 96 bands of 864 columns between ESC P1q and ESC \.
TEST_F(RasterEngine, SixelBandsTakeOneByteAColumn) {
  const gfx::Framebuffer fb = printtest::testScreen(gfx::Adapter::Vga);
  const std::string s = str(printAsChart(33, fb, engine));
  ASSERT_EQ(s.substr(0, 4), "\x1bP1q");
  const std::size_t end = s.find("\x1b\\");
  ASSERT_NE(end, std::string::npos);
  const std::string body = s.substr(4, end - 4);
  std::size_t bands = 0;
  for (std::size_t p = 0; p < body.size(); p += 865, ++bands) {
    ASSERT_EQ(body[p + 864], '-');
    for (std::size_t k = p; k < p + 864; ++k) ASSERT_TRUE(body[k] >= '?' && body[k] <= '~');
  }
  EXPECT_EQ(bands, 96u);
}

// Colour passes 0..6 per band, each after ESC r and its number and ending with a carriage
// return; a colour prints only in its own pass, and colours 0, 7 and 15 never.
TEST_F(RasterEngine, ColourPassesPrintEachColourInItsPass) {
  gfx::Framebuffer fb = gfx::Framebuffer::forAdapter(gfx::Adapter::Vga);
  for (int c = 0; c < 16; ++c)
    printtest::fillRect(fb, 0, c * 30, 639, c * 30 + 29, static_cast<uint8_t>(c));
  const std::vector<uint8_t> out = printAsChart(44, fb, engine);
  EXPECT_EQ(engine.engineError(), 0);
  // Split the stream into passes and decode each one alone.
  std::vector<std::vector<uint8_t>> passStreams(7);
  const std::string s = str(out);
  std::size_t passesSeen = 0;
  for (std::size_t p = s.find("\x1br"); p != std::string::npos; p = s.find("\x1br", p + 1)) {
    const int pass = out[p + 2];
    ASSERT_EQ(pass, static_cast<int>(passesSeen % 7));
    ++passesSeen;
    const std::size_t data = p + 3;
    ASSERT_EQ(s.substr(data, 3), "\x1b*\x27");
    const std::size_t n = static_cast<std::size_t>(out[data + 3] | out[data + 4] << 8);
    const std::size_t stop = data + 5 + n * 3;
    ASSERT_EQ(out[stop], 0x0D) << "carriage return after the pass";
    auto& ps = passStreams[static_cast<std::size_t>(pass)];
    ps.insert(ps.end(), out.begin() + static_cast<long>(data),
              out.begin() + static_cast<long>(stop));
    ps.push_back(0x0A);  // one band per pass stream
  }
  EXPECT_EQ(passesSeen, 60u * 7u);
  for (int pass = 0; pass < 7; ++pass) {
    auto& ps = passStreams[static_cast<std::size_t>(pass)];
    ps.insert(ps.begin(), {0x1B, '@'});  // lets the decoder count bands from the first
    const auto page = printtest::decodeColumnStream(ps, 24, 1080, 1440).page;
    std::array<long, 16> dotsOfColour{};
    for (int c = 0; c < page.width; ++c) {
      const int colour = fb.get(320, c * 480 / 1080);
      for (int r = 0; r < page.height; ++r)
        dotsOfColour[static_cast<std::size_t>(colour)] += page.at(c, r);
    }
    for (int colour = 0; colour < 16; ++colour) {
      const bool inPass = print::kPassTable[static_cast<std::size_t>(colour)] == pass;
      if (inPass)
        EXPECT_GT(dotsOfColour[static_cast<std::size_t>(colour)], 30000)
            << colour << " in pass " << pass;
      else
        EXPECT_LT(dotsOfColour[static_cast<std::size_t>(colour)], 1500)
            << colour << " in pass " << pass;
    }
  }
}

// Upright, a colour pass ends at the rightmost dot of its colours in the band, and a pass
// without any is left out.
TEST_F(RasterEngine, UprightColourPassesAreShortened) {
  gfx::Framebuffer fb = gfx::Framebuffer::forAdapter(gfx::Adapter::Vga);
  printtest::fillRect(fb, 100, 2, 103, 5, 8);  // pass 0
  engine.loadDescription(print::printerDescriptions[44].identifier, "F0316.DAT");
  engine.setOptions(print::kUpright);
  ASSERT_EQ(engine.printScreen(fb, {0, 0, 639, 479, 0, 0, 0, 0}), 1);
  const std::string s = str(readFile("F0316.DAT"));
  const std::string firstBand =
      std::string("\x1b@\r\x1b\x33\x18\x1br", 8) + std::string(1, '\0') + "\x1b*\x27\x68";
  EXPECT_EQ(s.substr(0, firstBand.size() + 1), firstBand + std::string(1, '\0'));
  const std::size_t afterData = firstBand.size() + 1 + 104 * 3;
  // Then the carriage return of the pass, the band's line end, and the next bands' line ends.
  EXPECT_EQ(s.substr(afterData, 5), "\r\r\n\r\n");
  EXPECT_EQ(std::count(s.begin(), s.end(), 'r'), 1) << "no other pass was sent";
}

// Grey patterns on a page printer, one pixel row printed as two dot rows: the repeated row
// takes the next pattern row, so the page shows every pattern row in turn.
TEST_F(RasterEngine, GreyPatternsFollowThePrinterRows) {
  gfx::Framebuffer fb = gfx::Framebuffer::forAdapter(gfx::Adapter::Ega);
  printtest::fillRect(fb, 0, 0, 7, 3, 10);
  printtest::fillRect(fb, 0, 4, 7, 7, 15);
  engine.loadDescription(print::printerDescriptions[11].identifier, "F0316.DAT");
  engine.setOptions(print::kUpright | print::kGreyPatterns);
  ASSERT_EQ(engine.printScreen(fb, {7, 3, 0, 0, 8, 8, 0, 0}), 1) << "corners in any order";
  auto rows = printtest::decodeRasterStream(readFile("F0316.DAT"), 8).rows;
  std::vector<uint8_t> firsts;
  for (const auto& r : rows) firsts.push_back(r.at(0));
  EXPECT_EQ(firsts, (std::vector<uint8_t>{0x81, 0x42, 0x24, 0xff, 0x18, 0x24, 0x42, 0x81}));

  engine.loadDescription(print::printerDescriptions[11].identifier, "F0316.DAT");
  engine.setOptions(print::kUpright | print::kGreyPatterns | print::kLightToDark);
  ASSERT_EQ(engine.printScreen(fb, {0, 4, 7, 7, 8, 8, 0, 0}), 1);
  rows = printtest::decodeRasterStream(readFile("F0316.DAT"), 8).rows;
  ASSERT_EQ(rows.size(), 8u);
  for (const auto& r : rows) EXPECT_EQ(r.at(0), 0x00) << "colour 15 light to dark is white";
}

// The colour inkjet sends one row per bit of the colour index, intermediate planes marked V.
TEST_F(RasterEngine, PlanesOfTheColourIndex) {
  gfx::Framebuffer fb = gfx::Framebuffer::forAdapter(gfx::Adapter::Vga);
  printtest::fillRect(fb, 0, 0, 639, 479, 5);
  const std::string s = str(printAsChart(57, fb, engine));
  EXPECT_EQ(engine.engineError(), 0);
  const std::string start = "\x1b*t180R\x1b*r4U\x1b*v90A";
  EXPECT_EQ(s.substr(0, start.size()), start) << "resolution, planes, palette";
  const std::size_t row = s.find("\x1b*r1A") + 5;
  const std::string full(135, '\xff'), none(135, '\0');  // 1080 dots across
  EXPECT_EQ(s.substr(row, 4 * (7 + 135)),
            "\x1b*b135V" + full + "\x1b*b135V" + none + "\x1b*b135V" + full + "\x1b*b135W" + none);
}

// The row printers that count columns get the count of the last column print.
TEST_F(RasterEngine, RowPrintersKeepTheColumnCountOfTheLastColumnPrint) {
  gfx::Framebuffer fb = gfx::Framebuffer::forAdapter(gfx::Adapter::Ega);
  EXPECT_NE(str(printAsChart(100, fb, engine)).find("G3,0,1,1,1,,@"), std::string::npos);
  printAsChart(116, fb, engine);
  EXPECT_NE(str(printAsChart(100, fb, engine)).find("G3,360,1,1,1,,@"), std::string::npos);
}

TEST_F(RasterEngine, DateFileHoldsOnlyTheLastPrint) {
  const gfx::Framebuffer blank = gfx::Framebuffer::forAdapter(gfx::Adapter::Ega);
  const std::vector<uint8_t> alone = printAsChart(41, blank, engine);
  printAsChart(41, printtest::testScreen(gfx::Adapter::Ega), engine);
  EXPECT_EQ(printAsChart(41, blank, engine), alone);
}

TEST_F(RasterEngine, OutputThatCannotBeOpenedPrintsNothing) {
  const gfx::Framebuffer fb = printtest::testScreen(gfx::Adapter::Ega);
  ASSERT_EQ(mkdir("F0316.DAT", 0755), 0);
  engine.loadDescription(print::printerDescriptions[41].identifier, "F0316.DAT");
  EXPECT_EQ(engine.printScreen(fb, {0, 0, 639, 349, 800, 0, 100, 100}), 0);
  EXPECT_EQ(engine.engineError(), print::kCannotOpenError);

  // Only port names and date file names reach the file system.
  for (const char* name : {"../F0317.DAT", "/tmp/F0317.DAT", "f0317.dat", "LPT4", "PRN"}) {
    engine.loadDescription(print::printerDescriptions[41].identifier, name);
    EXPECT_EQ(engine.printScreen(fb, {0, 0, 639, 349, 800, 0, 100, 100}), 0) << name;
    EXPECT_EQ(engine.engineError(), print::kCannotOpenError) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "F0317.DAT"));
}

// In a shared directory a link planted under the date file's name (even a dangling one) would
// send the stream elsewhere; it is refused like a name that cannot be created.
TEST_F(RasterEngine, DateFileIsNeverWrittenThroughALink) {
  const gfx::Framebuffer fb = printtest::testScreen(gfx::Adapter::Ega);
  const std::filesystem::path victim = dir_ / "victim";
  std::ofstream(victim) << "precious";
  for (const char* points : {"victim", "absent"}) {
    std::filesystem::remove("F0316.DAT");
    std::filesystem::create_symlink(points, "F0316.DAT");
    engine.loadDescription(print::printerDescriptions[41].identifier, "F0316.DAT");
    EXPECT_EQ(engine.printScreen(fb, {0, 0, 639, 349, 800, 0, 100, 100}), 0) << points;
    EXPECT_EQ(engine.engineError(), print::kCannotOpenError) << points;
  }
  EXPECT_EQ(str(readFile(victim)), "precious");
  EXPECT_FALSE(std::filesystem::exists("absent"));
}

TEST_F(RasterEngine, UnknownIdentifierPrintsNothing) {
  engine.loadDescription(60000, "F0316.DAT");
  EXPECT_EQ(engine.engineError(), print::kUnknownPrinterError);
  EXPECT_EQ(engine.printScreen(printtest::testScreen(gfx::Adapter::Ega),
                               {0, 0, 639, 349, 800, 0, 100, 100}),
            0);
  EXPECT_FALSE(std::filesystem::exists("F0316.DAT"));
}

TEST_F(RasterEngine, ShortWriteStopsTheOutput) {
  setenv("FINNOWCAST_LPT3", "/dev/full", 1);
  engine.loadDescription(print::printerDescriptions[41].identifier, "LPT3");
  EXPECT_EQ(engine.printScreen(printtest::testScreen(gfx::Adapter::Ega),
                               {0, 0, 639, 349, 800, 0, 100, 100}),
            0);
  EXPECT_EQ(engine.engineError(), print::kShortWriteError);
  unsetenv("FINNOWCAST_LPT3");
}

// After an error, what the 1024-byte buffer held before it is all that reaches the output.
TEST_F(RasterEngine, ErrorKeepsOnlyTheBuffersWrittenBefore) {
  static const uint8_t lineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
  static const uint8_t lineEnd[] = {0x0D, 0x0A, 0xFF};
  static const uint8_t bad[] = {'<', 'W', 'B', '>', 0xFF};
  static const uint8_t empty[] = {0xFF};
  print::PrinterDescription good{
      1,
      {empty, empty, empty, empty, lineStart, lineEnd, empty, empty, empty},
      {{2, 0, 0, 0, 0, 0, 8, 8, 60, 0, 72, 0}}};
  print::PrinterDescription failing = good;
  failing.strings[print::kGraphicsEnd] = bad;
  const gfx::Framebuffer fb = printtest::testScreen(gfx::Adapter::Ega);
  const print::PrintJob job{0, 0, 639, 349, 800, 0, 0, 0};
  engine.loadDescription(good, "F0316.DAT");
  ASSERT_EQ(engine.printScreen(fb, job), 1);
  const std::vector<uint8_t> full = readFile("F0316.DAT");
  ASSERT_NE(full.size() % 1024, 0u);
  engine.loadDescription(failing, "F0316.DAT");
  EXPECT_EQ(engine.printScreen(fb, job), 0);
  EXPECT_EQ(engine.engineError(), print::kUnknownFormatError);
  const std::vector<uint8_t> cut = readFile("F0316.DAT");
  EXPECT_EQ(cut.size(), full.size() / 1024 * 1024);
  EXPECT_TRUE(std::equal(cut.begin(), cut.end(), full.begin()));
}

TEST(EngineStatus, PortNumberOutsideTheParallelPortsIsAnError) {
  print::RasterEngine engine;
  EXPECT_EQ(engine.printerStatus(3), -1);
  EXPECT_EQ(engine.engineError(), print::kBadPortNumberError);
}

TEST(ScreenModes, PlaneCounts) {
  EXPECT_EQ(print::planesOfMode(3), 1);
  EXPECT_EQ(print::planesOfMode(6), 2);
  EXPECT_EQ(print::planesOfMode(16), 4);
  EXPECT_EQ(print::planesOfMode(18), 4);
}

// The chart's print: the chosen model to the chosen file; a two-colour screen prints its
// drawing (colour 1) as ink.
TEST_F(RasterEngine, ChartPrintUsesTheChosenPrinterAndPort) {
  print::PrinterState saved = print::printerState();
  print::printerState() = {116, "F0316.DAT"};
  gfx::Framebuffer cga = gfx::Framebuffer::forAdapter(gfx::Adapter::Cga);
  printtest::fillRect(cga, 0, 0, 319, 199, 1);
  print::printCurrentScreen(cga);
  print::printerState() = saved;
  const auto decoded = printtest::decodeColumnStream(readFile("F0316.DAT"), 8, 360, 576);
  EXPECT_EQ(decoded.bandColumns.size(), 72u);
  // The left half of the screen is the bottom half of the page.
  EXPECT_TRUE(decoded.page.at(180, 500));
  EXPECT_FALSE(decoded.page.at(180, 100));
}

}  // namespace

namespace {

TEST_F(RasterEngine, PrintIntoAnOpenedFile) {
  const gfx::Framebuffer fb = printtest::testScreen(gfx::Adapter::Vga);
  {
    pc::OutputFile out("page.prn");
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(print::printScreenTo(fb, 56, out), 0);
    ASSERT_TRUE(out.commit());
  }
  EXPECT_EQ(str(readFile("page.prn")).substr(0, 8), "\x1b*t150R\x1b");
  pc::OutputFile out("other.prn");
  ASSERT_TRUE(out.ok());
  EXPECT_EQ(print::printScreenTo(fb, 124, out), print::kUnknownPrinterError);
}

}  // namespace
