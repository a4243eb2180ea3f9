#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "gfx_fixture.h"

namespace {

struct Style {
  const char* name;
  int font, size, multX, divX, multY, divY;
  int blankRowsAbove = 0;  // of the measured box, above the capitals
};

// Every font, size and user scale the chart draws with.
constexpr Style kChartStyles[] = {
    {"bitmap 1", gfx::kBitmapFont, 1, 1, 1, 1, 1},
    {"small 1/1 x 3/4", gfx::kSmallFont, 0, 1, 1, 3, 4},
    {"small 3/2 x 3/4", gfx::kSmallFont, 0, 3, 2, 3, 4},
    {"small 2/1 x 3/4", gfx::kSmallFont, 0, 2, 1, 3, 4},
    {"triplex 1/1 x 1/4", gfx::kTriplexFont, 0, 1, 1, 1, 4},
    {"triplex 3", gfx::kTriplexFont, 3, 1, 1, 1, 1},
    {"triplex 4", gfx::kTriplexFont, 4, 1, 1, 1, 1},
    {"sans serif 1", gfx::kSansSerifFont, 1, 1, 1, 1, 1, 1},
};

void select(const Style& s) {
  gfx::setUserCharSize(s.multX, s.divX, s.multY, s.divY);
  gfx::setTextStyle(s.font, gfx::kHorizontal, s.size);
  ASSERT_EQ(gfx::graphResult(), gfx::kOk) << s.name;
}

class Text : public gfxtest::Screen {};

TEST_F(Text, BitmapFontCellsAreEightPixelsTimesTheSize) {
  gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 1);
  EXPECT_EQ(gfx::textHeight("H"), 8);
  EXPECT_EQ(gfx::textWidth("Largemouth Bass"), 120);
  gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 3);
  EXPECT_EQ(gfx::textHeight("H"), 24);
  EXPECT_EQ(gfx::textWidth("ab"), 48);
  gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::setColor(11);
  gfx::outTextXY(10, 20, "\xB3\xB3");  // joins into one line across cells and rows
  gfx::outTextXY(10, 44, "\xB3");
  const gfxtest::Box box = gfxtest::inkBox();
  EXPECT_EQ(box.top, 20);
  EXPECT_EQ(box.bottom, 20 + 48 - 1);
  for (int y = 20; y < 68; ++y) ASSERT_EQ(gfx::getPixel(10 + 3 * 3, y), 11) << y;
}

TEST_F(Text, BitmapGlyphOfH) {
  gfx::setColor(15);
  gfx::outTextXY(0, 0, "H");
  const std::vector<std::string> expected = {
      ".F...F..", ".F...F..", ".F...F..", ".FFFFF..",
      ".F...F..", ".F...F..", ".F...F..", "........",
  };
  EXPECT_EQ(gfxtest::picture(0, 0, 8, 8), expected);
}

// For each style: the ink of "H" moves by exactly the justification's offsets, its top row is
// the top of the measured height (below the font's blank rows) and its bottom row the last row
// of it.
TEST_F(Text, JustificationPlacesTheMeasuredBoxForEveryChartStyle) {
  for (const Style& s : kChartStyles) {
    SCOPED_TRACE(s.name);
    select(s);
    const int w = gfx::textWidth("H");
    const int h = gfx::textHeight("H");
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    int leftInk = 0;
    for (int horizontal : {gfx::kLeftText, gfx::kCenterText, gfx::kRightText}) {
      for (int vertical : {gfx::kTopText, 1, gfx::kBottomText}) {
        gfx::clearDevice();
        gfx::setTextJustify(horizontal, vertical);
        gfx::outTextXY(300, 200, "H");
        const gfxtest::Box ink = gfxtest::inkBox();
        ASSERT_FALSE(ink.empty());
        const int boxLeft = 300 - (horizontal == gfx::kCenterText ? w / 2 : 0) -
                            (horizontal == gfx::kRightText ? w : 0);
        const int boxTop = vertical == gfx::kTopText ? 200
                           : vertical == 1           ? 200 - h / 2
                                                     : 200 - h + 1;
        if (horizontal == gfx::kLeftText) leftInk = ink.left - 300;
        EXPECT_EQ(ink.left - boxLeft, leftInk);
        EXPECT_GE(ink.left, boxLeft);
        EXPECT_LE(ink.right, boxLeft + w - 1);
        EXPECT_EQ(ink.top, boxTop + s.blankRowsAbove);
        if (s.font != gfx::kBitmapFont) {
          EXPECT_EQ(ink.bottom, boxTop + h - 1);
        }
      }
    }
  }
}

