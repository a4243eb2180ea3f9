// The chart's drawing checked against the positions and colours the layouts and the time base
// fix, with skies given as fixtures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "chart/chart_run.h"
#include "chart_fixtures.h"
#include "gfx/text.h"
#include "pc/break_request.h"
#include "pc/keyboard.h"
#include "print/printer_state.h"
#include "textui/input.h"

namespace {

using namespace chart_test;

// Columns whose pixel on row y has colour c.
std::set<int> columnsWithColour(const ChartBench& b, int y, int c) {
  std::set<int> xs;
  for (int x = 1; x <= 638; ++x)
    if (b.pixel(x, y) == c) xs.insert(x);
  return xs;
}

// The columns in one set and not the other, for a readable failure.
std::string difference(const std::set<int>& got, const std::set<int>& want) {
  std::string out;
  for (int x : got)
    if (!want.count(x)) out += " +" + std::to_string(x);
  for (int x : want)
    if (!got.count(x)) out += " -" + std::to_string(x);
  return out;
}

std::set<int> ranges(std::initializer_list<std::pair<int, int>> list) {
  std::set<int> xs;
  for (auto [from, to] : list)
    for (int x = from; x <= to; ++x) xs.insert(x);
  return xs;
}

// The thick midnight line: columns x-1..x+1 yellow from midnightLineTop to baselineY, where
// only the curve may cross it; nothing yellow just beside it (but for the "MOON" captions,
// which the daylight-time midnight at 71 runs through) or just beyond its ends.
// On the two-colour screen every colour but black is colour 1, so there "yellow" is "lit".
void expectMidnightLine(const ChartBench& b, int x) {
  const auto& l = b.layout();
  const bool twoColours = gfx::maxColor() == 1;
  const int yellow = twoColours ? 1 : kYellow;
  for (int y = l.midnightLineTop; y <= l.baselineY; ++y) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int c = b.pixel(x + dx, y);
      EXPECT_TRUE(c == yellow || c == kWhite) << "x " << x + dx << " y " << y << " colour " << c;
    }
    if (y >= l.moonCaptionY && y < l.moonCaptionY + 8) continue;
    if (twoColours) continue;  // the white curve is colour 1 too
    EXPECT_NE(b.pixel(x - 2, y), yellow) << y;
    EXPECT_NE(b.pixel(x + 2, y), yellow) << y;
  }
  EXPECT_NE(b.pixel(x, l.midnightLineTop - 1), yellow);
  EXPECT_NE(b.pixel(x, l.baselineY + 1), yellow);
}

TEST(ChartDrawing, FirstMidnightFollowsTheClock) {
  struct Case {
    const char* adapter;
    int month, day;
    int firstMidnight;  // standard time 81, daylight time 71
  } cases[] = {{"vga", 0, 15, 81}, {"ega", 0, 15, 81}, {"cga", 0, 15, 81},
               {"vga", 5, 21, 71}, {"ega", 5, 21, 71}, {"cga", 5, 21, 71}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.adapter) + " month " + std::to_string(c.month));
    ChartBench b(c.adapter);
    b.state->speciesPanelHidden = 1;  // no leaders across the line
    chart::computeAndDrawChart(*b.state, b.request(c.month, c.day, januarySky()));
    expectMidnightLine(b, c.firstMidnight);
    expectMidnightLine(b, c.firstMidnight + 240);
    expectMidnightLine(b, c.firstMidnight + 480);
    // No other thick line: the column before the first midnight has no yellow in its middle.
    EXPECT_EQ(b.pixel(c.firstMidnight - 10, b.layout().scaleMidY), kBlack);
  }
}

