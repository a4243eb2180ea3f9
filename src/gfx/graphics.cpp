/*
 * Keeps one graphics state for the whole process and draws into its framebuffer with the current
 * colour, write mode, thickness, fill and text style. Drivers and fonts must be registered before
 * startGraphics or setTextStyle asks for them; startGraphics then opens a fresh screen, and the
 * drawing calls reach it through a check that refuses them while none is active. Failures stay
 * pending as a code that graphResult hands out once. Nothing here locks, so calls from several
 * threads must be kept apart by the caller.
 */
#include "gfx/graphics.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "gfx/raster.h"
#include "gfx/stroke_font.h"
#include "gfx/text.h"

namespace gfx {

namespace {

// What a start-up found: an adapter with a built-in driver, or the name of one without.
struct Detection {
  std::optional<Adapter> adapter;
  std::string unknownName;
};

// The defaults here are also the state that resetLibrary goes back to.
struct Library {
  // Slot 0 is the driver shared by VGA and EGA, slot 1 the CGA driver.
  bool driverRegistered[2] = {false, false};
  bool fontRegistered[4] = {true, false, false, false};  // font 0 is built in
  bool overrideSet = false;
  std::string overrideName;

  int result = kOk;
  std::string fileName;  // the driver or font file a result code names

  // This flag alone says whether there is a screen: fb keeps its pixels and version after
  // closeGraphics.
  bool active = false;
  Framebuffer fb;
  int color = 15;
  WriteMode writeMode = WriteMode::Copy;
  int thickness = kNormalWidth;
  int cpX = 0, cpY = 0;
  int fillPattern = kSolidFill;
  int fillColor = 15;
  TextStyle text;
};

// Built on first use, so a call made during another file's static initialisation still finds it
// ready.
Library& lib() {
  static Library library;
  return library;
}

const char* driverFile(Driver d) {
  return d == Driver::Cga ? "CGA2.FCD" : "VGA16.FCD";
}

const char* fontFile(int font) {
  switch (font) {
    case kTriplexFont:
      return "TRIPLEX.FCF";
    case kSmallFont:
      return "SMALL.FCF";
    default:
      return "SANSSERF.FCF";
  }
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The override wins over the environment variable, and an unset or empty name means VGA. Names are
// compared in lower case, so "EGA" and "ega" are the same.
Detection detect() {
  const Library& l = lib();
  std::string name;
  if (l.overrideSet) {
    name = l.overrideName;
  } else if (const char* env = std::getenv("FINNOWCAST_ADAPTER")) {
    name = env;
  }
  name = lower(name);
  if (name.empty() || name == "vga") return {Adapter::Vga, {}};
  if (name == "ega") return {Adapter::Ega, {}};
  if (name == "cga") return {Adapter::Cga, {}};
  return {std::nullopt, name};
}

// The driver file an adapter without a built-in driver would need: its name in capitals, only
// letters and digits, at most eight of them, so the message never carries stray bytes and the
// name never leads out of the current directory.
std::string driverFileFor(const std::string& adapterName) {
  // For example "my-card 2000x" loses the dash and the space, stops at eight characters and gives
  // MYCARD20.FCD.
  std::string base;
  for (char c : adapterName) {
    if (std::isalnum(static_cast<unsigned char>(c)) && base.size() < 8) {
      base += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  if (base.empty()) base = "UNKNOWN";
  return base + ".FCD";
}

// Each failure replaces both code and file name, so one that concerns no file empties the name
// left by an earlier one.
void fail(int code, std::string file = {}) {
  lib().result = code;
  lib().fileName = std::move(file);
}

// A driver that is not registered is looked for as a file in the current directory. No
// loadable driver format exists for this library, so a file that is there is an invalid
// driver, and only a missing one is "not found". The file is never opened.
void failForDriverFile(std::string file) {
  std::error_code error;
  // The overload with an error code doesn't throw; a path that can't be examined counts as
  // missing.
  const bool present = std::filesystem::is_regular_file(file, error);
  fail(present ? kInvalidDriver : kDriverFileNotFound, std::move(file));
}

// Drawing calls do nothing without an active screen; they leave kNotInstalled pending.
Framebuffer* screen() {
  Library& l = lib();
  if (!l.active) {
    fail(kNotInstalled);
    return nullptr;
  }
  return &l.fb;
}

// Needs the new framebuffer in place, since the starting colours are its highest index: 15 on a
// 16-colour screen, 1 on CGA.
void resetDrawingState() {
  Library& l = lib();
  l.color = l.fb.colors - 1;
  l.writeMode = WriteMode::Copy;
  l.thickness = kNormalWidth;
  l.cpX = l.cpY = 0;
  l.fillPattern = kSolidFill;
  l.fillColor = l.fb.colors - 1;
  l.text = TextStyle{};
  l.text.horizontal = kLeftText;
  l.text.vertical = kTopText;
}

// Texts whose middle the rectangle covers are gone from the screen.
void forgetTextsUnder(Framebuffer& fb, int left, int top, int right, int bottom) {
  std::erase_if(fb.texts,
                [&](const DrawnText& t) { return t.coveredBy(left, top, right, bottom); });
}

void drawLinePixels(int x1, int y1, int x2, int y2) {
  Framebuffer* fb = screen();
  if (fb == nullptr) return;
  Library& l = lib();
  forEachLinePixel(x1, y1, x2, y2, l.thickness, fb->width, fb->height,
                   PixelWriter(*fb, l.color, l.writeMode));
  // Counted even if clipping left no pixel to draw. The records in texts are left alone, as lines
  // don't remove labels.
  ++fb->version;
}

}  // namespace

int registerDriver(Driver driver) {
  const int index = driver == Driver::Cga ? 1 : 0;
  lib().driverRegistered[index] = true;
  return index;
}

// Returns the font number on success; a failure code is both returned and left pending for
// graphResult.
int registerFont(int font) {
  if (font < kBitmapFont || font > kSansSerifFont) {
    fail(kInvalidFontNumber);
    return kInvalidFontNumber;
  }
  // The stroked fonts' outlines are the program's constant data; a font without them could not
  // be drawn, so the library refuses it as a bad font file.
  if (font != kBitmapFont && strokeFontData(font) == nullptr) {
    fail(kInvalidFontFile, fontFile(font));
    return kInvalidFontFile;
  }
  lib().fontRegistered[font] = true;
  return font;
}

// Read at the next startGraphics; a running screen doesn't change. An empty name lifts the
// override and lets the environment variable decide again.
void setAdapterOverride(std::string_view name) {
  lib().overrideSet = !name.empty();
  lib().overrideName = std::string(name);
}

// Registrations and the override go too, so drivers and stroked fonts must be registered again
// before use.
void resetLibrary() {
  lib() = Library{};
}

void startGraphics() {
  Library& l = lib();
  // Cleared before anything can fail, so a failed start leaves no screen active, even if one was
  // running before.
  l.active = false;
  const Detection found = detect();
  if (!found.adapter) {
    failForDriverFile(driverFileFor(found.unknownName));
    return;
  }
  const Driver driver = *found.adapter == Adapter::Cga ? Driver::Cga : Driver::EgaVga;
  if (!l.driverRegistered[driver == Driver::Cga ? 1 : 0]) {
    failForDriverFile(driverFile(driver));
    return;
  }
  // Saved first because forAdapter returns a framebuffer whose version is 0: after a screen at
  // version 41 the new one starts at 42.
  const uint64_t version = l.fb.version;
  l.fb = Framebuffer::forAdapter(*found.adapter);
  l.fb.version = version + 1;  // a new screen is never mistaken for the last one
  l.active = true;
  resetDrawingState();
  l.result = kOk;
}

// Registrations and drawing settings stay, so startGraphics can be called again directly. Closing
// twice leaves kNotInstalled pending.
void closeGraphics() {
  Library& l = lib();
  if (!l.active) {
    fail(kNotInstalled);
    return;
  }
  l.active = false;
}

bool graphicsActive() {
  return lib().active;
}

// Null without an active screen. The pointer is to the library's own framebuffer, which a later
// startGraphics refills in place.
const Framebuffer* activeFramebuffer() {
  return lib().active ? &lib().fb : nullptr;
}

// Reading clears the code, so a caller that needs it twice must keep it. The file name stays for
// errorText.
int graphResult() {
  const int code = lib().result;
  lib().result = kOk;
  return code;
}

// The file named is that of the latest failure, not one stored with the code, so ask before
// another call can fail.
std::string errorText(int code) {
  const std::string& file = lib().fileName;
  switch (code) {
    case kOk:
      return "No error";
    case kNotInstalled:
      return "(BGI) graphics not installed";
    case kNotDetected:
      return "Graphics hardware not detected";
    case kDriverFileNotFound:
      return "Device driver file not found (" + file + ")";
    case kInvalidDriver:
      return "Invalid device driver file (" + file + ")";
    case kNoDriverMemory:
      return "Not enough memory to load driver";
    case kNoScanMemory:
      return "Out of memory in scan fill";
    case kNoFloodMemory:
      return "Out of memory in flood fill";
    case kFontFileNotFound:
      return "Font file not found (" + file + ")";
    case kNoFontMemory:
      return "Not enough memory to load font";
    case kInvalidMode:
      return "Invalid graphics mode for selected driver";
    case kGraphicsError:
      return "Graphics error";
    case kIoError:
      return "Graphics I/O error";
    case kInvalidFontFile:
      return "Invalid font file (" + file + ")";
    case kInvalidFontNumber:
      return "Invalid font number";
    case -16:
      return "Invalid Printer Initialize";
    case -17:
      return "Printer Module Not Linked";
    case -18:
      return "Invalid File Version Number";
    default:
      return "Graphics error (" + std::to_string(code) + ")";
  }
}

int maxX() {
  return lib().active ? lib().fb.width - 1 : 0;
}
int maxY() {
  return lib().active ? lib().fb.height - 1 : 0;
}
int maxColor() {
  return lib().active ? lib().fb.colors - 1 : 15;
}

// Colour, fill and text style survive; only the current position goes back to 0, 0.
void clearDevice() {
  Framebuffer* fb = screen();
  if (fb == nullptr) return;
  std::fill(fb->pixels.begin(), fb->pixels.end(), uint8_t{0});
  fb->texts.clear();
  lib().cpX = lib().cpY = 0;
  ++fb->version;
}

// Kept as given, without a range check, and color() returns the same number.
void setColor(int c) {
  lib().color = c;
}
int color() {
  return lib().color;
}

void setWriteMode(int mode) {
  if (mode != kCopyWrite && mode != kXorWrite) {
    fail(kGraphicsError);
    return;
  }
  lib().writeMode = mode == kXorWrite ? WriteMode::Xor : WriteMode::Copy;
}

void setLineThickness(int thickness) {
  if (thickness != kNormalWidth && thickness != kThickWidth) {
    fail(kGraphicsError);
    return;
  }
  lib().thickness = thickness;
}

void line(int x1, int y1, int x2, int y2) {
  drawLinePixels(x1, y1, x2, y2);
}

void moveTo(int x, int y) {
  lib().cpX = x;
  lib().cpY = y;
}

// The position moves to the end point even when nothing could be drawn, so a chain of relative
// moves keeps its coordinates.
void lineTo(int x, int y) {
  drawLinePixels(lib().cpX, lib().cpY, x, y);
  moveTo(x, y);
}

void lineRel(int dx, int dy) {
  lineTo(lib().cpX + dx, lib().cpY + dy);
}
void moveRel(int dx, int dy) {
  moveTo(lib().cpX + dx, lib().cpY + dy);
}

int currentX() {
  return lib().cpX;
}
int currentY() {
  return lib().cpY;
}

void rectangle(int left, int top, int right, int bottom) {
  Framebuffer* fb = screen();
  if (fb == nullptr) return;
  Library& l = lib();
  // Each side starts where the last one ended, so every corner belongs to two sides.
  const int sides[4][4] = {{left, top, right, top},
                           {right, top, right, bottom},
                           {right, bottom, left, bottom},
                           {left, bottom, left, top}};
  // Copying a corner twice gives the same colour, so the sides can go straight to the screen.
  if (l.writeMode == WriteMode::Copy) {
    for (const auto& s : sides)
      forEachLinePixel(s[0], s[1], s[2], s[3], l.thickness, fb->width, fb->height,
                       PixelWriter(*fb, l.color, l.writeMode));
  } else {
    // The four sides as one pixel set, so the corners are written once in exclusive-or mode.
    std::vector<Point> points;
    for (const auto& s : sides)
      forEachLinePixel(s[0], s[1], s[2], s[3], l.thickness, fb->width, fb->height,
                       [&](int x, int y) {
                         points.push_back({x, y});
                       });
    // Without this a shared pixel would be flipped twice and come out unchanged.
    uniquePoints(points);
    plotPoints(*fb, points, l.color, l.writeMode);
  }
  ++fb->version;
}

void setFillStyle(int pattern, int c) {
  if (pattern != kEmptyFill && pattern != kSolidFill) {
    fail(kGraphicsError);
    return;
  }
  lib().fillPattern = pattern;
  lib().fillColor = c;
}

void bar(int left, int top, int right, int bottom) {
  Framebuffer* fb = screen();
  if (fb == nullptr) return;
  const Library& l = lib();
  // An empty fill still paints, with colour 0. The write mode isn't passed on.
  fillRect(*fb, left, top, right, bottom, l.fillPattern == kEmptyFill ? 0 : l.fillColor);
  // The corners may come in any order, but coveredBy expects left <= right and top <= bottom:
  // unsorted, a bar from x 200 to 100 would match no text.
  forgetTextsUnder(*fb, std::min(left, right), std::min(top, bottom), std::max(left, right),
                   std::max(top, bottom));
  ++fb->version;
}

// All checks come before the first assignment, so a refused call leaves the style as it was.
void setTextStyle(int font, int direction, int size) {
  Library& l = lib();
  if (font < kBitmapFont || font > kSansSerifFont || size < 0 || size > 10) {
    fail(kInvalidFontNumber);
    return;
  }
  if (!l.fontRegistered[font]) {
    fail(kFontFileNotFound, fontFile(font));
    return;
  }
  if (direction != kHorizontal) {
    fail(kGraphicsError);
    return;
  }
  l.text.font = font;
  l.text.size = size;
}

void setUserCharSize(int multX, int divX, int multY, int divY) {
  // Zero is refused for the multipliers as well as the divisors, and one bad value rejects all
  // four.
  if (multX <= 0 || divX <= 0 || multY <= 0 || divY <= 0) {
    fail(kGraphicsError);
    return;
  }
  TextStyle& t = lib().text;
  t.multX = multX, t.divX = divX, t.multY = multY, t.divY = divY;
}

void setTextJustify(int horizontal, int vertical) {
  if (horizontal < kLeftText || horizontal > kRightText || vertical < kBottomText ||
      vertical > kTopText) {
    fail(kGraphicsError);
    return;
  }
  lib().text.horizontal = horizontal;
  lib().text.vertical = vertical;
}

void outTextXY(int x, int y, std::string_view text) {
  Framebuffer* fb = screen();
  if (fb == nullptr) return;
  const Library& l = lib();
  drawText(*fb, l.text, x, y, text, l.color);
  // Empty text leaves no record and removes none, though the version still goes up.
  if (!text.empty()) {
    const TextBox box = measureTextBox(l.text, x, y, text);
    // Must come before the push: the new text's middle lies in its own box, so it would remove its
    // own record.
    forgetTextsUnder(*fb, box.left, box.top, box.right, box.bottom);
    DrawnText drawn;
    drawn.text = std::string(text);
    drawn.x = x, drawn.y = y;
    drawn.font = l.text.font, drawn.size = l.text.size;
    drawn.multX = l.text.multX, drawn.divX = l.text.divX;
    drawn.multY = l.text.multY, drawn.divY = l.text.divY;
    drawn.horizontal = l.text.horizontal, drawn.vertical = l.text.vertical;
    // Stores the colour as this screen shows it, which may differ from the number given to
    // setColor.
    drawn.color = deviceColor(*fb, l.color);
    drawn.writeMode = l.writeMode == WriteMode::Xor ? kXorWrite : kCopyWrite;
    drawn.left = box.left, drawn.top = box.top, drawn.right = box.right, drawn.bottom = box.bottom;
    fb->texts.push_back(std::move(drawn));
  }
  ++fb->version;
}

// Measures in the current style and needs no active screen.
int textWidth(std::string_view text) {
  return measureTextWidth(lib().text, text);
}
int textHeight(std::string_view) {
  return measureTextHeight(lib().text);
}

// Copies whatever write mode is selected, and keeps text records.
void putPixel(int x, int y, int c) {
  Framebuffer* fb = screen();
  if (fb == nullptr) return;
  plotPixel(*fb, x, y, c, WriteMode::Copy);
  ++fb->version;
}

// Gives 0 outside the screen or without one, and unlike the drawing calls leaves no error pending.
int getPixel(int x, int y) {
  return lib().active ? lib().fb.get(x, y) : 0;
}

}  // namespace gfx