TEST_F(Text, StrokedTextInkStaysInsideItsMeasuredWidth) {
  std::string printable;
  for (int c = 33; c < 127; ++c) printable += static_cast<char>(c);
  for (const Style& s : kChartStyles) {
    SCOPED_TRACE(s.name);
    select(s);
    gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
    for (char c : printable) {
      gfx::clearDevice();
      gfx::outTextXY(100, 100, std::string(1, c));
      const gfxtest::Box ink = gfxtest::inkBox();
      ASSERT_FALSE(ink.empty()) << "no ink for '" << c << "'";
      // Hershey glyphs may lean a pixel or two past their edges (italic-like serifs).
      EXPECT_GE(ink.left, 100 - 2) << c;
      EXPECT_LE(ink.right, 100 + gfx::textWidth(std::string(1, c)) + 1) << c;
    }
    // Widths add up, to within the rounding of each part.
    const int whole = gfx::textWidth(printable);
    int parts = 0;
    for (char c : printable) parts += gfx::textWidth(std::string(1, c));
    EXPECT_NEAR(whole, parts, static_cast<int>(printable.size()) / 2 + 1);
  }
}

TEST_F(Text, CharactersWithoutGlyphsAreBlankButTakeSpace) {
  select(kChartStyles[1]);
  EXPECT_EQ(gfx::textWidth("a\x01"), gfx::textWidth("a "));
  gfx::outTextXY(10, 10, "\x01\xDB");
  EXPECT_TRUE(gfxtest::inkBox().empty());
  // The moon line's separator is drawn as a bar in the stroked fonts.
  gfx::outTextXY(10, 10, "\xB3");
  EXPECT_FALSE(gfxtest::inkBox().empty());
}

TEST_F(Text, TextFarOffTheScreenDrawsNothing) {
  for (const Style& s : kChartStyles) {
    select(s);
    for (int h : {gfx::kLeftText, gfx::kCenterText, gfx::kRightText}) {
      gfx::setTextJustify(h, gfx::kBottomText);
      gfx::outTextXY(INT_MAX, INT_MIN, "Rise");
      gfx::outTextXY(INT_MIN, INT_MAX, "Set");
      gfx::outTextXY(-1000, 100, "Set");
    }
  }
  EXPECT_TRUE(gfxtest::inkBox().empty());
}