TEST(ChartDrawing, FrameHeaderRuleAndCurveEnds) {
  for (const char* adapter : {"vga", "ega", "cga"}) {
    SCOPED_TRACE(adapter);
    // A winter sky keeps the curve below the header (a summer curve can rise through it).
    ChartBench b(adapter);
    chart::computeAndDrawChart(*b.state, b.request(0, 15, januarySky()));
    const auto& l = b.layout();
    const bool twoColours = gfx::maxY() == 199;
    const int frameTop = twoColours ? 8 : 10;
    for (int x = 0; x <= gfx::maxX(); ++x) {
      EXPECT_NE(b.pixel(x, frameTop), kBlack) << x;
      EXPECT_NE(b.pixel(x, gfx::maxY()), kBlack) << x;
    }
    for (int y = frameTop; y <= gfx::maxY(); ++y) {
      EXPECT_NE(b.pixel(0, y), kBlack) << y;
      EXPECT_NE(b.pixel(gfx::maxX(), y), kBlack) << y;
    }
    // Nothing of the frame above its top edge.
    EXPECT_EQ(b.pixel(0, frameTop - 1), kBlack);
    EXPECT_EQ(b.pixel(gfx::maxX(), frameTop - 1), kBlack);
    for (int x = 1; x < gfx::maxX(); ++x) {
      if (twoColours)
        EXPECT_NE(b.pixel(x, l.headerRuleY), kBlack) << x;
      else
        EXPECT_EQ(b.pixel(x, l.headerRuleY), kYellow) << x;
    }
    // After smoothing the curve starts and ends on the baseline; before the cursor is drawn.
    const int curveColour = twoColours ? b.pixel(1, l.baselineY) : kWhite;
    EXPECT_NE(curveColour, kBlack);
    EXPECT_EQ(b.pixel(1, l.baselineY), curveColour);
    EXPECT_EQ(b.pixel(638, l.baselineY), curveColour);
    // Every column's curve point sits at its sample's height above the baseline.
    for (int x = 1; x <= 638; ++x) {
      const float sample = b.state->run.curve[static_cast<std::size_t>(x)];
      EXPECT_EQ(b.pixel(x, l.baselineY - static_cast<int>(sample)), curveColour) << x;
    }
  }
}

// The day captions hang from the last row of the status band, which the status lines clear
// while the chart is drawn: every pixel of each caption, drawn alone, is still there at the end.
TEST(ChartDrawing, StatusLinesLeaveTheDayCaptionsWhole) {
  for (const char* adapter : {"vga", "ega"}) {
    SCOPED_TRACE(adapter);
    ChartBench b(adapter);
    chart::computeAndDrawChart(*b.state, b.request(0, 15, januarySky()));
    gfx::TextStyle caption;
    caption.font = gfx::kSansSerifFont;
    caption.horizontal = gfx::kLeftText;
    caption.vertical = gfx::kTopText;
    gfx::Framebuffer alone = b.screen();
    std::fill(alone.pixels.begin(), alone.pixels.end(), 0);
    // The midnights of standard time lie at columns 81 and 321.
    gfx::drawText(alone, caption, 81 + 35, b.layout().statusBottom, "am Sat Jan 15 pm", kYellow);
    gfx::drawText(alone, caption, 321 + 35, b.layout().statusBottom, "am Sun Jan 16 pm", kYellow);
    int ink = 0;
    for (int y = 0; y < alone.height; ++y) {
      std::string lost;
      for (int x = 0; x < alone.width; ++x) {
        if (alone.get(x, y) == 0) continue;
        ++ink;
        if (b.pixel(x, y) != kYellow) lost += " " + std::to_string(x);
      }
      EXPECT_EQ(lost, "") << "row " << y;
    }
    EXPECT_GT(ink, 200);
  }
}

// The year of the request is the one in the title and in the day captions: the rows above the
// frame hold exactly the title text, and 15 January 2027 is captioned a Friday.
TEST(ChartDrawing, TitleAndCaptionsFollowTheYear) {
  ChartBench b("vga");
  chart::ChartRequest r = b.request(0, 15, januarySky());
  r.year = 2027;
  chart::computeAndDrawChart(*b.state, r);
  gfx::Framebuffer alone = b.screen();
  std::fill(alone.pixels.begin(), alone.pixels.end(), 0);
  gfx::TextStyle title;
  title.font = gfx::kBitmapFont;
  title.horizontal = gfx::kCenterText;
  title.vertical = gfx::kTopText;
  gfx::drawText(alone, title, gfx::maxX() / 2, 0, "Chart of Adams Predictions { 2027 }", kWhite);
  gfx::TextStyle caption;
  caption.font = gfx::kSansSerifFont;
  caption.horizontal = gfx::kLeftText;
  caption.vertical = gfx::kTopText;
  gfx::drawText(alone, caption, 81 + 35, b.layout().statusBottom, "am Fri Jan 15 pm", kYellow);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x <= gfx::maxX(); ++x)
      ASSERT_EQ(b.pixel(x, y), alone.get(x, y)) << x << "," << y;
  // Below its top row, which it shares with the status band.
  for (int y = b.layout().statusBottom + 1; y < alone.height; ++y)
    for (int x = 0; x < alone.width; ++x)
      if (alone.get(x, y) != 0) {
        ASSERT_EQ(b.pixel(x, y), kYellow) << x << "," << y;
      }
}

