// Calendar files read back with the tools a person would use: the PDF rendered by pdftoppm,
// whose moon discs must be lit as the illumination says and on the right side.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "paper/calendar_file.h"
#include "paper/moon_disc.h"
#include "paper/page_layout.h"
#include "paper/paper_size.h"
#include "support/png_reader.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;

/// A month of 30 days whose moon runs from new to full and back: days 1..15 waxing, 16..30
/// waning, through the whole range of illuminations.
paper::MonthPage moonMonth(bool southern) {
  paper::MonthPage page;
  page.place = {"Test place", "1°00′ N  1°00′ W", "UTC", southern, {}};
  page.year = 2027;
  page.month0 = 5;
  for (int d = 1; d <= 30; ++d) {
    paper::CalendarDay day;
    day.dayOfMonth = d;
    day.weekday = (d + 1) % 7;
    day.score = 50;
    day.ratingWord = "Fair";
    day.waxing = d <= 15;
    day.illumination = day.waxing ? (d - 1) * 100.0 / 14 : (30 - d) * 100.0 / 14;
    day.activity = {0.1f, 0.5f, 0.2f};
    page.days.push_back(day);
  }
  return page;
}

/// A grey PGM (P5) as pdftoppm writes it.
struct Grey {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  int at(int x, int y) const {
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
  }
};

Grey readPgm(const std::string& path) {
  Grey g;
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> g.width >> g.height >> maxValue;
  in.get();
  EXPECT_EQ(magic, "P5");
  g.pixels.resize(std::size_t(g.width) * std::size_t(g.height));
  in.read(reinterpret_cast<char*>(g.pixels.data()), std::streamsize(g.pixels.size()));
  EXPECT_TRUE(in) << path;
  return g;
}

/// The lit share of a disc and where its lit part lies against its dark part (the distance from
/// the dark pixels' mean x to the lit pixels', as a share of the radius, + when the lit part is
/// on the right), from the pixels inside its rim.
struct DiscReading {
  double lit = 0;
  double side = 0;
};

DiscReading readDisc(const Grey& g, const paper::Disc& disc, double scale) {
  const double cx = disc.x * scale, cy = disc.y * scale, r = disc.radius * scale - 1;
  int inside = 0, lit = 0;
  double litX = 0, darkX = 0;
  for (int y = int(cy - r); y <= int(cy + r) + 1; ++y)
    for (int x = int(cx - r); x <= int(cx + r) + 1; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy > r * r) continue;
      ++inside;
      if (g.at(x, y) > 160) {
        ++lit;
        litX += dx;
      } else {
        darkX += dx;
      }
    }
  const int dark = inside - lit;
  const double side = lit > 0 && dark > 0 ? (litX / lit - darkX / dark) / r : 0;
  return {double(lit) / inside, side};
}

TEST(CalendarPdf, EveryMoonDiscIsLitAsItsIlluminationSaysOnItsHemispheresSide) {
  ScratchDir dir;
  for (const bool southern : {false, true}) {
    const paper::MonthPage page = moonMonth(southern);
    const std::string pdf = dir / "moons.pdf";
    ASSERT_EQ(paper::writeMonthFile(pdf, paper::FileKind::Pdf, page, paper::kA4,
                                    paper::WeekStart::Sunday),
              0);
    const std::string command = "pdftoppm -r 288 -gray -singlefile " + pdf + " " + (dir / "page");
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Grey g = readPgm(dir / "page.pgm");
    ASSERT_EQ(g.width, int(std::lround(paper::kA4.width * 4)));
    const paper::MonthLayout l =
        paper::monthLayout(30, page.days[0].weekday, paper::kA4, paper::WeekStart::Sunday);
    for (std::size_t i = 0; i < page.days.size(); ++i) {
      const paper::CalendarDay& day = page.days[i];
      const DiscReading r = readDisc(g, l.days[i].moon, 4.0);
      SCOPED_TRACE("day " + std::to_string(day.dayOfMonth) + (southern ? " south" : " north"));
      EXPECT_NEAR(r.lit, paper::litShare(day.illumination), 0.04);
      if (day.illumination > 8 && day.illumination < 92) {
        // Waxing in the north and waning in the south: lit on the right.
        EXPECT_EQ(r.side > 0, paper::litOnRight(day.waxing, southern));
        EXPECT_GT(std::abs(r.side), 0.3);
      }
    }
  }
}

TEST(CalendarFiles, EachFormDecodesAndAFailedWriteLeavesNothing) {
  ScratchDir dir;
  const paper::MonthPage page = moonMonth(false);
  ASSERT_EQ(paper::writeMonthFile(dir / "m.png", paper::FileKind::Png, page, paper::kLetter,
                                  paper::WeekStart::Monday),
            0);
  testing_support::PngImage png;
  ASSERT_TRUE(testing_support::readPng(dir / "m.png", PNG_FORMAT_GRAY, png));
  EXPECT_EQ(png.width, int(std::lround(paper::kLetter.width * paper::kPngScale)));
  EXPECT_EQ(png.height, int(std::lround(paper::kLetter.height * paper::kPngScale)));

  ASSERT_EQ(paper::writeMonthFile(dir / "m.svg", paper::FileKind::Svg, page, paper::kLetter,
                                  paper::WeekStart::Sunday),
            0);
  EXPECT_EQ(std::system(("xmllint --noout " + (dir / "m.svg")).c_str()), 0);

  paper::YearBook year{page.place, 2027, std::vector<paper::MonthPage>(12, page)};
  ASSERT_EQ(paper::writeYearPdf(dir / "y.pdf", year, paper::kA4, paper::WeekStart::Sunday), 0);
  std::FILE* info = popen(("pdfinfo " + (dir / "y.pdf")).c_str(), "r");
  ASSERT_NE(info, nullptr);
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, info) != nullptr) text += buffer;
  pclose(info);
  EXPECT_NE(text.find("Pages:           13"), std::string::npos) << text;
  EXPECT_NE(text.find("841.89 x 595.28 pts (A4)"), std::string::npos) << text;

  const std::string before = dir.listing();
  for (const paper::FileKind kind :
       {paper::FileKind::Pdf, paper::FileKind::Svg, paper::FileKind::Png})
    EXPECT_EQ(
        paper::writeMonthFile(dir / "missing/m", kind, page, paper::kA4, paper::WeekStart::Sunday),
        ENOENT);
  EXPECT_EQ(dir.listing(), before);
}

}  // namespace
