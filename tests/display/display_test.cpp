#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "../support/png_reader.h"
#include "../support/scratch_dir.h"
#include "display/blocks.h"
#include "display/frame_view.h"
#include "display/kitty.h"
#include "display/palette.h"
#include "display/png_file.h"
#include "display/resample.h"
#include "display/sixel.h"
#include "gfx/graphics.h"

namespace {

namespace fs = std::filesystem;

// A screen with every colour, lines, text and a bar, drawn by the graphics library.
gfx::Framebuffer sampleScreen(const char* adapter) {
  gfx::resetLibrary();
  gfx::registerDriver(gfx::Driver::EgaVga);
  gfx::registerDriver(gfx::Driver::Cga);
  gfx::setAdapterOverride(adapter);
  gfx::startGraphics();
  EXPECT_EQ(gfx::graphResult(), gfx::kOk);
  for (int c = 0; c < 16; ++c) {
    gfx::setFillStyle(gfx::kSolidFill, c);
    gfx::bar(c * 40, 0, c * 40 + 39, 20);
  }
  gfx::setColor(15);
  gfx::rectangle(0, 22, gfx::maxX(), gfx::maxY());
  for (int i = 0; i < 12; ++i) {
    gfx::setColor(i + 3);
    gfx::line(5 + i * 7, 30, 630 - i * 20, gfx::maxY() - 3);
  }
  gfx::setColor(14);
  gfx::outTextXY(100, 40, "Moon is 42% illuminated \xB3 Rise 6:12");
  gfx::Framebuffer fb = *gfx::activeFramebuffer();
  gfx::resetLibrary();
  return fb;
}

// The palette colour nearest to an RGB value, as an index into the palette.
int nearestIndex(const unsigned char* rgb) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 16; ++i) {
    const display::Rgb& p = display::kPalette[static_cast<std::size_t>(i)];
    const long d = (rgb[0] - p.r) * (rgb[0] - p.r) + (rgb[1] - p.g) * (rgb[1] - p.g) +
                   (rgb[2] - p.b) * (rgb[2] - p.b);
    if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

// The palette index a pixel shows as (the two-colour mode shows 1 as white).
int shownIndex(const gfx::Framebuffer& fb, int x, int y) {
  const int v = fb.get(x, y);
  return fb.colors == 2 && v != 0 ? 15 : v;
}

fs::path tempPath(const std::string& name) {
  return fs::temp_directory_path() /
         ("finnowcast_display_" + std::to_string(::getpid()) + "_" + name);
}

std::vector<unsigned char> base64Decode(const std::string& text) {
  std::vector<unsigned char> out;
  unsigned value = 0;
  int bits = 0;
  for (char c : text) {
    int d;
    if (c >= 'A' && c <= 'Z')
      d = c - 'A';
    else if (c >= 'a' && c <= 'z')
      d = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      d = c - '0' + 52;
    else if (c == '+')
      d = 62;
    else if (c == '/')
      d = 63;
    else
      break;  // '=' ends the data
    value = (value << 6) | static_cast<unsigned>(d);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<unsigned char>((value >> bits) & 0xFF));
    }
  }
  return out;
}

TEST(ProtocolName, OverrideValues) {
  EXPECT_EQ(display::protocolFromName("kitty"), display::Protocol::Kitty);
  EXPECT_EQ(display::protocolFromName("SIXEL"), display::Protocol::Sixel);
  EXPECT_EQ(display::protocolFromName("blocks"), display::Protocol::Blocks);
  EXPECT_EQ(display::protocolFromName(""), std::nullopt);
  EXPECT_EQ(display::protocolFromName("iterm"), std::nullopt);
}

