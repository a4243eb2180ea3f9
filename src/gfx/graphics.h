#pragma once
// The graphics library: one graphics screen at a time, drawn with a current colour, write mode,
// line thickness, fill style and text style. Its state is the library's own module state, as on
// the PC; the chart and the print engine are its only users.
//
// Coordinates are pixels, (0, 0) top left; everything is clipped to the screen.

#include <string>
#include <string_view>

#include "gfx/framebuffer.h"

namespace gfx {

// Result codes (graphResult) and their texts (errorText).
inline constexpr int kOk = 0;
inline constexpr int kNotInstalled = -1;
inline constexpr int kNotDetected = -2;
inline constexpr int kDriverFileNotFound = -3;
inline constexpr int kInvalidDriver = -4;
inline constexpr int kNoDriverMemory = -5;
inline constexpr int kNoScanMemory = -6;
inline constexpr int kNoFloodMemory = -7;
inline constexpr int kFontFileNotFound = -8;
inline constexpr int kNoFontMemory = -9;
inline constexpr int kInvalidMode = -10;
inline constexpr int kGraphicsError = -11;
inline constexpr int kIoError = -12;
inline constexpr int kInvalidFontFile = -13;
inline constexpr int kInvalidFontNumber = -14;

// Built-in drivers and fonts, registered from constant data before graphics start.
enum class Driver { EgaVga, Cga };
inline constexpr int kBitmapFont = 0;  // 8x8
inline constexpr int kTriplexFont = 1;
inline constexpr int kSmallFont = 2;
inline constexpr int kSansSerifFont = 3;

// Returns a value >= 0, or a negative result code when the library refuses it.
int registerDriver(Driver driver);
int registerFont(int font);

// Chooses the adapter startGraphics() detects: "vga", "ega" or "cga" (any case); empty means
// the FINNOWCAST_ADAPTER environment variable, and without it detection (VGA). Any other name
// is an adapter without a built-in driver, so startGraphics() fails naming the driver file that
// adapter would need (e.g. "HERCULES.FCD"): kInvalidDriver when a file of that name is in the
// current directory (no driver file can be loaded), else kDriverFileNotFound.
void setAdapterOverride(std::string_view name);
// Back to the state at program start: nothing registered, no override, graphics closed.
void resetLibrary();
// Starts graphics on the detected adapter's best mode and clears the screen; the outcome is
// read with graphResult(). The adapter's driver must be registered (VGA and EGA share one);
// a registered driver is the program's constant data and no file is looked at for it, while an
// unregistered one fails like an adapter without a built-in driver, naming its file.
// Drawing state starts at its defaults: colour maxColor(), copy mode, normal lines, solid fill
// in maxColor(), font 0 at size 1, left and top justification, current position (0, 0).
void startGraphics();
// Drawing calls without an active screen do nothing and leave kNotInstalled pending.
void closeGraphics();
bool graphicsActive();
// The screen while graphics is active, else null.
const Framebuffer* activeFramebuffer();

// The pending result code; reading it resets it to kOk.
int graphResult();
// The text for a result code, e.g. "Device driver file not found (VGA16.FCD)".
std::string errorText(int code);

int maxX();
int maxY();
int maxColor();
void clearDevice();

void setColor(int color);
int color();

inline constexpr int kCopyWrite = 0;
inline constexpr int kXorWrite = 1;
// Lines and rectangles honour the write mode; text, bars and pixels always copy. In
// exclusive-or mode every pixel of one line or rectangle is flipped once, so drawing the same
// figure twice restores the screen. In the two-colour mode any non-zero colour draws colour 1.
void setWriteMode(int mode);

inline constexpr int kNormalWidth = 1;
inline constexpr int kThickWidth = 3;
void setLineThickness(int thickness);

void line(int x1, int y1, int x2, int y2);
void moveTo(int x, int y);
// A line from the current position, which then moves to (x, y).
void lineTo(int x, int y);
// The same, relative to the current position.
void lineRel(int dx, int dy);
void moveRel(int dx, int dy);
int currentX();
int currentY();
void rectangle(int left, int top, int right, int bottom);

inline constexpr int kEmptyFill = 0;  // fills with the background colour 0
inline constexpr int kSolidFill = 1;  // fills with the fill colour
void setFillStyle(int pattern, int color);
// A filled rectangle without outline.
void bar(int left, int top, int right, int bottom);

inline constexpr int kHorizontal = 0;
// Size 0 selects the user scale of setUserCharSize; sizes 1..10 are fixed magnifications. A
// font number outside 0..3 or a size outside 0..10 leaves kInvalidFontNumber pending, a stroked
// font that is not registered kFontFileNotFound; the style then stays as it was. Only the
// horizontal direction is drawn (another leaves kGraphicsError). The bitmap font at size n has
// cells of 8n x 8n pixels (size 0 draws size 1); a stroked font's user scale 1/1 is its size 4.
void setTextStyle(int font, int direction, int size);
void setUserCharSize(int multX, int divX, int multY, int divY);

inline constexpr int kLeftText = 0, kCenterText = 1, kRightText = 2;  // horizontal
inline constexpr int kBottomText = 0, kTopText = 2;                   // vertical (1: centre)
void setTextJustify(int horizontal, int vertical);

// Text in code page 437, in the current colour and text style, justified about (x, y): top
// puts the top of the capitals (of the bitmap cell) at y, bottom their lowest row, centre their
// middle. Descenders of the stroked fonts reach below the measured height.
void outTextXY(int x, int y, std::string_view text);
// Pixels across; and the height of the font's capitals (the bitmap cell), whatever the text.
int textWidth(std::string_view text);
int textHeight(std::string_view text);

void putPixel(int x, int y, int color);
int getPixel(int x, int y);

}  // namespace gfx