TEST(ChartDrawing, BarsCoverTheColumnsTheEventsGive) {
  struct Case {
    const char* adapter;
    int month, day;
    model::ChartDays sky;
    std::set<int> moon, sun;
  } cases[] = {
      // Column x shows 16:00 of 14 January plus (x - 1) * 6 minutes.
      {"vga", 0, 15, januarySky(), ranges({{181, 226}, {421, 466}}),
       ranges({{1, 10}, {154, 250}, {394, 490}, {634, 638}})},
      {"ega", 0, 15, januarySky(), ranges({{181, 226}, {421, 466}}),
       ranges({{1, 10}, {154, 250}, {394, 490}, {634, 638}})},
      // Column x shows 17:00 daylight time of 20 June plus (x - 1) * 6 minutes; the moon
      // runs cross the midnights, and the last run is cut by the last column.
      {"vga", 5, 21, juneSky(), ranges({{9, 109}, {260, 359}, {510, 610}}),
       ranges({{1, 37}, {128, 277}, {368, 517}, {608, 638}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.adapter) + " month " + std::to_string(c.month));
    ChartBench b(c.adapter);
    b.state->speciesPanelHidden = 1;
    chart::computeAndDrawChart(*b.state, b.request(c.month, c.day, c.sky));
    const auto& l = b.layout();
    // The top rows of the bars: the labels written over the bars lie below them, and without
    // the species panel no leader of a level-0 species runs along the moon bar.
    EXPECT_EQ(difference(columnsWithColour(b, l.moonBarTop, kYellow), c.moon), "");
    EXPECT_EQ(difference(columnsWithColour(b, l.sunBarTop, kLightRed), c.sun), "");
  }
}

TEST(ChartDrawing, RedrawWithTEqualsAChartWithoutTheSpeciesPanel) {
  gfx::Framebuffer redrawn, fresh;
  {
    ChartBench b("vga");
    b.host.key('T').key(27);
    chart::runChart(*b.state, b.request(5, 21, juneSky()));
    EXPECT_FALSE(b.state->redrawOnly);
    EXPECT_EQ(b.state->speciesPanelHidden, 1);
    redrawn = b.screen();
  }
  {
    ChartBench b("vga");
    b.state->speciesPanelHidden = 1;
    b.host.key(27);
    chart::runChart(*b.state, b.request(5, 21, juneSky()));
    fresh = b.screen();
  }
  EXPECT_TRUE(redrawn.pixels == fresh.pixels);
}

TEST(ChartDrawing, RedrawReusesTheStoredSky) {
  ChartBench b("vga");
  int almanacRuns = 0;
  chart::ChartRequest r = b.request(5, 21, juneSky());
  r.almanac = [&](model::ChartDays& days, std::time_t, const std::function<void()>&) {
    ++almanacRuns;
    days = juneSky();
  };
  b.host.key('t').key('T').key('x');
  chart::runChart(*b.state, r);
  EXPECT_EQ(almanacRuns, 1);
  EXPECT_EQ(b.state->speciesPanelHidden, 0);  // flipped twice
}

// The cursor: an exclusive-or line from the baseline to the header rule, and the clock time of
// its column at the top right and in the terminal's caption.
TEST(ChartKeys, CursorMovesAndReadsOutTheColumnTime) {
  ChartBench b("vga");
  const chart::ChartRequest r = b.request(0, 15, januarySky());
  const chart::ChartDrawing drawing = chart::computeAndDrawChart(*b.state, r);
  const gfx::Framebuffer before = b.screen();
  // 638 -> 637 -> 636 -> 626; Right at 626 is allowed, Ctrl+Right back to 636.
  b.host.extended(pc::scan::kLeft).extended(pc::scan::kLeft).extended(pc::scan::kCtrlLeft);
  b.host.key(27);
  EXPECT_FALSE(chart::runKeyLoop(*b.state, drawing));
  // Column 626 shows 16:00 + 625 * 6 minutes = 6:30 two days after the chosen day.
  EXPECT_EQ(b.machine.graphicsCaption, "6:30");
  EXPECT_EQ(b.state->readoutText, "6:30");
  const auto& l = b.layout();
  const gfx::Framebuffer after = b.screen();
  for (int y = 0; y <= gfx::maxY(); ++y)
    for (int x = 0; x <= gfx::maxX(); ++x) {
      const bool readout = x >= gfx::maxX() - 66 && x <= gfx::maxX() - 2 && y >= 18 && y <= 25;
      if (readout) continue;
      const int want = (x == 626 && y >= l.headerRuleY && y <= l.baselineY)
                           ? before.get(x, y) ^ kWhite
                           : before.get(x, y);
      ASSERT_EQ(after.get(x, y), want) << x << "," << y;
    }
  int lit = 0;
  for (int y = 18; y <= 25; ++y)
    for (int x = gfx::maxX() - 66; x <= gfx::maxX() - 2; ++x) lit += after.get(x, y) == kWhite;
  EXPECT_GT(lit, 10);
}

TEST(ChartKeys, CursorStopsAtTheEndsAndOtherKeysLeave) {
  struct Case {
    std::vector<int> scans;  // extended keys before a leaving key
    int leaveKey;            // a plain key, or -1 for an extended key that leaves
    std::string readout;
  } cases[] = {
      {{pc::scan::kRight}, 27, ""},                   // at 638 Right does nothing
      {{pc::scan::kCtrlRight}, 'q', ""},              // nor Ctrl+Right
      {{pc::scan::kLeft, pc::scan::kRight}, 13, ""},  // back to 638: no read-out
      {{pc::scan::kLeft}, -1, "7:36"},                // Up leaves
  };
  for (const Case& c : cases) {
    ChartBench b("ega");
    const chart::ChartDrawing drawing =
        chart::computeAndDrawChart(*b.state, b.request(0, 15, januarySky()));
    for (int s : c.scans) b.host.extended(s);
    if (c.leaveKey < 0)
      b.host.extended(pc::scan::kUp);
    else
      b.host.key(c.leaveKey);
    EXPECT_FALSE(chart::runKeyLoop(*b.state, drawing));
    EXPECT_EQ(b.state->readoutText, c.readout);
    EXPECT_TRUE(b.host.empty());
  }
}

// Printing from the key loop, with LPT1 pointed at a file (ready) or at a path that cannot be
// opened (the printer is off).
struct PrintingHost : pc::ScriptedHost {
  void delay(pc::Machine& m, int ms) override {
    shown.push_back(m.graphicsCaption + "/" + std::to_string(ms));
    if (onDelay) onDelay();
    pc::ScriptedHost::delay(m, ms);
  }
  std::vector<std::string> shown;  // the caption during each wait, and the wait
  std::function<void()> onDelay;
};

struct ChartPrinting : testing::Test {
  ChartPrinting() : scope(machine) {
    gfx::setAdapterOverride("ega");
    session = std::make_unique<chart::GraphicsSession>(*state);
    // ctest runs the tests of this fixture side by side: each gets a printer file of its own.
    output = std::string(TEST_OUTPUT_DIR) + "/chart_print_lpt1_" +
             testing::UnitTest::GetInstance()->current_test_info()->name() + ".prn";
    std::filesystem::create_directories(TEST_OUTPUT_DIR);
    // A port is never created, only opened: the printer's "device" exists, empty.
    std::ofstream{output, std::ios::trunc};
    print::printerState() = print::PrinterState{};
  }
  ~ChartPrinting() override {
    unsetenv("FINNOWCAST_LPT1");
    gfx::setAdapterOverride("");
  }
  chart::ChartDrawing draw() {
    return chart::computeAndDrawChart(*state, skyRequest(0, 15, januarySky()));
  }

  PrintingHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope;
  std::unique_ptr<chart::ChartState> state = std::make_unique<chart::ChartState>();
  std::unique_ptr<chart::GraphicsSession> session;
  std::string output;
};

TEST_F(ChartPrinting, AReadyPrinterPrintsAndTheChartGoesOn) {
  setenv("FINNOWCAST_LPT1", output.c_str(), 1);
  const chart::ChartDrawing drawing = draw();
  host.shown.clear();
  host.key('P').extended(pc::scan::kLeft).key(27);
  EXPECT_FALSE(chart::runKeyLoop(*state, drawing));
  EXPECT_GT(std::filesystem::file_size(output), 1000u);
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(state->readoutText, "7:36");  // the key loop went on after printing
}

TEST_F(ChartPrinting, APrinterProblemIsFlashedThenAnyKeyButPLeaves) {
  setenv("FINNOWCAST_LPT1", (output + ".missing/dir/lp").c_str(), 1);
  const chart::ChartDrawing drawing = draw();
  host.shown.clear();
  host.key('p').key('q');
  EXPECT_FALSE(chart::runKeyLoop(*state, drawing));
  const std::string off = "Printer is off or not connected to designated port.";
  std::vector<std::string> want;
  for (int i = 0; i < 5; ++i) want.insert(want.end(), {" /200", off + "/500"});
  want.push_back("Please correct and try again./2000");
  EXPECT_EQ(host.shown, want);
  EXPECT_EQ(state->statusText, "");
  EXPECT_TRUE(host.empty());
}

TEST_F(ChartPrinting, PAfterTheProblemIsMendedPrints) {
  setenv("FINNOWCAST_LPT1", (output + ".missing/dir/lp").c_str(), 1);
  const chart::ChartDrawing drawing = draw();
  // The user mends the printer while the messages flash, then presses P again.
  host.onDelay = [this] { setenv("FINNOWCAST_LPT1", output.c_str(), 1); };
  host.key('p').key('P').extended(pc::scan::kLeft).key(27);
  EXPECT_FALSE(chart::runKeyLoop(*state, drawing));
  EXPECT_GT(std::filesystem::file_size(output), 1000u);
  EXPECT_EQ(state->readoutText, "7:36");
}

TEST(ChartMoonText, WordsCompareWithTheNeighbouringDays) {
  using chart::moonWord;
  model::ChartDays d = juneSky();
  // Waxing towards full, nearest on day 1 (0.858 > 0.845 and 0.839).
  EXPECT_EQ(moonWord(d, 1), "nearest and ");
  EXPECT_EQ(moonWord(d, 2), "");
  d[2].moonIllumination = 99.0f;
  d[2].moonProximity = 0.5f;
  EXPECT_EQ(moonWord(d, 2), "FULL and farthest and ");
  d[1].moonIllumination = 1.0f;
  EXPECT_EQ(moonWord(d, 1), "NEW and nearest and ");
  d[1].moonIllumination = d[0].moonIllumination;  // equal is not "strictly"
  EXPECT_EQ(moonWord(d, 1), "nearest and ");
}

}  // namespace