TEST(Sixel, DecodesBackToTheScreenPixelForPixel) {
  if (std::system("command -v sixel2png > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "sixel2png (libsixel-bin) is not installed";
  }
  for (const char* adapter : {"vga", "ega", "cga"}) {
    SCOPED_TRACE(adapter);
    const gfx::Framebuffer fb = sampleScreen(adapter);
    const fs::path six = tempPath(std::string(adapter) + ".six");
    const fs::path png = tempPath(std::string(adapter) + ".png");
    std::ofstream(six, std::ios::binary) << display::sixelImage(fb, fb.width, fb.height);
    const std::string command =
        "sixel2png -i '" + six.string() + "' -o '" + png.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    testing_support::PngImage image;
    ASSERT_TRUE(testing_support::readPng(png.string(), PNG_FORMAT_RGB, image));
    fs::remove(six);
    fs::remove(png);
    ASSERT_EQ(image.width, fb.width);
    ASSERT_EQ(image.height, fb.height);
    int mismatches = 0;
    for (int y = 0; y < fb.height; ++y) {
      for (int x = 0; x < fb.width; ++x) {
        const unsigned char* p = &image.pixels[static_cast<std::size_t>((y * fb.width + x) * 3)];
        if (nearestIndex(p) != shownIndex(fb, x, y) && mismatches++ < 5) {
          ADD_FAILURE() << "pixel " << x << "," << y;
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(Sixel, ViewScalesToTheTerminalAndKeepsTheBottomRowFree) {
  const gfx::Framebuffer fb = sampleScreen("ega");
  auto view = display::makeFrameView(display::Protocol::Sixel);
  // 80 x 31 cells of 8 x 16: 640 x 480 above the bottom row.
  std::string out = view->show(fb, {80, 31, 8, 16}, "ignored");
  EXPECT_NE(out.find("\"1;1;640;480#"), std::string::npos);
  EXPECT_DOUBLE_EQ(view->imagePixelsPerCell(fb, {80, 31, 8, 16}), 8.0);
  // A wide terminal: the height decides; 4:3 of 45 rows of 20 pixels.
  out = view->show(fb, {200, 46, 10, 20}, "");
  EXPECT_NE(out.find("\"1;1;1200;900#"), std::string::npos);
  EXPECT_EQ(out.find("ignored"), std::string::npos);
}

struct KittyCommand {
  std::map<std::string, std::string> keys;
  std::string payload;
};

std::vector<KittyCommand> parseKitty(const std::string& bytes) {
  std::vector<KittyCommand> commands;
  static const std::regex apc("\x1b_G([^;]*);([^\x1b]*)\x1b\\\\");
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), apc);
       it != std::sregex_iterator(); ++it) {
    KittyCommand c;
    std::string keys = (*it)[1];
    std::size_t at = 0;
    while (at < keys.size()) {
      std::size_t comma = keys.find(',', at);
      if (comma == std::string::npos) comma = keys.size();
      const std::string kv = keys.substr(at, comma - at);
      const std::size_t eq = kv.find('=');
      c.keys[kv.substr(0, eq)] = kv.substr(eq + 1);
      at = comma + 1;
    }
    c.payload = (*it)[2];
    commands.push_back(c);
  }
  return commands;
}

TEST(Kitty, PayloadDecodesToTheScreenColours) {
  for (const char* adapter : {"vga", "cga"}) {
    SCOPED_TRACE(adapter);
    const gfx::Framebuffer fb = sampleScreen(adapter);
    auto view = display::makeFrameView(display::Protocol::Kitty);
    const std::string out = view->show(fb, {80, 31, 8, 16}, "");
    ASSERT_EQ(out.rfind("\x1b[H", 0), 0u) << "drawn from the top left";
    const std::vector<KittyCommand> commands = parseKitty(out);
    ASSERT_GE(commands.size(), 1u);
    const auto& first = commands.front().keys;
    EXPECT_EQ(first.at("a"), "T");
    EXPECT_EQ(first.at("f"), "24");
    EXPECT_EQ(first.at("o"), "z");
    EXPECT_EQ(first.at("s"), "640");
    EXPECT_EQ(first.at("v"), std::to_string(fb.height));
    EXPECT_EQ(first.at("c"), "80");
    EXPECT_EQ(first.at("r"), "30");
    EXPECT_EQ(first.at("C"), "1");
    std::string payload;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      EXPECT_EQ(commands[i].keys.at("m"), i + 1 < commands.size() ? "1" : "0");
      EXPECT_LE(commands[i].payload.size(), 4096u);
      payload += commands[i].payload;
    }
    const std::vector<unsigned char> packed = base64Decode(payload);
    std::vector<unsigned char> rgb(fb.pixels.size() * 3);
    uLongf size = static_cast<uLongf>(rgb.size());
    ASSERT_EQ(uncompress(rgb.data(), &size, packed.data(), static_cast<uLong>(packed.size())),
              Z_OK);
    ASSERT_EQ(size, rgb.size());
    for (int y = 0; y < fb.height; ++y) {
      for (int x = 0; x < fb.width; ++x) {
        ASSERT_EQ(nearestIndex(&rgb[static_cast<std::size_t>((y * fb.width + x) * 3)]),
                  shownIndex(fb, x, y))
            << x << "," << y;
      }
    }
    EXPECT_EQ(view->imagePixelsPerCell(fb, {80, 31, 8, 16}), 8.0);
    EXPECT_NE(view->hide().find("a=d"), std::string::npos);
  }
}

// A terminal model just large enough to read the block picture back: cursor moves, SGR
// colours, blanks and the upper half block.
struct Cell {
  int top = -1, bottom = -1;
  std::string text;
};

std::vector<std::vector<Cell>> readBlocks(const std::string& bytes, int cols, int rows) {
  std::map<int, int> fromAnsi;
  for (int c = 0; c < 16; ++c) fromAnsi[display::ansiForeground(c)] = c;
  std::vector<std::vector<Cell>> grid(static_cast<std::size_t>(rows),
                                      std::vector<Cell>(static_cast<std::size_t>(cols)));
  int row = 0, col = 0, fg = 7, bg = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    if (bytes[i] == '\x1b' && bytes[i + 1] == '[') {
      std::size_t end = i + 2;
      while (!std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
      const std::string params = bytes.substr(i + 2, end - i - 2);
      std::vector<int> numbers;
      std::size_t at = 0;
      while (at <= params.size()) {
        std::size_t semi = params.find(';', at);
        if (semi == std::string::npos) semi = params.size();
        numbers.push_back(semi > at ? std::stoi(params.substr(at, semi - at)) : 0);
        at = semi + 1;
      }
      if (bytes[end] == 'H') row = numbers[0] - 1, col = numbers[1] - 1;
      if (bytes[end] == 'm') {
        for (int n : numbers) {
          if (n == 0) fg = 7, bg = 0;
          if (fromAnsi.count(n)) fg = fromAnsi[n];
          if (fromAnsi.count(n - 10)) bg = fromAnsi[n - 10];
        }
      }
      i = end + 1;
      continue;
    }
    Cell& cell = grid.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
    if (bytes.compare(i, 3, "\u2580") == 0) {
      cell.top = fg, cell.bottom = bg;
      i += 3;
    } else {
      cell.top = cell.bottom = bg;
      cell.text = bytes[i];
      if (bytes.compare(i, 3, "\u2502") == 0) cell.text = "\u2502", i += 2;
      ++i;
    }
    ++col;
  }
  return grid;
}

TEST(Blocks, EachCellShowsTwoPixelRowsAndTheBottomRowCarriesText) {
  gfx::Framebuffer fb;
  fb.width = 4;
  fb.height = 4;
  fb.pixels = {1, 2, 3,  4,   //
               5, 6, 7,  8,   //
               9, 9, 0,  15,  //
               9, 9, 14, 15};
  auto view = display::makeFrameView(display::Protocol::Blocks);
  const std::string out = view->show(fb, {4, 3, 0, 0}, "7:\x1b\xB3");
  const auto grid = readBlocks(out, 4, 3);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(grid[y][x].top, fb.get(x, 2 * y)) << x << "," << y;
      EXPECT_EQ(grid[y][x].bottom, fb.get(x, 2 * y + 1)) << x << "," << y;
    }
  }
  EXPECT_EQ(grid[2][0].text, "7");
  EXPECT_EQ(grid[2][1].text, ":");
  EXPECT_EQ(grid[2][2].text, " ") << "control bytes never reach the terminal";
  EXPECT_EQ(grid[2][3].text, "\u2502");
  EXPECT_EQ(out.find('\x1b' + std::string("\x1b")), std::string::npos);
  EXPECT_DOUBLE_EQ(view->imagePixelsPerCell(fb, {4, 3, 0, 0}), 1.0);
}

