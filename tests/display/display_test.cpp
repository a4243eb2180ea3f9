/*
 * Checks the terminal and PNG output by reading it back and comparing it with what was drawn. Most
 * picture tests take a framebuffer from sampleScreen, encode it, decode the bytes with sixel2png,
 * libpng or the small kitty parser here, and match each decoded RGB value to its nearest palette
 * index. The tests of frame views depend on call order, because a view compares each show with the
 * one before it and sends just the difference. The remaining tests feed small hand-made inputs to
 * the colour, strip, resampling and reply-parsing functions.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>

#include "../support/file_size_limit.h"
#include "../support/png_reader.h"
#include "../support/scratch_dir.h"
#include "display/frame_view.h"
#include "display/kitty.h"
#include "display/palette.h"
#include "display/png_file.h"
#include "display/resample.h"
#include "display/sixel.h"
#include "display/strips.h"
#include "display/terminal_colors.h"
#include "gfx/graphics.h"

namespace {

namespace fs = std::filesystem;

// A screen with every colour, lines, text and a bar, drawn by the graphics library.
gfx::Framebuffer sampleScreen(const char* adapter) {
  // The library state is global, so each sample starts with a reset and registers its drivers and
  // adapter again before starting graphics.
  gfx::resetLibrary();
  gfx::registerDriver(gfx::Driver::EgaVga);
  gfx::registerDriver(gfx::Driver::Cga);
  gfx::setAdapterOverride(adapter);
  gfx::startGraphics();
  EXPECT_EQ(gfx::graphResult(), gfx::kOk);
  // Sixteen bars of 40 pixels fill a 640-pixel row: colour 0 covers x 0 to 39 and colour 15 covers
  // x 600 to 639.
  for (int c = 0; c < 16; ++c) {
    gfx::setFillStyle(gfx::kSolidFill, c);
    gfx::bar(c * 40, 0, c * 40 + 39, 20);
  }
  gfx::setColor(15);
  gfx::rectangle(0, 22, gfx::maxX(), gfx::maxY());
  // The twelve lines lean at different angles: the first runs from x 5 to 630, the last from x 82
  // to 410. This gives the encoders runs of many lengths in colours 3 to 14.
  for (int i = 0; i < 12; ++i) {
    gfx::setColor(i + 3);
    gfx::line(5 + i * 7, 30, 630 - i * 20, gfx::maxY() - 3);
  }
  gfx::setColor(14);
  gfx::outTextXY(100, 40, "Moon is 42% illuminated \xB3 Rise 6:12");
  // Copy the framebuffer before the reset below, since the pointer belongs to the library's
  // current graphics session.
  gfx::Framebuffer fb = *gfx::activeFramebuffer();
  gfx::resetLibrary();
  return fb;
}

// The palette colour nearest to an RGB value, as an index into the palette.
int nearestIndex(const unsigned char* rgb) {
  // Compares squared RGB distances, with -1 meaning nothing has been measured yet. A tie keeps the
  // lower index. Matching by nearness rather than equality matters for sixel, whose colour
  // registers hold percentages, so a decoded channel can differ slightly from the palette's.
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

// The process id keeps test runs going on at the same time apart. Within one process the same name
// gives the same path, so callers remove the file when they are done with it.
fs::path tempPath(const std::string& name) {
  return fs::temp_directory_path() /
         ("finnowcast_display_" + std::to_string(::getpid()) + "_" + name);
}

// Decodes by shifting six bits in per character and taking a byte out whenever eight are waiting.
// Any character outside the alphabet ends the decoding, not just the padding, so a payload must be
// joined without separators first.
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
    // Bytes already taken stay in the upper bits of value and are shifted out in time, which is
    // well defined for an unsigned type; the mask below hides them. For "TW", 19 and 22 make 1238
    // in 12 bits; shifting right by 4 gives 77, the letter M, and leaves 4 bits waiting.
    value = (value << 6) | static_cast<unsigned>(d);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<unsigned char>((value >> bits) & 0xFF));
    }
  }
  return out;
}

// Names match without regard to case, and an unknown name gives nullopt rather than a default
// protocol, so the caller can tell that no choice was made.
TEST(ProtocolName, OverrideValues) {
  EXPECT_EQ(display::protocolFromName("kitty"), display::Protocol::Kitty);
  EXPECT_EQ(display::protocolFromName("SIXEL"), display::Protocol::Sixel);
  EXPECT_EQ(display::protocolFromName("blocks"), display::Protocol::Text);
  EXPECT_EQ(display::protocolFromName(""), std::nullopt);
  EXPECT_EQ(display::protocolFromName("iterm"), std::nullopt);
}

TEST(Sixel, DecodesBackToTheScreenPixelForPixel) {
  // The shell's own lookup decides whether the decoder exists, so a machine without it reports a
  // skip instead of a failure.
  if (std::system("command -v sixel2png > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "sixel2png (libsixel-bin) is not installed";
  }
  for (const char* adapter : {"vga", "ega", "cga"}) {
    SCOPED_TRACE(adapter);
    const gfx::Framebuffer fb = sampleScreen(adapter);
    const fs::path six = tempPath(std::string(adapter) + ".six");
    const fs::path png = tempPath(std::string(adapter) + ".png");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before sixel2png opens it.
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
        // The counter goes up on each mismatch because it is evaluated after the comparison
        // succeeds, but just the first five are printed. The total is checked after the loops.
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
  // These are sixel raster attributes: pixel aspect 1;1, then width and height. The size comes
  // from 80 * 8 = 640 across and (31 - 1) * 16 = 480 down, which is already 4:3.
  EXPECT_NE(out.find("\"1;1;640;480#"), std::string::npos);
  // The result counts screen pixels, not terminal pixels, under one cell: 640 screen pixels * 8 /
  // 640 image pixels = 8.
  EXPECT_DOUBLE_EQ(view->imagePixelsPerCell(fb, {80, 31, 8, 16}), 8.0);
  // A wide terminal: the height decides, 4:3 of 45 rows of 20 pixels, but not beyond the
  // terminal's graphics limit (1000x1000 unless it says otherwise).
  out = view->show(fb, {200, 46, 10, 20}, "");
  EXPECT_NE(out.find("\"1;1;1000;750#"), std::string::npos);
  EXPECT_EQ(out.find("ignored"), std::string::npos);
  display::TerminalSize large{200, 46, 10, 20};
  large.maxImageWidth = large.maxImageHeight = 2048;
  // With the limit raised, the 45 free rows give 45 * 20 = 900 pixels of height, and 4:3 makes the
  // width 1200, well inside the 2000 pixels across.
  out = view->show(fb, large, "");
  EXPECT_NE(out.find("\"1;1;1200;900#"), std::string::npos);
  EXPECT_DOUBLE_EQ(view->imagePixelsPerCell(fb, large), 640.0 * 10 / 1200);
  display::TerminalSize narrow = large;
  // Here the limit's height decides: 480 * 4 / 3 = 640, so the allowed width of 800 is not used up
  // and the shape is kept.
  narrow.maxImageWidth = 800, narrow.maxImageHeight = 480;
  EXPECT_NE(view->show(fb, narrow, "").find("\"1;1;640;480#"), std::string::npos);
}

// A window too small for the picture's times to be read gets the text-cell chart, and a resize
// switches back and forth, each time clearing what the other view left.
TEST(ImageViews, ASmallWindowGetsTheTextCellChart) {
  const gfx::Framebuffer fb = sampleScreen("vga");
  for (display::Protocol protocol : {display::Protocol::Sixel, display::Protocol::Kitty}) {
    auto view = display::makeFrameView(protocol);
    // A picture is recognised by its opening sequence: ESC P starts sixel data, and ESC _ G with
    // a=T is kitty's transmit-and-display command.
    const auto isPicture = [](const std::string& out) {
      return out.find("\x1bP") != std::string::npos || out.find("\x1b_Ga=T") != std::string::npos;
    };
    // xterm's default: 80 x 24 cells of 6 x 13 pixels, 480 x 312.
    const display::TerminalSize xterm{80, 24, 6, 13};
    const display::TerminalSize large{100, 40, 8, 16};
    EXPECT_FALSE(display::pictureReadable(xterm));
    EXPECT_TRUE(display::pictureReadable({80, 25, 8, 16}));
    EXPECT_TRUE(display::pictureReadable({80, 24}));  // pixels unknown: the picture
    // The three kinds of show below must stay in this order on one view: small, large, small
    // again. Each switch is judged against what the previous call left on the terminal.
    std::string out = view->show(fb, xterm, "");
    EXPECT_FALSE(isPicture(out));
    // These two bytes begin the UTF-8 form of U+2580 to U+25BF, the range that holds the block
    // characters.
    EXPECT_NE(out.find("\xe2\x96"), std::string::npos) << "quadrant blocks";
    // The chart spreads the 640 screen pixels over all 80 columns, so a cell stands for 8 of them
    // although the terminal's own cell is 6 pixels wide.
    EXPECT_DOUBLE_EQ(view->imagePixelsPerCell(fb, xterm), 8.0);
    out = view->show(fb, large, "");
    EXPECT_TRUE(isPicture(out));
    EXPECT_NE(out.find("\x1b[2J"), std::string::npos) << "the cells are cleared first";
    out = view->show(fb, xterm, "");
    EXPECT_FALSE(isPicture(out));
    EXPECT_NE(out.find("\x1b[2J"), std::string::npos) << "the picture is cleared first";
    // Unchanged, the text-cell chart sends nothing more.
    EXPECT_EQ(view->show(fb, xterm, ""), "");
  }
}

// One graphics command: its keys with their values kept as text, and its payload still in base64.
// A long picture is split over several of these, so one payload need not be a complete PNG.
struct KittyCommand {
  std::map<std::string, std::string> keys;
  std::string payload;
};

// Every ESC _ G keys ; payload ESC \ of the stream, read by a plain scan (the standard regex
// recurses once a character, and a picture's payload is long enough to exhaust the stack).
std::vector<KittyCommand> parseKitty(const std::string& bytes) {
  std::vector<KittyCommand> commands;
  const std::string open = "\x1b_G", close = "\x1b\\";
  // The search resumes one byte after the last opening, so the commands skipped with continue
  // still move the scan forward.
  for (std::size_t start = bytes.find(open); start != std::string::npos;
       start = bytes.find(open, start + 1)) {
    const std::size_t body = start + open.size();
    const std::size_t end = bytes.find(close, body);
    const std::size_t semi = bytes.find(';', body);
    // A semicolon found beyond the terminator belongs to a later command, which means this one has
    // no payload. Such a command is left out of the result, as is one that is cut short.
    if (end == std::string::npos || semi == std::string::npos || semi > end) continue;
    if (bytes.find('\x1b', semi) != end) continue;  // the payload holds no escape
    KittyCommand c;
    const std::string keys = bytes.substr(body, semi - body);
    std::size_t at = 0;
    // Splits a list such as "a=T,f=100" into a -> T and f -> 100. The last entry has no comma, so
    // the end of the string stands in for one and the next position passes the size, ending the
    // loop.
    while (at < keys.size()) {
      std::size_t comma = keys.find(',', at);
      if (comma == std::string::npos) comma = keys.size();
      const std::string kv = keys.substr(at, comma - at);
      const std::size_t eq = kv.find('=');
      // For an entry without '=', eq is npos and eq + 1 wraps to 0, so the entry is stored with
      // its own text as the value.
      c.keys[kv.substr(0, eq)] = kv.substr(eq + 1);
      at = comma + 1;
    }
    c.payload = bytes.substr(semi + 1, end - semi - 1);
    commands.push_back(c);
  }
  return commands;
}

// The PNG a kitty command sequence carries, decoded to RGB.
testing_support::PngImage kittyPng(const std::vector<KittyCommand>& commands) {
  std::string payload;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // The m key says whether more chunks follow: three commands must carry 1, 1, 0 and a single
    // one just 0. A command without the key makes at() throw, which fails the test.
    EXPECT_EQ(commands[i].keys.at("m"), i + 1 < commands.size() ? "1" : "0");
    // The kitty protocol allows at most 4096 bytes of base64 in one chunk.
    EXPECT_LE(commands[i].payload.size(), 4096u);
    payload += commands[i].payload;
  }
  const std::vector<unsigned char> png = base64Decode(payload);
  testing_support::PngImage out;
  EXPECT_GT(png.size(), 26u);
  // EXPECT does not stop the function, so this return keeps the header byte below from being read
  // past the end. It also covers an empty command list, which decodes to no bytes.
  if (png.size() <= 26) return out;
  // The colour type follows the 8-byte signature, 8 bytes of chunk length and type, 4 of width, 4
  // of height and 1 of bit depth, which puts it at index 25.
  EXPECT_EQ(png[25], 3) << "colour type 3: a palette PNG";
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  // Reading the header fills in the file's own format, so the wanted one is set after that call
  // and before PNG_IMAGE_SIZE, which computes the buffer size from it.
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr));
  return out;
}

TEST(Kitty, PayloadDecodesToTheScreenColours) {
  for (const char* adapter : {"vga", "cga"}) {
    SCOPED_TRACE(adapter);
    const gfx::Framebuffer fb = sampleScreen(adapter);
    auto view = display::makeFrameView(display::Protocol::Kitty);
    const std::string out = view->show(fb, {80, 31, 8, 16}, "");
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
    // output begins with this text.
    ASSERT_EQ(out.rfind("\x1b[H", 0), 0u) << "drawn from the top left";
    const std::vector<KittyCommand> commands = parseKitty(out);
    ASSERT_GE(commands.size(), 1u);
    const auto& first = commands.front().keys;
    // The command transmits and displays (a=T) a PNG (f=100) as image 1 over 80 columns and 30
    // rows, leaving the bottom row free. C=1 leaves the cursor where it was. Because the size is
    // given in cells, the terminal does the scaling and the PNG can stay at the framebuffer's
    // size, as checked below.
    EXPECT_EQ(first.at("a"), "T");
    EXPECT_EQ(first.at("f"), "100");
    EXPECT_EQ(first.at("i"), "1");
    EXPECT_EQ(first.at("c"), "80");
    EXPECT_EQ(first.at("r"), "30");
    EXPECT_EQ(first.at("C"), "1");
    const testing_support::PngImage image = kittyPng(commands);
    ASSERT_EQ(image.width, fb.width);
    ASSERT_EQ(image.height, fb.height);
    for (int y = 0; y < fb.height; ++y) {
      for (int x = 0; x < fb.width; ++x) {
        ASSERT_EQ(nearestIndex(&image.pixels[static_cast<std::size_t>((y * fb.width + x) * 3)]),
                  shownIndex(fb, x, y))
            << x << "," << y;
      }
    }
    EXPECT_EQ(view->imagePixelsPerCell(fb, {80, 31, 8, 16}), 8.0);
    EXPECT_NE(view->hide().find("a=d"), std::string::npos);
  }
}

TEST(Strips, ChangedCellsGroupIntoRunsOfColumns) {
  // 8 x 6 pixels in cells of 2 x 2: 4 x 3 cells.
  const std::vector<uint8_t> before(48, 0);
  // Builds an after picture that differs from before at the given x, y pixels, and returns the
  // strips as column, row, width and height in cells.
  const auto with = [&](std::initializer_list<std::pair<int, int>> changed) {
    std::vector<uint8_t> after = before;
    for (auto [x, y] : changed) after[static_cast<std::size_t>(y * 8 + x)] = 9;
    return display::changedStrips(before, after, 8, 6, 2, 2);
  };
  using R = display::CellRect;
  EXPECT_TRUE(with({}).empty());
  // Pixel 3,5 lies in column 3 / 2 = 1 and row 5 / 2 = 2.
  EXPECT_EQ(with({{3, 5}}), (std::vector<R>{{1, 2, 1, 1}}));
  // A vertical line and a far text: two strips, each only as tall as its changes.
  EXPECT_EQ(with({{0, 0}, {0, 1}, {0, 2}, {7, 4}}), (std::vector<R>{{0, 0, 1, 2}, {3, 2, 1, 1}}));
  // Neighbouring columns join, with the rows of both.
  EXPECT_EQ(with({{2, 0}, {5, 5}}), (std::vector<R>{{1, 0, 2, 3}}));
  // The ends are exclusive: columns 1 and 2 cover x 2 up to 6. Five rows from row 1 would reach y
  // 12, so the bottom is cut to the picture's height of 6.
  const display::PixelRect p = display::pixelsOf({1, 1, 2, 5}, 8, 6, 2, 2);
  EXPECT_EQ(std::tie(p.x0, p.y0, p.x1, p.y1), std::make_tuple(2, 2, 6, 6)) << "clipped";
}

TEST(ImageViews, ACursorStepSendsStripsOfTheChangedCellsOnly) {
  for (const display::Protocol protocol : {display::Protocol::Sixel, display::Protocol::Kitty}) {
    SCOPED_TRACE(protocol == display::Protocol::Sixel ? "sixel" : "kitty");
    gfx::Framebuffer fb = sampleScreen("vga");
    auto view = display::makeFrameView(protocol);
    const display::TerminalSize size{80, 31, 8, 16};  // the image at 640 x 480
    // The first show gives the view a frame to compare with; without it the next call would send
    // the whole picture.
    view->show(fb, size, "");
    // A cursor step: one column of pixels in cell column 37, and the read-out in the corner.
    for (int y = 80; y < 440; ++y) fb.pixels[static_cast<std::size_t>(y * 640 + 300)] ^= 15;
    for (int x = 590; x < 620; ++x) fb.pixels[static_cast<std::size_t>(20 * 640 + x)] = 15;
    const std::string step = view->show(fb, size, "");
    EXPECT_LE(step.size(), 3000u);
    // The read-out starts at x 590, in column 73, and y 20, in row 1, hence 2;74 counted from one.
    // Its position also marks where the first strip's bytes end.
    const std::size_t second = step.find("\x1b[2;74H");
    ASSERT_EQ(step.rfind("\x1b[6;38H", 0), 0u) << "the cursor's strip from its first cell";
    ASSERT_NE(second, std::string::npos) << "the read-out's strip";
    if (protocol == display::Protocol::Kitty) {
      const auto strip = parseKitty(step.substr(0, second));
      ASSERT_FALSE(strip.empty());
      // Strips use image id 2, so sending one does not replace the whole picture held under id 1.
      EXPECT_EQ(strip.front().keys.at("i"), "2");
      EXPECT_EQ(strip.front().keys.at("c"), "1");
      EXPECT_EQ(strip.front().keys.at("r"), "23");
      const testing_support::PngImage image = kittyPng(strip);
      ASSERT_EQ(image.width, 8);
      ASSERT_EQ(image.height, 23 * 16);
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
          ASSERT_EQ(nearestIndex(&image.pixels[static_cast<std::size_t>((y * 8 + x) * 3)]),
                    shownIndex(fb, 296 + x, 80 + y))
              << x << "," << y;
    }
    // Nothing changed: nothing sent. Unknown contents: the whole picture again.
    EXPECT_EQ(view->show(fb, size, ""), "");
    view->invalidate();
    const std::string whole = view->show(fb, size, "");
    EXPECT_NE(whole.find(protocol == display::Protocol::Sixel ? "\x1b[H\x1bP" : "\x1b[H\x1b_Ga=T"),
              std::string::npos);
    if (protocol == display::Protocol::Kitty) {
      // A frame, one changed pixel and another show put a strip after the whole picture, so hide
      // has an image 2 to delete.
      view->show(fb, size, "");
      fb.pixels[0] ^= 1;
      view->show(fb, size, "");
      EXPECT_NE(view->hide().find("a=d,d=I,i=2"), std::string::npos) << "strips are deleted";
    }
  }
}

TEST(Colors, PcColoursMapToAnsiWithRedAndBlueSwapped) {
  // The PC's lowest colour bit is blue and its third is red; ANSI has them the other way round. PC
  // 1 is therefore 34 and PC 4 is 31, while green, 2, stays 32. Colours 8 to 15 repeat the pattern
  // from 90.
  const int expected[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(display::ansiForeground(c), expected[c]) << c;
}

// A 16-colour background is the foreground code plus 10, so 93 becomes 103. In the 256-colour form
// the cube index is 16 + 36r + 6g + b over the levels 0, 95, 135, 175, 215 and 255: brown 170,85,0
// is nearest to 175,95,0, giving 16 + 108 + 6 = 130. Grey 170 is nearer to the ramp's 168, entry
// 248, than to the cube's 175.
TEST(Colors, EachDepthSelectsItsOwnForm) {
  // Brown is the colour the 16 ANSI colours get wrong (as yellow); the cube has it.
  const struct {
    display::ColorDepth depth;
    int pc;
    bool background;
    const char* parameters;
  } cases[] = {
      {display::ColorDepth::Ansi16, 6, false, "33"},
      {display::ColorDepth::Ansi16, 6, true, "43"},
      {display::ColorDepth::Ansi16, 14, true, "103"},
      {display::ColorDepth::Palette256, 6, false, "38;5;130"},
      {display::ColorDepth::Palette256, 6, true, "48;5;130"},
      {display::ColorDepth::Palette256, 0, true, "48;5;16"},
      {display::ColorDepth::Palette256, 15, false, "38;5;231"},
      {display::ColorDepth::Palette256, 7, false,
       "38;5;248"},  // the grey ramp is nearer than the cube
      {display::ColorDepth::Palette256, 8, false, "38;5;240"},
      {display::ColorDepth::Palette256, 1, false, "38;5;19"},
      {display::ColorDepth::TrueColor, 6, false, "38;2;170;85;0"},
      {display::ColorDepth::TrueColor, 9, true, "48;2;85;85;255"},
  };
  for (const auto& c : cases) {
    std::string out;
    display::appendColorParameters(out, c.pc, c.background, c.depth);
    EXPECT_EQ(out, c.parameters) << c.pc;
  }
  // The values truecolor and 24bit win over the colour count, even a count of 8. Any other text
  // falls back to the count, where 8 and a negative number both mean 16 colours.
  EXPECT_EQ(display::colorDepthFor(256, nullptr), display::ColorDepth::Palette256);
  EXPECT_EQ(display::colorDepthFor(8, nullptr), display::ColorDepth::Ansi16);
  EXPECT_EQ(display::colorDepthFor(-1, nullptr), display::ColorDepth::Ansi16);
  EXPECT_EQ(display::colorDepthFor(8, "truecolor"), display::ColorDepth::TrueColor);
  EXPECT_EQ(display::colorDepthFor(256, "24bit"), display::ColorDepth::TrueColor);
  EXPECT_EQ(display::colorDepthFor(256, "yes"), display::ColorDepth::Palette256);
}

TEST(Resample, ThinLinesSurviveReductionAndScaleOneIsTheScreen) {
  const gfx::Framebuffer fb = sampleScreen("vga");
  EXPECT_EQ(display::resample(fb, fb.width, fb.height), fb.pixels);
  gfx::Framebuffer one;
  one.width = 64, one.height = 48;
  one.pixels.assign(64 * 48, 0);
  // One lit column, 37, must survive an eightfold reduction. Each small pixel covers eight
  // columns, so it has to appear at 37 / 8 = 4, although it is just one of the eight under that
  // pixel.
  for (int y = 0; y < 48; ++y) one.pixels[static_cast<std::size_t>(y * 64 + 37)] = 12;
  const std::vector<uint8_t> small = display::resample(one, 8, 6);
  for (std::size_t y = 0; y < 6; ++y) {
    for (std::size_t x = 0; x < 8; ++x)
      EXPECT_EQ(small[y * 8 + x], x == 4 ? 12 : 0) << x << "," << y;
  }
  const std::vector<uint8_t> big = display::resample(one, 128, 96);
  // At double size source column 37 becomes columns 74 and 75, and column 76 already belongs to
  // source column 38.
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
    // The file keeps the framebuffer's raw indices. On a two-colour screen that means a 1 stays 1
    // in the file, while the RGB check below needs its palette entry to be white.
    EXPECT_EQ(image.indices, fb.pixels);
    for (int y = 0; y < fb.height; y += 7) {
      for (int x = 0; x < fb.width; x += 3) {
        ASSERT_EQ(nearestIndex(&image.pixels[static_cast<std::size_t>((y * fb.width + x) * 3)]),
                  shownIndex(fb, x, y));
      }
    }
  }
}

// Four bits a pixel, 16 palette entries, whatever the width (an odd one ends in half a byte)
// and the zlib level: the indices read back are the low four bits of those given.
TEST(Png, PaletteEncodingKeepsTheIndicesAtAnyWidthAndLevel) {
  struct Case {
    int width, height, level;
  };
  const Case cases[] = {{1, 1, 0}, {2, 3, 2}, {7, 5, 9}, {641, 4, display::kFastPngLevel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " level " << c.level);
    std::vector<uint8_t> indices(static_cast<std::size_t>(c.width * c.height));
    // Values run up to 31, beyond what four bits hold. Pixel 3, for example, gets 21, which must
    // come back as 21 & 15 = 5 without spilling into its neighbour in the same byte.
    for (std::size_t i = 0; i < indices.size(); ++i)
      indices[i] = static_cast<uint8_t>((i * 7 + i / 5) % 32);  // some with a high bit set
    // The image holds a pointer into indices, so that vector has to stay alive and unresized until
    // the encoding is done.
    display::IndexedImage image{c.width, c.height, indices.data(), display::kPalette};
    const std::vector<uint8_t> png = display::encodePalettePng(image, c.level);
    // Before any pixel data come 33 bytes of signature and header chunk, then the palette chunk:
    // 12 bytes of framing and 16 * 3 = 48 of colours.
    ASSERT_GT(png.size(), 33u + 12u + 48u);
    EXPECT_EQ(png[24], 4) << "bit depth";
    EXPECT_EQ(png[25], 3) << "colour type: palette";
    // The palette chunk starts at byte 33 with a four-byte big-endian length, so its name sits at
    // 37 to 40 and the length's low byte at 36.
    EXPECT_EQ(std::string(png.begin() + 37, png.begin() + 41), "PLTE");
    EXPECT_EQ(png[36], 48) << "16 entries";
    const fs::path path = tempPath("encoded.png");
    {
      // The inner block closes the stream, and so flushes it, before the file is read back.
      std::ofstream out(path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(png.data()),
                static_cast<std::streamsize>(png.size()));
    }
    testing_support::PngImage back;
    ASSERT_TRUE(testing_support::readPng(path.string(), PNG_FORMAT_RGB, back));
    fs::remove(path);
    ASSERT_EQ(back.indices.size(), indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
      ASSERT_EQ(back.indices[i], indices[i] & 15) << "pixel " << i;
  }
  // An image without width gives no bytes at all, and its null pixel pointer is acceptable because
  // there is nothing to read.
  EXPECT_TRUE(display::encodePalettePng({0, 5, nullptr, display::kPalette}).empty());
}

TEST(Png, UnwritablePathFailsAndLeavesNothing) {
  const gfx::Framebuffer fb = sampleScreen("cga");
  EXPECT_FALSE(display::writePng(fb, "/nonexistent-dir/x.png"));
  gfx::Framebuffer broken = fb;
  // Ten pixels are far fewer than the width and height call for. The write has to be refused
  // without leaving a file at the path.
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
  // Both results start at the opposite of what is expected, so a call that leaves them untouched
  // fails the checks.
  int error = 0;
  bool written = true;
  std::string said;
  {
    // The limit is confined to this block, so it covers the write but not the checks after it. A
    // full sample picture needs more than 1000 bytes, which makes the write fail after it has
    // begun.
    const testing_support::FileSizeLimit fullDisk(1000);
    testing::internal::CaptureStderr();
    written = display::writePng(sampleScreen("vga"), path, &error);
    said = testing::internal::GetCapturedStderr();
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(said, "");
  EXPECT_EQ(testing_support::readText(path), "earlier picture");
  // The listing shows the chart's name alone, which proves that no temporary file stayed beside
  // it.
  EXPECT_EQ(dir.listing(), "chart.png ");
}

}  // namespace

namespace {

// Each protocol reads its own replies: kitty's APC answer, sixel's geometry and device
// attributes, the palette's OSC 4 colours.
TEST(ProtocolReplies, EachProtocolReadsItsOwnAnswers) {
  // An acceptable answer starts with G and has OK after the semicolon. An error text, another
  // leading letter or a missing status all count as a refusal.
  EXPECT_TRUE(display::kittyReplyAccepts("Gi=31;OK"));
  EXPECT_FALSE(display::kittyReplyAccepts("Gi=31;ENOENT:no such file"));
  EXPECT_FALSE(display::kittyReplyAccepts("Xi=31;OK"));
  EXPECT_FALSE(display::kittyReplyAccepts("Gi=31"));

  // The numbers are the item asked about, a status and then the values: item 2 is the sixel
  // geometry and status 0 means success. A zero width is refused below even with a good status.
  const auto limit = display::sixelGeometryReply({2, 0, 1000, 1000});
  ASSERT_TRUE(limit);
  EXPECT_EQ(limit->width, 1000);
  EXPECT_FALSE(display::sixelGeometryReply({2, 3, 1000, 1000}));  // a failure status
  EXPECT_FALSE(display::sixelGeometryReply({1, 0, 256}));         // colour registers
  EXPECT_FALSE(display::sixelGeometryReply({2, 0, 0, 480}));
  // The first number is the terminal's class, so a 4 means sixel support just when it comes later
  // in the list.
  EXPECT_TRUE(display::attributesListSixel({62, 4, 22}));
  EXPECT_FALSE(display::attributesListSixel({4, 22}));  // 4 as the class
  EXPECT_FALSE(display::attributesListSixel({}));

  struct Case {
    const char* body;
    int index;  // -1: refused
    display::Rgb color;
  };
  // A channel may have one to four hex digits and is brought to eight bits: e becomes EE, 800
  // becomes 80 and cdcd becomes CD. Five digits, a missing channel, an index above 255, another
  // colour form or another OSC number are refused.
  const Case cases[] = {
      {"4;3;rgb:cdcd/cdcd/0000", 3, {0xCD, 0xCD, 0x00}},
      {"4;255;rgb:e/e/e", 255, {0xEE, 0xEE, 0xEE}},
      {"4;12;rgb:5c/5c/ff", 12, {0x5C, 0x5C, 0xFF}},
      {"4;1;rgb:800/000/000", 1, {0x80, 0x00, 0x00}},
      {"4;256;rgb:00/00/00", -1, {}},
      {"4;1;rgb:00/00", -1, {}},
      {"4;1;rgb:00000/00/00", -1, {}},
      {"4;1;cmy:00/00/00", -1, {}},
      {"11;rgb:0000/0000/0000", -1, {}},
      {"4;x;rgb:00/00/00", -1, {}},
  };
  for (const Case& c : cases) {
    const auto reply = display::parsePaletteReply(c.body);
    // A refused reply is mapped to -1 so that one comparison covers both outcomes, and the colour
    // is read just when there is a reply.
    ASSERT_EQ(reply ? reply->index : -1, c.index) << c.body;
    if (reply) {
      EXPECT_EQ(reply->color.r, c.color.r) << c.body;
      EXPECT_EQ(reply->color.g, c.color.g) << c.body;
      EXPECT_EQ(reply->color.b, c.color.b) << c.body;
    }
  }
  // The query packs many index and question mark pairs into one OSC 4 sequence, beginning with
  // colours 0 and 1.
  EXPECT_EQ(display::paletteQuery().rfind("\x1b]4;0;?;1;?;", 0), 0u);
}

}  // namespace