namespace {

// The black rise and set times are written on the bars; with the 8-pixel text font of the
// 350- and 480-line screens each bar must hold its label rows, or the times vanish on black.
TEST(ChartLayout, BarsHoldTheirTimes) {
  for (int cls : {1, 2}) {
    const chart::ChartLayout& l = chart::chartLayout(cls);
    EXPECT_LE(l.moonBarTop, l.moonLabelY) << cls;
    EXPECT_GE(l.moonBarBottom, l.moonLabelY + 7) << cls;
    EXPECT_LE(l.sunBarTop, l.sunLabelY) << cls;
    EXPECT_GE(l.sunBarBottom, l.sunLabelY + 7) << cls;
    EXPECT_LT(l.moonBarBottom, l.sunBarTop) << cls;
    EXPECT_LT(l.sunBarBottom, l.footerRuleY) << cls;
  }
  EXPECT_EQ(chart::layoutClass(479), 2);
  EXPECT_EQ(chart::layoutClass(350), 1);
  EXPECT_EQ(chart::layoutClass(349), 1);
  EXPECT_EQ(chart::layoutClass(200), 0);
  EXPECT_EQ(chart::layoutClass(199), 0);
}

}  // namespace

namespace {

// Mouse motion alone moves the cursor by the driver's horizontal count; a button leaves.
TEST(ChartKeys, MouseMotionMovesTheCursorAndAButtonLeaves) {
  ChartBench b("vga");
  b.machine.mouse.setPresent(true);
  textui::resetInputState();
  textui::mouseStart(0x55);
  const chart::ChartDrawing drawing =
      chart::computeAndDrawChart(*b.state, b.request(0, 15, januarySky()));
  // What the driver counts for this motion, measured on a driver of the same ratio.
  pc::MouseDriver reference;
  reference.setPresent(true);
  reference.setMickeyRatio(b.machine.mouse.ratioX(), b.machine.mouse.ratioY());
  reference.report(1, 0, -3, 0);
  reference.deliverOne();
  int h = 0, v = 0;
  reference.readMotionCounters(h, v);
  ASSERT_LT(h, 0);
  ASSERT_GT(638 + h, 0);
  b.host.mouse(pc::mouse_condition::kMoved, 0, -3, 0).mouse(pc::mouse_condition::kLeftPressed, 1);
  EXPECT_FALSE(chart::runKeyLoop(*b.state, drawing));
  EXPECT_EQ(b.state->readoutText,
            drawing.columnTimes[static_cast<std::size_t>(638 + h - 1)].data());
  EXPECT_TRUE(b.host.empty());
  textui::mouseStart(0);
}

}  // namespace