TEST(Blocks, PcColoursMapToAnsiWithRedAndBlueSwapped) {
  const int expected[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(display::ansiForeground(c), expected[c]) << c;
}

TEST(Resample, ThinLinesSurviveReductionAndScaleOneIsTheScreen) {
  const gfx::Framebuffer fb = sampleScreen("vga");
  EXPECT_EQ(display::resample(fb, fb.width, fb.height), fb.pixels);
  gfx::Framebuffer one;
  one.width = 64, one.height = 48;
  one.pixels.assign(64 * 48, 0);
  for (int y = 0; y < 48; ++y) one.pixels[static_cast<std::size_t>(y * 64 + 37)] = 12;
  const std::vector<uint8_t> small = display::resample(one, 8, 6);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(small[y * 8 + x], x == 4 ? 12 : 0) << x << "," << y;
  }
  const std::vector<uint8_t> big = display::resample(one, 128, 96);
  EXPECT_EQ(big[10 * 128 + 74], 12);
  EXPECT_EQ(big[10 * 128 + 75], 12);
  EXPECT_EQ(big[10 * 128 + 76], 0);
}

TEST(Png, WritesTheIndicesAndPalette) {
  for (const char* adapter : {"vga", "cga"}) {
    SCOPED_TRACE(adapter);
    const gfx::Framebuffer fb = sampleScreen(adapter);
    const fs::path path = tempPath(std::string(adapter) + "_out.png");
    ASSERT_TRUE(display::writePng(fb, path.string()));
    testing_support::PngImage image;
    ASSERT_TRUE(testing_support::readPng(path.string(), PNG_FORMAT_RGB, image));
    fs::remove(path);
    ASSERT_EQ(image.width, fb.width);
    ASSERT_EQ(image.height, fb.height);
    EXPECT_EQ(image.indices, fb.pixels);
    for (int y = 0; y < fb.height; y += 7) {
      for (int x = 0; x < fb.width; x += 3) {
        ASSERT_EQ(nearestIndex(&image.pixels[static_cast<std::size_t>((y * fb.width + x) * 3)]),
                  shownIndex(fb, x, y));
      }
    }
  }
}