// The chart's layouts for 200-, 350- and 480-line screens put texts at fixed rows; every text
// must fit between the rows its neighbours use.
TEST_F(Text, ChartTextsFitTheirLayouts) {
  struct Layout {
    const char* name;
    Style text, moonText, dayCaption, product;
    int frameTop, productY, statusTop, statusBottom, headerRuleY, moonLabelY, sunLabelY, moonTextY,
        maxY;
  };
  const Layout layouts[] = {
      {"200 lines", kChartStyles[1], kChartStyles[2], kChartStyles[3], kChartStyles[4], 8, 9, 18,
       25, 33, 178, 185, 192, 199},
      {"350 lines", kChartStyles[0], kChartStyles[0], kChartStyles[7], kChartStyles[5], 10, 16, 41,
       48, 71, 319, 329, 340, 349},
      {"480 lines", kChartStyles[0], kChartStyles[0], kChartStyles[7], kChartStyles[6], 10, 16, 49,
       56, 79, 448, 458, 468, 479},
  };
  // The longest moon line the moon can give: a full moon at its nearest on one day.
  const std::string moonLine =
      "Moon is FULL and nearest and 100% illuminated   \xB3   Moon is 99% illuminated";
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    select(l.text);
    const int h = gfx::textHeight("H");
    EXPECT_LE(h, l.frameTop) << "title above the frame";
    EXPECT_LE(h, l.statusBottom - l.statusTop + 1) << "status band";
    EXPECT_LE(h, l.sunLabelY - l.moonLabelY) << "moon and sun times";
    EXPECT_LE(h, 12) << "species panel rows";
    EXPECT_LE(gfx::textWidth("Chart of Bureau Junction Predictions { 1994 }"), 638);
    // The leaders run from x 80 to the names, staggered by up to 80 pixels.
    EXPECT_GE(546 - gfx::textWidth("Largemouth Bass") - 80, 80) << "species names";
    select(l.moonText);
    EXPECT_LE(gfx::textHeight("M"), l.maxY - l.moonTextY) << "moon text above the frame";
    EXPECT_LE(gfx::textWidth(moonLine), 638) << "moon text across the frame";
    select(l.dayCaption);
    EXPECT_LE(gfx::textHeight("a"), l.headerRuleY - l.statusBottom) << "day caption";
    // Midnights lie 240 columns apart; a caption must end before the next one begins.
    EXPECT_LE(gfx::textWidth("am Wed Mar 30 pm"), 240 - 5) << "day caption width";
    select(l.product);
    EXPECT_LE(l.productY + gfx::textHeight("F"), l.statusTop) << "product line";
    EXPECT_LE(gfx::textWidth("Finnowcast"), 400);
    EXPECT_GE(gfx::textHeight("F"), 8) << "product line readable";
  }
}

}  // namespace

namespace {

std::vector<std::string> keptTexts() {
  std::vector<std::string> out;
  for (const gfx::DrawnText& t : gfx::activeFramebuffer()->texts) out.push_back(t.text);
  return out;
}

}  // namespace

TEST_F(Text, DrawnTextsAreKeptWithWhereAndHowTheyWereDrawn) {
  gfx::setColor(14);
  gfx::setWriteMode(gfx::kXorWrite);
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::outTextXY(320, 100, "Rise");
  gfx::outTextXY(320, 300, "");  // nothing drawn, nothing kept
  const auto& texts = gfx::activeFramebuffer()->texts;
  ASSERT_EQ(texts.size(), 1u);
  const gfx::DrawnText& t = texts[0];
  EXPECT_EQ(t.text, "Rise");
  EXPECT_EQ(std::tie(t.x, t.y, t.font, t.size, t.horizontal, t.vertical, t.color, t.writeMode),
            std::make_tuple(320, 100, gfx::kBitmapFont, 1, gfx::kCenterText, gfx::kTopText, 14,
                            gfx::kXorWrite));
  EXPECT_EQ(std::tie(t.left, t.top, t.right, t.bottom), std::make_tuple(304, 100, 335, 107));
}

TEST_F(Text, ErasuresAndLaterTextsRemoveKeptTextsButLinesDoNot) {
  gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::outTextXY(10, 10, "status");    // box 10..57 x 10..17
  gfx::outTextXY(10, 40, "readout");   // box 10..65 x 40..47
  gfx::outTextXY(10, 70, "species");   // box 10..65 x 70..77
  gfx::outTextXY(200, 10, "caption");  // box 200..255 x 10..17
  gfx::setLineThickness(gfx::kThickWidth);
  gfx::line(30, 0, 30, 100);  // a cursor line through three of them
  gfx::setFillStyle(gfx::kEmptyFill, 0);
  gfx::bar(0, 0, 100, 14);     // over the middle of "status"
  gfx::bar(190, 17, 300, 30);  // only the bottom row of "caption"
  EXPECT_EQ(keptTexts(), (std::vector<std::string>{"readout", "species", "caption"}));
  gfx::outTextXY(14, 42, "7:36");  // over "readout"
  EXPECT_EQ(keptTexts(), (std::vector<std::string>{"species", "caption", "7:36"}));
  gfx::clearDevice();
  EXPECT_TRUE(keptTexts().empty());
  gfx::outTextXY(10, 10, "again");
  gfx::startGraphics();
  EXPECT_TRUE(keptTexts().empty()) << "a new screen has no texts";
}