TEST(Png, UnwritablePathFailsAndLeavesNothing) {
  const gfx::Framebuffer fb = sampleScreen("cga");
  EXPECT_FALSE(display::writePng(fb, "/nonexistent-dir/x.png"));
  gfx::Framebuffer broken = fb;
  broken.pixels.resize(10);
  const fs::path path = tempPath("broken.png");
  EXPECT_FALSE(display::writePng(broken, path.string()));
  EXPECT_FALSE(fs::exists(path));
}

// A write that fails part way (here a file size limit, as a full disk would) leaves the path's
// earlier picture as it was, removes the temporary file, and lets libpng print nothing.
TEST(Png, FailedWriteKeepsTheEarlierPicture) {
  testing_support::ScratchDir dir;
  const std::string path = dir / "chart.png";
  testing_support::writeText(path, "earlier picture");
  struct sigaction ignore {
  }, previousAction{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previousAction);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int error = 0;
  testing::internal::CaptureStderr();
  const bool written = display::writePng(sampleScreen("vga"), path, &error);
  const std::string said = testing::internal::GetCapturedStderr();
  setrlimit(RLIMIT_FSIZE, &previous);
  sigaction(SIGXFSZ, &previousAction, nullptr);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(said, "");
  EXPECT_EQ(testing_support::readText(path), "earlier picture");
  EXPECT_EQ(dir.listing(), "chart.png ");
}

}  // namespace
