// The command strings and raster headers of every printer model, generated once from the
// printer table and checked in. Each string ends with kStringEnd; models in one row share
// their strings and header.

#include "print/printer_descriptions.h"

namespace print {

namespace {

using CommandStrings = std::array<const uint8_t*, kCommandRoleCount>;

constexpr uint8_t kEmpty[] = {0xFF};

// Models 0.
constexpr uint8_t kModel0LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel0LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel0PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel0Strings = {kEmpty,         kEmpty,           kEmpty,
                                           kEmpty,         kModel0LineStart, kModel0LineEnd,
                                           kModel0PageEnd, kEmpty,           kEmpty};
constexpr RasterHeader kModel0Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 84, 0, 84, 0}};

// Models 1, 14, 16, 21.
constexpr uint8_t kModel1GraphicsStart[] = {0x1B, 'T', '1', '4', 0xFF};
constexpr uint8_t kModel1GraphicsEnd[] = {0x1B, 'T', '1', '8', 0xFF};
constexpr uint8_t kModel1LineStart[] = {0x1B, 'N', 0x1B, 'S', '<', 'C', '4', '>', 0xFF};
constexpr uint8_t kModel1LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel1PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel1Strings = {kEmpty,
                                           kEmpty,
                                           kModel1GraphicsStart,
                                           kModel1GraphicsEnd,
                                           kModel1LineStart,
                                           kModel1LineEnd,
                                           kModel1PageEnd,
                                           kEmpty,
                                           kEmpty};
constexpr RasterHeader kModel1Header{{2, 1, 0, 0x00, 0, 0, 8, 8, 80, 0, 72, 0}};

// Models 2, 3, 6.
constexpr uint8_t kModel2LineStart[] = {0x1B, '*', 'L', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel2LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel2PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel2Strings = {kEmpty,         kEmpty,           kEmpty,
                                           kEmpty,         kModel2LineStart, kModel2LineEnd,
                                           kModel2PageEnd, kEmpty,           kEmpty};
constexpr RasterHeader kModel2Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 120, 0, 120, 0}};

// Models 4, 5.
constexpr uint8_t kModel4LineStart[] = {0x1B, 'L', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel4LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel4PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel4Strings = {kEmpty,         kEmpty,           kEmpty,
                                           kEmpty,         kModel4LineStart, kModel4LineEnd,
                                           kModel4PageEnd, kEmpty,           kEmpty};
constexpr RasterHeader kModel4Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 120, 0, 72, 0}};

// Models 7, 8.
constexpr uint8_t kModel7GraphicsStart[] = {0x1B, 'G', 0xFF};
constexpr uint8_t kModel7GraphicsEnd[] = {0x1B, 'P', 0xFF};
constexpr uint8_t kModel7PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel7Strings = {kEmpty, kEmpty, kModel7GraphicsStart, kModel7GraphicsEnd,
                                           kEmpty, kEmpty, kModel7PageEnd,       kEmpty,
                                           kEmpty};
constexpr RasterHeader kModel7Header{{2, 0, 0, 0x40, 0, 0, 6, 6, 72, 0, 72, 0}};

// Models 9.
constexpr uint8_t kModel9GraphicsStart[] = {0x1B, 'L', 0xFF};
constexpr uint8_t kModel9GraphicsEnd[] = {0x1B, 'M', 0xFF};
constexpr uint8_t kModel9PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel9Strings = {kEmpty, kEmpty, kModel9GraphicsStart, kModel9GraphicsEnd,
                                           kEmpty, kEmpty, kModel9PageEnd,       kEmpty,
                                           kEmpty};
constexpr RasterHeader kModel9Header{{2, 0, 0, 0x40, 0, 0, 6, 6, 72, 0, 72, 0}};

// Models 10.
constexpr uint8_t kModel10LineStart[] = {0x1B, 'n', 0x1B, 'T', '1', '6', 0x0D, 0x0A,
                                         0x1B, 'G', '<',  'C', '4', '>', 0xFF};
constexpr uint8_t kModel10PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel10Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kModel10LineStart, kEmpty, kModel10PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel10Header{{2, 1, 0, 0x00, 0, 0, 8, 8, 72, 0, 72, 0}};

// Models 11, 37, 38, 55, 59, 69, 70, 71, 72, 73, 78, 84, 90, 95, 113.
constexpr uint8_t kModel11JobStart[] = {0x1B, '*', 't', '<', 'R', '>', 'R', 0xFF};
constexpr uint8_t kModel11GraphicsStart[] = {0x1B, '*', 'r', '1', 'A', 0xFF};
constexpr uint8_t kModel11GraphicsEnd[] = {0x1B, '*', 'r', 'B', 0xFF};
constexpr uint8_t kModel11LineStart[] = {0x1B, '*', 'b', '<', 'W', '>', 'W', 0xFF};
constexpr uint8_t kModel11PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel11PositionString[] = {0x1B, '*', 'p', '<', 'X', '>',
                                              'x',  '<', 'Y', '>', 'Y', 0xFF};
constexpr uint8_t kModel11FinalReset[] = {0x1B, 'E', 0xFF};
constexpr CommandStrings kModel11Strings = {
    kModel11JobStart,  kEmpty, kModel11GraphicsStart, kModel11GraphicsEnd,
    kModel11LineStart, kEmpty, kModel11PageEnd,       kModel11PositionString,
    kModel11FinalReset};
constexpr RasterHeader kModel11Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 100, 0, 100, 0}};

// Models 12, 13.
constexpr uint8_t kModel12LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel12LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel12PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel12Strings = {
    kEmpty,          kEmpty,          kEmpty, kEmpty, kModel12LineStart,
    kModel12LineEnd, kModel12PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel12Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 72, 0, 60, 0}};

// Models 15.
constexpr uint8_t kModel15GraphicsStart[] = {0x1B, 'T', '1', '6', 0x1B, '[', 0xFF};
constexpr uint8_t kModel15GraphicsEnd[] = {0x1B, 'T', '1', '8', 0x1B, ']', 0xFF};
constexpr uint8_t kModel15LineStart[] = {0x1B, 'N', 0x1B, 'S', '<', 'C', '4', '>', 0xFF};
constexpr uint8_t kModel15LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel15PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel15Strings = {kEmpty,
                                            kEmpty,
                                            kModel15GraphicsStart,
                                            kModel15GraphicsEnd,
                                            kModel15LineStart,
                                            kModel15LineEnd,
                                            kModel15PageEnd,
                                            kEmpty,
                                            kEmpty};
constexpr RasterHeader kModel15Header{{2, 1, 0, 0x00, 0, 0, 8, 8, 80, 0, 72, 0}};

// Models 17.
constexpr uint8_t kModel17LineStart[] = {0x1B, '%', 0x01, 0x1B, 'G', '<', 'C', '4', '>', 0xFF};
constexpr uint8_t kModel17LineEnd[] = {0x1B, 0x00, 0xFF};
constexpr uint8_t kModel17PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel17Strings = {
    kEmpty,          kEmpty,          kEmpty, kEmpty, kModel17LineStart,
    kModel17LineEnd, kModel17PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel17Header{{2, 1, 0, 0x00, 0, 0, 8, 8, 72, 0, 72, 0}};

// Models 18.
constexpr uint8_t kModel18LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel18PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel18Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kModel18LineStart, kEmpty, kModel18PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel18Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 216, 0}};

// Models 19.
constexpr uint8_t kModel19LineStart[] = {0x1B, '*', 0x00, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel19PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel19Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kModel19LineStart, kEmpty, kModel19PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel19Header{{2, 0, 0, 0x00, 0, 0, 8, 24, 60, 0, 60, 0}};

// Models 20.
constexpr uint8_t kModel20LineStart[] = {0x1B, '>', 0x0D, 0x0A, 0x1B, ';',
                                         '<',  'C', '4',  '>',  0xFF};
constexpr uint8_t kModel20LineEnd[] = {0x1B, '<', '<', 'C', '>', 0xFF};
constexpr CommandStrings kModel20Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kModel20LineStart, kModel20LineEnd, kEmpty, kEmpty, kEmpty};
constexpr RasterHeader kModel20Header{{2, 0, 0, 0x00, 0, 0, 8, 24, 180, 0, 180, 0}};

// Models 22.
constexpr uint8_t kModel22JobStart[] = {0x1B, '@', 0x0D, 0xFF};
constexpr uint8_t kModel22JobEnd[] = {0x1B, '@', 0x0D, 0xFF};
constexpr uint8_t kModel22GraphicsStart[] = {0x1B, '3', 0x18, 0xFF};
constexpr uint8_t kModel22GraphicsEnd[] = {0x1B, '3', '$', 0xFF};
constexpr uint8_t kModel22LineStart[] = {0x1B, '*', 0x27, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel22LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel22PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel22PositionString[] = {'1', '2',  ':',  0x1B, ':', 0x1B, 'X', '<', 'X',
                                              'C', '>',  0x00, '|',  '|', '1',  '5', ':', 0x1B,
                                              'A', 0x04, '<',  'Y',  'F', '>',  0xFF};
constexpr CommandStrings kModel22Strings = {
    kModel22JobStart,    kModel22JobEnd,         kModel22GraphicsStart,
    kModel22GraphicsEnd, kModel22LineStart,      kModel22LineEnd,
    kModel22PageEnd,     kModel22PositionString, kEmpty};
constexpr RasterHeader kModel22Header{{2, 0, 0, 0x00, 0, 0, 8, 24, 180, 0, 180, 0}};

// Models 23.
constexpr uint8_t kModel23PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel23FinalReset[] = {0x1B, 'c', 0xFF};
constexpr CommandStrings kModel23Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kModel23PageEnd, kEmpty, kModel23FinalReset};
constexpr RasterHeader kModel23Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 100, 0, 100, 0}};

// Models 24.
constexpr uint8_t kModel24LineStart[] = {0x1B, '[', '<', 'W', '>', ';', '<', 'W',
                                         '>',  ';', '<', 'R', '>', '.', 'r', 0xFF};
constexpr uint8_t kModel24PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel24PositionString[] = {0x1B, '[', '<', 'X', '>', '`', 0x1B,
                                              '[',  '<', 'Y', '>', 'd', 0xFF};
constexpr uint8_t kModel24FinalReset[] = {0x1B, 'c', 0xFF};
constexpr CommandStrings kModel24Strings = {kEmpty,
                                            kEmpty,
                                            kEmpty,
                                            kEmpty,
                                            kModel24LineStart,
                                            kEmpty,
                                            kModel24PageEnd,
                                            kModel24PositionString,
                                            kModel24FinalReset};
constexpr RasterHeader kModel24Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 100, 0, 100, 0}};

// Models 25, 74.
constexpr uint8_t kModel25GraphicsStart[] = {0x1B, '3', 0x18, 0xFF};
constexpr uint8_t kModel25GraphicsEnd[] = {0x1B, '3', '$', 0xFF};
constexpr uint8_t kModel25LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel25LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr CommandStrings kModel25Strings = {kEmpty,
                                            kEmpty,
                                            kModel25GraphicsStart,
                                            kModel25GraphicsEnd,
                                            kModel25LineStart,
                                            kModel25LineEnd,
                                            kEmpty,
                                            kEmpty,
                                            kEmpty};
constexpr RasterHeader kModel25Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 26.
constexpr uint8_t kModel26LineStart[] = {0x1B, '%', '0', 0xFF};
constexpr uint8_t kModel26LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel26PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel26Strings = {
    kEmpty,          kEmpty,          kEmpty, kEmpty, kModel26LineStart,
    kModel26LineEnd, kModel26PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel26Header{{2, 1, 0, 0x00, 32, 0, 6, 6, 72, 0, 72, 0}};

// Models 27.
constexpr uint8_t kModel27JobStart[] = {0x1B, '~', '5', 0x01, 0xFF};
constexpr uint8_t kModel27LineStart[] = {0x1B, '*', 0x05, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel27PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel27Strings = {
    kModel27JobStart, kEmpty,          kEmpty, kEmpty, kModel27LineStart,
    kEmpty,           kModel27PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel27Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 72, 0, 72, 0}};

// Models 28, 29.
constexpr uint8_t kModel28LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel28LineEnd[] = {0x0A, 0x0D, 0xFF};
constexpr uint8_t kModel28PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel28FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel28Strings = {kEmpty,
                                            kEmpty,
                                            kEmpty,
                                            kEmpty,
                                            kModel28LineStart,
                                            kModel28LineEnd,
                                            kModel28PageEnd,
                                            kEmpty,
                                            kModel28FinalReset};
constexpr RasterHeader kModel28Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 72, 0, 60, 0}};

// Models 30.
constexpr uint8_t kModel30JobStart[] = {0x1B, 0x0D, 'P', 0x1B, 0x0B, 0x09, 0x1B, 0x09, 0x0C, 0xFF};
constexpr uint8_t kModel30JobEnd[] = {0x1B, 0x0D, 'P', 0xFF};
constexpr uint8_t kModel30GraphicsStart[] = {0x1B, 0x1E, 0x07, 0xFF};
constexpr uint8_t kModel30GraphicsEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel30LineStart[] = {0x1B, ';', '<', 'C', '4', '>', 0xFF};
constexpr uint8_t kModel30LineEnd[] = {0x0D, 0x0A, 0x1B, 0x09, 0x0C, 0xFF};
constexpr uint8_t kModel30PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel30Strings = {kModel30JobStart,
                                            kModel30JobEnd,
                                            kModel30GraphicsStart,
                                            kModel30GraphicsEnd,
                                            kModel30LineStart,
                                            kModel30LineEnd,
                                            kModel30PageEnd,
                                            kEmpty,
                                            kEmpty};
constexpr RasterHeader kModel30Header{{2, 0, 0, 0x00, 0, 0, 6, 24, 180, 0, 180, 0}};

// Models 31.
constexpr uint8_t kModel31JobStart[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel31GraphicsStart[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel31LineStart[] = {0x1B, 'Y', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel31LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel31PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel31FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel31Strings = {
    kModel31JobStart, kEmpty, kModel31GraphicsStart, kEmpty, kModel31LineStart, kModel31LineEnd,
    kModel31PageEnd,  kEmpty, kModel31FinalReset};
constexpr RasterHeader kModel31Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 120, 0, 144, 0}};

// Models 32.
constexpr uint8_t kModel32LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel32PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel32PositionString[] = {'@', 'M', 'A', 0x20, '<', 'X', '>', ';', '@',
                                              'V', 'M', 'A', 0x20, '<', 'Y', '>', ';', 0xFF};
constexpr uint8_t kModel32FinalReset[] = {'@', 'R', 'E', 'S', 'E', 'T', ';', 0xFF};
constexpr CommandStrings kModel32Strings = {kEmpty,
                                            kEmpty,
                                            kEmpty,
                                            kEmpty,
                                            kModel32LineStart,
                                            kEmpty,
                                            kModel32PageEnd,
                                            kModel32PositionString,
                                            kModel32FinalReset};
constexpr RasterHeader kModel32Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 75, 0, 75, 0}};

// Models 33, 34, 35.
// The line end "-" is the sixel new line: without it every band would be printed over the
// same six-dot strip.
constexpr uint8_t kModel33GraphicsStart[] = {0x1B, 'P', '1', 'q', 0xFF};
constexpr uint8_t kModel33GraphicsEnd[] = {0x1B, 0x5C, '-', 0xFF};
constexpr uint8_t kModel33LineEnd[] = {'-', 0xFF};
constexpr CommandStrings kModel33Strings = {
    kEmpty, kEmpty, kModel33GraphicsStart, kModel33GraphicsEnd, kEmpty, kModel33LineEnd, kEmpty,
    kEmpty, kEmpty};
constexpr RasterHeader kModel33Header{{2, 1, 0, 0x00, 63, 0, 6, 6, 144, 0, 72, 0}};

// Models 36.
constexpr uint8_t kModel36GraphicsStart[] = {0x1B, '3', 0x0E, 0xFF};
constexpr uint8_t kModel36GraphicsEnd[] = {0x1B, '2', 0xFF};
constexpr uint8_t kModel36LineStart[] = {0x1B, 'L', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel36LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr CommandStrings kModel36Strings = {kEmpty,
                                            kEmpty,
                                            kModel36GraphicsStart,
                                            kModel36GraphicsEnd,
                                            kModel36LineStart,
                                            kModel36LineEnd,
                                            kEmpty,
                                            kEmpty,
                                            kEmpty};
constexpr RasterHeader kModel36Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 72, 0, 72, 0}};

// Models 39.
constexpr uint8_t kModel39JobStart[] = {0x1B, '6', 0xFF};
constexpr uint8_t kModel39LineStart[] = {0x1B, '*', 0x00, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel39PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel39FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel39Strings = {kModel39JobStart,  kEmpty, kEmpty,          kEmpty,
                                            kModel39LineStart, kEmpty, kModel39PageEnd, kEmpty,
                                            kModel39FinalReset};
constexpr RasterHeader kModel39Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 80, 0, 96, 0}};

// Models 40.
constexpr uint8_t kModel40JobStart[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel40LineStart[] = {0x1B, '*', 0x00, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel40PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel40FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel40Strings = {kModel40JobStart,  kEmpty, kEmpty,          kEmpty,
                                            kModel40LineStart, kEmpty, kModel40PageEnd, kEmpty,
                                            kModel40FinalReset};
constexpr RasterHeader kModel40Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 41, 42, 43, 93, 94, 108.
constexpr uint8_t kModel41JobStart[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel41LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel41PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel41FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel41Strings = {kModel41JobStart,  kEmpty, kEmpty,          kEmpty,
                                            kModel41LineStart, kEmpty, kModel41PageEnd, kEmpty,
                                            kModel41FinalReset};
constexpr RasterHeader kModel41Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 44.
constexpr uint8_t kModel44JobStart[] = {0x1B, '@', 0x0D, 0xFF};
constexpr uint8_t kModel44JobEnd[] = {0x1B, '@', 0x0D, 0xFF};
constexpr uint8_t kModel44GraphicsStart[] = {0x1B, '3', 0x18, 0xFF};
constexpr uint8_t kModel44GraphicsEnd[] = {0x1B, '3', '$', 0xFF};
constexpr uint8_t kModel44LineStart[] = {0x1B, '*', 0x27, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel44LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel44PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel44PositionString[] = {'1',  '5', ':',  0x1B, 'g', 0x1B, 'l', '<',
                                              'X',  'C', '>',  '|',  '|', '1',  '5', ':',
                                              0x1B, 'A', 0x04, '<',  'Y', 'F',  '>', 0xFF};
constexpr CommandStrings kModel44Strings = {
    kModel44JobStart,    kModel44JobEnd,         kModel44GraphicsStart,
    kModel44GraphicsEnd, kModel44LineStart,      kModel44LineEnd,
    kModel44PageEnd,     kModel44PositionString, kEmpty};
constexpr RasterHeader kModel44Header{{8, 0, 0, 0x00, 0, 0, 8, 24, 180, 0, 180, 0}};

// Models 45.
constexpr uint8_t kModel45JobStart[] = {0x1B, '@', 0x0D, 0xFF};
constexpr uint8_t kModel45JobEnd[] = {0x1B, '@', 0x0D, 0xFF};
constexpr uint8_t kModel45GraphicsStart[] = {0x1B, '3', 0x18, 0xFF};
constexpr uint8_t kModel45GraphicsEnd[] = {0x1B, '3', '$', 0xFF};
constexpr uint8_t kModel45LineStart[] = {0x1B, '*', 0x27, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel45LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel45PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel45PositionString[] = {'1',  '5', ':',  0x1B, 'g', 0x1B, 'l', '<',
                                              'X',  'C', '>',  '|',  '|', '1',  '5', ':',
                                              0x1B, 'A', 0x04, '<',  'Y', 'F',  '>', 0xFF};
constexpr CommandStrings kModel45Strings = {
    kModel45JobStart,    kModel45JobEnd,         kModel45GraphicsStart,
    kModel45GraphicsEnd, kModel45LineStart,      kModel45LineEnd,
    kModel45PageEnd,     kModel45PositionString, kEmpty};
constexpr RasterHeader kModel45Header{{2, 0, 0, 0x00, 0, 0, 8, 24, 180, 0, 180, 0}};

// Models 46, 103, 104, 105, 109.
constexpr uint8_t kModel46GraphicsStart[] = {0x1B, 'A', 0x08, 0xFF};
constexpr uint8_t kModel46GraphicsEnd[] = {0x1B, '2', 0xFF};
constexpr uint8_t kModel46LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel46LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel46PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel46FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel46Strings = {kEmpty,
                                            kEmpty,
                                            kModel46GraphicsStart,
                                            kModel46GraphicsEnd,
                                            kModel46LineStart,
                                            kModel46LineEnd,
                                            kModel46PageEnd,
                                            kEmpty,
                                            kModel46FinalReset};
constexpr RasterHeader kModel46Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 47.
constexpr uint8_t kModel47JobStart[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel47GraphicsStart[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel47LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel47LineEnd[] = {0x0D, 0xFF};
constexpr uint8_t kModel47PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel47FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel47Strings = {
    kModel47JobStart, kEmpty, kModel47GraphicsStart, kEmpty, kModel47LineStart, kModel47LineEnd,
    kModel47PageEnd,  kEmpty, kModel47FinalReset};
constexpr RasterHeader kModel47Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 48.
constexpr uint8_t kModel48JobStart[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel48GraphicsStart[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel48LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel48PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel48FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel48Strings = {
    kModel48JobStart, kEmpty, kModel48GraphicsStart, kEmpty, kModel48LineStart, kEmpty,
    kModel48PageEnd,  kEmpty, kModel48FinalReset};
constexpr RasterHeader kModel48Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 49, 50, 51.
constexpr uint8_t kModel49LineStart[] = {0x1B, '*', '&', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel49PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel49Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kModel49LineStart, kEmpty, kModel49PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel49Header{{2, 0, 0, 0x00, 0, 0, 8, 24, 90, 0, 180, 0}};

// Models 52.
constexpr uint8_t kModel52JobStart[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel52GraphicsStart[] = {0x1B, 'A', 0x08, 0xFF};
constexpr uint8_t kModel52GraphicsEnd[] = {0x1B, '2', 0xFF};
constexpr uint8_t kModel52LineStart[] = {0x1B, 'L', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel52LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel52PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel52PositionString[] = {'1', '6', '0', ':', 0x1B, '$',  '<', 'X',  '>',
                                              '|', '|', '1', '2', ':',  0x1B, 'A', 0x06, 0xFF};
constexpr uint8_t kModel52FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel52Strings = {
    kModel52JobStart,  kEmpty,          kModel52GraphicsStart, kModel52GraphicsEnd,
    kModel52LineStart, kModel52LineEnd, kModel52PageEnd,       kModel52PositionString,
    kModel52FinalReset};
constexpr RasterHeader kModel52Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 120, 0, 72, 0}};

// Models 53, 54.
constexpr uint8_t kModel53GraphicsStart[] = {0x1B, '[', '1', 'q', 0xFF};
constexpr uint8_t kModel53GraphicsEnd[] = {0x1B, '[', '0', 'q', 0xFF};
constexpr uint8_t kModel53LineStart[] = {0x1B, 'P', 0xFF};
constexpr uint8_t kModel53LineEnd[] = {0x0A, 0x1B, 0x5C, 0xFF};
constexpr CommandStrings kModel53Strings = {kEmpty,
                                            kEmpty,
                                            kModel53GraphicsStart,
                                            kModel53GraphicsEnd,
                                            kModel53LineStart,
                                            kModel53LineEnd,
                                            kEmpty,
                                            kEmpty,
                                            kEmpty};
constexpr RasterHeader kModel53Header{{2, 1, 0, 0x40, 0, 0, 6, 6, 72, 0, 72, 0}};

// Models 56.
constexpr uint8_t kModel56JobStart[] = {0x1B, '*', 't', '<', 'R', '>', 'R', 0xFF};
constexpr uint8_t kModel56GraphicsStart[] = {0x1B, '*', 'r', '1', 'A', 0xFF};
constexpr uint8_t kModel56GraphicsEnd[] = {0x1B, '*', 'r', 'B', 0xFF};
constexpr uint8_t kModel56LineStart[] = {0x1B, '*', 'b', '<', 'W', '>', 'W', 0xFF};
constexpr uint8_t kModel56PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel56PositionString[] = {'3', '0', '0', ':', 0x1B, '*', 'p', '<', 'X',
                                              '>', 'x', '|', '|', '3',  '0', '0', ':', 0x1B,
                                              '*', 'p', '<', 'Y', '>',  'Y', 0xFF};
constexpr uint8_t kModel56FinalReset[] = {0x1B, 'E', 0xFF};
constexpr CommandStrings kModel56Strings = {
    kModel56JobStart,  kEmpty, kModel56GraphicsStart, kModel56GraphicsEnd,
    kModel56LineStart, kEmpty, kModel56PageEnd,       kModel56PositionString,
    kModel56FinalReset};
constexpr RasterHeader kModel56Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 150, 0, 150, 0}};

// Models 57.
constexpr uint8_t kModel57JobStart[] = {0x1B, '*', 't', '<', 'R', '>', 'R', 0x1B, '*', 'r',
                                        '<',  'U', '1', '>', 'U', '<', 'T', '>',  0xFF};
constexpr uint8_t kModel57GraphicsStart[] = {0x1B, '*', 'r', '1', 'A', 0xFF};
constexpr uint8_t kModel57GraphicsEnd[] = {0x1B, '*', 'r', 'B', 0xFF};
constexpr uint8_t kModel57LineStart[] = {0x1B, '*', 'b', '<', 'W', '>', '<', 'S', '>', 0xFF};
constexpr uint8_t kModel57PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel57PositionString[] = {'7', '2', '0', ':', 0x1B, '&', 'a', '<',
                                              'X', '>', 'h', '|', '|',  '7', '2', '0',
                                              ':', '<', 'Y', '>', 'V',  0xFF};
constexpr uint8_t kModel57FinalReset[] = {0x1B, 'E', 0xFF};
constexpr CommandStrings kModel57Strings = {
    kModel57JobStart,  kEmpty, kModel57GraphicsStart, kModel57GraphicsEnd,
    kModel57LineStart, kEmpty, kModel57PageEnd,       kModel57PositionString,
    kModel57FinalReset};
constexpr RasterHeader kModel57Header{{16, 0, 0, 0x00, 0, 0, 8, 1, 180, 0, 180, 0}};

// Models 58.
constexpr uint8_t kModel58JobStart[] = {0x1B, '*', 't', '<', 'R', '>', 'R', 0x1B, '*', 'v',
                                        '1',  '8', 'W', '<', 'Z', '>', '<', 'T',  '>', 0xFF};
constexpr uint8_t kModel58GraphicsStart[] = {0x1B, '*', 'r', '1', 'A', 0xFF};
constexpr uint8_t kModel58GraphicsEnd[] = {0x1B, '*', 'r', 'B', 0xFF};
constexpr uint8_t kModel58LineStart[] = {0x1B, '*', 'b', '<', 'W', '>', '<', 'S', '>', 0xFF};
constexpr uint8_t kModel58PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel58PositionString[] = {'7', '2', '0', ':', 0x1B, '&', 'a', '<',
                                              'X', '>', 'h', '|', '|',  '7', '2', '0',
                                              ':', '<', 'Y', '>', 'V',  0xFF};
constexpr uint8_t kModel58FinalReset[] = {0x1B, 'E', 0xFF};
constexpr CommandStrings kModel58Strings = {
    kModel58JobStart,  kEmpty, kModel58GraphicsStart, kModel58GraphicsEnd,
    kModel58LineStart, kEmpty, kModel58PageEnd,       kModel58PositionString,
    kModel58FinalReset};
constexpr RasterHeader kModel58Header{{16, 0, 0, 0x00, 0, 0, 8, 1, 180, 0, 180, 0}};

// Models 60.
constexpr uint8_t kModel60JobStart[] = {0x1B, '*', 'r', '6', '4', '0', 'S', 0xFF};
constexpr uint8_t kModel60GraphicsStart[] = {0x1B, '*', 'r', 'A', 0xFF};
constexpr uint8_t kModel60GraphicsEnd[] = {0x1B, '*', 'r', 'B', 0xFF};
constexpr uint8_t kModel60LineStart[] = {0x1B, '*', 'b', '<', 'W', '>', 'W', 0xFF};
constexpr uint8_t kModel60PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel60FinalReset[] = {0x1B, 'E', 0xFF};
constexpr CommandStrings kModel60Strings = {
    kModel60JobStart, kEmpty, kModel60GraphicsStart, kModel60GraphicsEnd, kModel60LineStart, kEmpty,
    kModel60PageEnd,  kEmpty, kModel60FinalReset};
constexpr RasterHeader kModel60Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 100, 0, 100, 0}};

// Models 61.
constexpr uint8_t kModel61GraphicsStart[] = {0x1B, 'A', 0x08, 0xFF};
constexpr uint8_t kModel61GraphicsEnd[] = {0x1B, '2', 0xFF};
constexpr uint8_t kModel61LineStart[] = {0x1B, 'L', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel61LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel61PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel61Strings = {kEmpty,
                                            kEmpty,
                                            kModel61GraphicsStart,
                                            kModel61GraphicsEnd,
                                            kModel61LineStart,
                                            kModel61LineEnd,
                                            kModel61PageEnd,
                                            kEmpty,
                                            kEmpty};
constexpr RasterHeader kModel61Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 120, 0, 72, 0}};

// Models 62.
constexpr uint8_t kModel62GraphicsStart[] = {0x1B, '3', 0x18, 0xFF};
constexpr uint8_t kModel62GraphicsEnd[] = {0x1B, '3', '$', 0xFF};
constexpr uint8_t kModel62LineStart[] = {0x1B, '*', 0x27, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel62LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel62PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel62PositionString[] = {'1', '0', ':', '<',  'X', 'C',  '>', '|',
                                              '|', '8', ':', 0x1B, 'A', 0x08, 0xFF};
constexpr CommandStrings kModel62Strings = {kEmpty,
                                            kEmpty,
                                            kModel62GraphicsStart,
                                            kModel62GraphicsEnd,
                                            kModel62LineStart,
                                            kModel62LineEnd,
                                            kModel62PageEnd,
                                            kModel62PositionString,
                                            kEmpty};
constexpr RasterHeader kModel62Header{{2, 0, 0, 0x00, 0, 0, 8, 24, 180, 0, 180, 0}};

// Models 63.
constexpr uint8_t kModel63JobStart[] = {0x1B, '6', 0x1B, '8', 0xFF};
constexpr uint8_t kModel63LineStart[] = {0x1B, 'n', 0x02, 0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel63PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel63Strings = {
    kModel63JobStart, kEmpty,          kEmpty, kEmpty, kModel63LineStart,
    kEmpty,           kModel63PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel63Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 60, 0}};

// Models 64, 65, 66, 67.
constexpr uint8_t kModel64LineStart[] = {0x03, 0xFF};
constexpr uint8_t kModel64LineEnd[] = {0x03, 0x0E, 0x03, 0x02, 0xFF};
constexpr uint8_t kModel64PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel64FinalReset[] = {0x02, 0xFF};
constexpr CommandStrings kModel64Strings = {kEmpty,
                                            kEmpty,
                                            kEmpty,
                                            kEmpty,
                                            kModel64LineStart,
                                            kModel64LineEnd,
                                            kModel64PageEnd,
                                            kEmpty,
                                            kModel64FinalReset};
constexpr RasterHeader kModel64Header{{2, 1, 0, 0x00, 0, 3, 7, 7, 84, 0, 84, 0}};

// Models 68.
constexpr uint8_t kModel68JobStart[] = {0x1B, '/', 0x1B, 'Q', 0xFF};
constexpr uint8_t kModel68JobEnd[] = {0x0E, 0x0D, 'P', 0xFF};
constexpr uint8_t kModel68LineStart[] = {0x1B, '*', '0', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel68PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel68Strings = {
    kModel68JobStart, kModel68JobEnd,  kEmpty, kEmpty, kModel68LineStart,
    kEmpty,           kModel68PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel68Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 60, 0}};

// Models 75, 96.
constexpr uint8_t kModel75LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel75PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel75Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kModel75LineStart, kEmpty, kModel75PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel75Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 76, 77.
constexpr uint8_t kModel76JobStart[] = {0x1C, '@', 0x1C, 'I', 0x01, 0xFF};
constexpr uint8_t kModel76JobEnd[] = {0x1C, '@', 0xFF};
constexpr uint8_t kModel76GraphicsStart[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel76LineStart[] = {0x1B, '*', 0x00, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel76LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel76PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel76FinalReset[] = {0x1C, '@', 0xFF};
constexpr CommandStrings kModel76Strings = {
    kModel76JobStart,  kModel76JobEnd,  kModel76GraphicsStart, kEmpty,
    kModel76LineStart, kModel76LineEnd, kModel76PageEnd,       kEmpty,
    kModel76FinalReset};
constexpr RasterHeader kModel76Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 60, 0}};

// Models 79, 80.
constexpr uint8_t kModel79JobStart[] = {0x1B, '6', 0xFF};
constexpr uint8_t kModel79JobEnd[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel79LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel79PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel79FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel79Strings = {
    kModel79JobStart, kModel79JobEnd,    kEmpty, kEmpty, kModel79LineStart, kEmpty, kModel79PageEnd,
    kEmpty,           kModel79FinalReset};
constexpr RasterHeader kModel79Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 81.
constexpr uint8_t kModel81GraphicsStart[] = {0x1B, 'A', 0x03, 0xFF};
constexpr uint8_t kModel81LineStart[] = {0x03, 0xFF};
constexpr uint8_t kModel81LineEnd[] = {0x03, 0x0E, 0x03, 0x02, 0xFF};
constexpr uint8_t kModel81PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel81Strings = {kEmpty,
                                            kEmpty,
                                            kModel81GraphicsStart,
                                            kEmpty,
                                            kModel81LineStart,
                                            kModel81LineEnd,
                                            kModel81PageEnd,
                                            kEmpty,
                                            kEmpty};
constexpr RasterHeader kModel81Header{{2, 1, 0, 0x00, 0, 3, 7, 7, 60, 0, 144, 0}};

// Models 82.
constexpr uint8_t kModel82JobStart[] = {0x1B, '6', 0x18, 0xFF};
constexpr uint8_t kModel82JobEnd[] = {0x18, 0xFF};
constexpr uint8_t kModel82GraphicsStart[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel82LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel82LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel82PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel82FinalReset[] = {0x18, 0xFF};
constexpr CommandStrings kModel82Strings = {
    kModel82JobStart,  kModel82JobEnd,  kModel82GraphicsStart, kEmpty,
    kModel82LineStart, kModel82LineEnd, kModel82PageEnd,       kEmpty,
    kModel82FinalReset};
constexpr RasterHeader kModel82Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 144, 0}};

// Models 83.
constexpr uint8_t kModel83LineStart[] = {0x1B, '*', 0x00, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel83PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel83Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kModel83LineStart, kEmpty, kModel83PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel83Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 60, 0}};

// Models 85.
constexpr uint8_t kModel85GraphicsStart[] = {0x1C, '<', 'W', 'B', '>', 0xFF};
constexpr uint8_t kModel85LineStart[] = {0x03, 0xFF};
constexpr uint8_t kModel85LineEnd[] = {0x03, 0x0E, 0x03, 0x02, 0xFF};
constexpr uint8_t kModel85PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel85Strings = {kEmpty,
                                            kEmpty,
                                            kModel85GraphicsStart,
                                            kEmpty,
                                            kModel85LineStart,
                                            kModel85LineEnd,
                                            kModel85PageEnd,
                                            kEmpty,
                                            kEmpty};
constexpr RasterHeader kModel85Header{{2, 1, 0, 0x00, 0, 3, 7, 7, 72, 0, 72, 0}};

// Models 86, 89.
constexpr uint8_t kModel86LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel86PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel86Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kModel86LineStart, kEmpty, kModel86PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel86Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 144, 0}};

// Models 87, 88.
constexpr uint8_t kModel87LineStart[] = {0x1C, 0x03, 0xFF};
constexpr uint8_t kModel87LineEnd[] = {0x03, 0x0E, 0x03, 0x02, 0xFF};
constexpr uint8_t kModel87PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel87Strings = {
    kEmpty,          kEmpty,          kEmpty, kEmpty, kModel87LineStart,
    kModel87LineEnd, kModel87PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel87Header{{2, 1, 0, 0x00, 0, 3, 7, 7, 72, 0, 72, 0}};

// Models 91.
constexpr uint8_t kModel91JobStart[] = {0x1B, '@', 0x0D, 0xFF};
constexpr uint8_t kModel91GraphicsStart[] = {0x1B, 'A', 0x08, 0xFF};
constexpr uint8_t kModel91GraphicsEnd[] = {0x1B, '2', 0xFF};
constexpr uint8_t kModel91LineStart[] = {0x1B, 'L', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel91LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel91PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel91PositionString[] = {'1',  '5', ':',  0x1B, 'g', 0x1B, 'l', '<',
                                              'X',  'C', '>',  '|',  '|', '1',  '2', ':',
                                              0x1B, 'A', 0x06, '<',  'Y', 'F',  '>', 0xFF};
constexpr uint8_t kModel91FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel91Strings = {
    kModel91JobStart,  kEmpty,          kModel91GraphicsStart, kModel91GraphicsEnd,
    kModel91LineStart, kModel91LineEnd, kModel91PageEnd,       kModel91PositionString,
    kModel91FinalReset};
constexpr RasterHeader kModel91Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 120, 0, 72, 0}};

// Models 92.
constexpr uint8_t kModel92LineStart[] = {0x1B, '*', 0x00, '<', 'C', 'L', '>', 0xFF};
constexpr CommandStrings kModel92Strings = {kEmpty, kEmpty, kEmpty, kEmpty, kModel92LineStart,
                                            kEmpty, kEmpty, kEmpty, kEmpty};
constexpr RasterHeader kModel92Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 60, 0}};

// Models 97.
constexpr uint8_t kModel97JobStart[] = {0x1B, '[', '5', ';', '1', 'r', 0x1B,
                                        '*',  't', '<', 'R', '>', 'R', 0xFF};
constexpr uint8_t kModel97JobEnd[] = {0x1B, '[', '1', ';', '1', 'r', 0xFF};
constexpr uint8_t kModel97GraphicsStart[] = {0x1B, '*', 'r', '1', 'A', 0xFF};
constexpr uint8_t kModel97GraphicsEnd[] = {0x1B, '*', 'r', 'B', 0xFF};
constexpr uint8_t kModel97LineStart[] = {0x1B, '*', 'b', '<', 'W', '>', 'W', 0xFF};
constexpr uint8_t kModel97PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel97PositionString[] = {0x1B, '*', 'p', '<', 'X', '>',
                                              'x',  '<', 'Y', '>', 'Y', 0xFF};
constexpr uint8_t kModel97FinalReset[] = {0x1B, 'E', 0xFF};
constexpr CommandStrings kModel97Strings = {
    kModel97JobStart,    kModel97JobEnd,         kModel97GraphicsStart,
    kModel97GraphicsEnd, kModel97LineStart,      kEmpty,
    kModel97PageEnd,     kModel97PositionString, kModel97FinalReset};
constexpr RasterHeader kModel97Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 100, 0, 100, 0}};

// Models 98.
constexpr uint8_t kModel98JobStart[] = {0x1B, '*', 'S', '2', '2', '*', 0xFF};
constexpr uint8_t kModel98GraphicsStart[] = {0x1B, '*', 'r', '1', '*', 0xFF};
constexpr uint8_t kModel98GraphicsEnd[] = {0x1B, '*', 'E', 0xFF};
constexpr uint8_t kModel98LineStart[] = {0x1B, '*', 'b', '<', 'W', '>', '*', 0xFF};
constexpr uint8_t kModel98PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel98PositionString[] = {0x1B, '*', 'H', '<', 'X', '>', '*', 0x1B,
                                              '*',  'V', '<', 'Y', '>', '*', 0xFF};
constexpr CommandStrings kModel98Strings = {kModel98JobStart,
                                            kEmpty,
                                            kModel98GraphicsStart,
                                            kModel98GraphicsEnd,
                                            kModel98LineStart,
                                            kEmpty,
                                            kModel98PageEnd,
                                            kModel98PositionString,
                                            kEmpty};
constexpr RasterHeader kModel98Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 75, 0, 75, 0}};

// Models 99.
constexpr uint8_t kModel99JobStart[] = {0x1B, 0x12, 'Q', '3', 0x20, 0xFF};
constexpr uint8_t kModel99JobEnd[] = {0x1B, 0x1F, 0x0D, 0x1B, 0x1E, 0x09, 0xFF};
constexpr uint8_t kModel99GraphicsStart[] = {0x1B, 0x12, 0x20, '-', '1', '4',  0x20, 0x1B,
                                             0x12, 0x0A, '-',  '5', '7', 0x20, 0xFF};
constexpr uint8_t kModel99GraphicsEnd[] = {0x1B, 0x12, 0x20, '+', '1', '4',  0x20, 0x1B,
                                           0x12, 0x0A, '+',  '5', '7', 0x20, 0xFF};
constexpr uint8_t kModel99LineStart[] = {0x1B, 0x12, 0x0A, '+', '3', 0x20, 0x1B, 0x12,
                                         'G',  '3',  ',',  '<', 'C', '>',  ',',  '1',
                                         ',',  '3',  ',',  '1', ',', ',',  '@',  0xFF};
constexpr uint8_t kModel99PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel99PositionString[] = {0x1B, 0x12, 'H', '<', 'X', '>',  0x20, 0x1B,
                                              0x12, 'V',  '<', 'Y', '>', 0x20, 0xFF};
constexpr CommandStrings kModel99Strings = {
    kModel99JobStart,    kModel99JobEnd,         kModel99GraphicsStart,
    kModel99GraphicsEnd, kModel99LineStart,      kEmpty,
    kModel99PageEnd,     kModel99PositionString, kEmpty};
constexpr RasterHeader kModel99Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 100, 0, 100, 0}};

// Models 100.
constexpr uint8_t kModel100JobStart[] = {0x1B, 0x12, 'Q', '3', 0x20, 0xFF};
constexpr uint8_t kModel100JobEnd[] = {0x1B, 0x1F, 0x0D, 0x1B, 0x1E, 0x09, 0xFF};
constexpr uint8_t kModel100GraphicsStart[] = {0x1B, 0x12, 0x20, '-', '1', '4',  0x20, 0x1B,
                                              0x12, 0x0A, '-',  '5', '7', 0x20, 0xFF};
constexpr uint8_t kModel100GraphicsEnd[] = {0x1B, 0x12, 0x20, '+', '1', '4',  0x20, 0x1B,
                                            0x12, 0x0A, '+',  '5', '7', 0x20, 0xFF};
constexpr uint8_t kModel100LineStart[] = {0x1B, 0x12, 0x0A, '+', '1', 0x20, 0x1B, 0x12,
                                          'G',  '3',  ',',  '<', 'C', '>',  ',',  '1',
                                          ',',  '1',  ',',  '1', ',', ',',  '@',  0xFF};
constexpr uint8_t kModel100PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel100PositionString[] = {0x1B, 0x12, 'H', '<', 'X', '>',  0x20, 0x1B,
                                               0x12, 'V',  '<', 'Y', '>', 0x20, 0xFF};
constexpr CommandStrings kModel100Strings = {
    kModel100JobStart,    kModel100JobEnd,         kModel100GraphicsStart,
    kModel100GraphicsEnd, kModel100LineStart,      kEmpty,
    kModel100PageEnd,     kModel100PositionString, kEmpty};
constexpr RasterHeader kModel100Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 44, 1, 44, 1}};

// Models 101.
constexpr uint8_t kModel101LineStart[] = {0x08, 0xFF};
constexpr uint8_t kModel101LineEnd[] = {0x0F, 0x0A, 0x0D, 0xFF};
constexpr uint8_t kModel101PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel101Strings = {
    kEmpty,           kEmpty,           kEmpty, kEmpty, kModel101LineStart,
    kModel101LineEnd, kModel101PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel101Header{{2, 1, 0, 0x00, 128, 0, 7, 7, 60, 0, 60, 0}};

// Models 102.
constexpr uint8_t kModel102JobStart[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel102LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel102LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr CommandStrings kModel102Strings = {
    kModel102JobStart, kEmpty, kEmpty, kEmpty, kModel102LineStart,
    kModel102LineEnd,  kEmpty, kEmpty, kEmpty};
constexpr RasterHeader kModel102Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 60, 0}};

// Models 106.
constexpr uint8_t kModel106JobStart[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel106GraphicsStart[] = {0x1B, 'x', 0x01, 0xFF};
constexpr uint8_t kModel106GraphicsEnd[] = {0x1B, 'x', 0x00, 0xFF};
constexpr uint8_t kModel106LineStart[] = {0x1B, '*', 0x20, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel106PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel106FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel106Strings = {
    kModel106JobStart,  kEmpty, kModel106GraphicsStart, kModel106GraphicsEnd,
    kModel106LineStart, kEmpty, kModel106PageEnd,       kEmpty,
    kModel106FinalReset};
constexpr RasterHeader kModel106Header{{2, 0, 0, 0x00, 0, 0, 8, 24, 60, 0, 180, 0}};

// Models 107.
constexpr uint8_t kModel107JobStart[] = {0x1B, '@', 0xFF};
constexpr uint8_t kModel107LineStart[] = {0x1B, '*', 0x20, '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel107PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel107FinalReset[] = {0x1B, '@', 0xFF};
constexpr CommandStrings kModel107Strings = {kModel107JobStart,  kEmpty, kEmpty,           kEmpty,
                                             kModel107LineStart, kEmpty, kModel107PageEnd, kEmpty,
                                             kModel107FinalReset};
constexpr RasterHeader kModel107Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 110.
constexpr uint8_t kModel110JobStart[] = {0x1B, 'Q', 0xFF};
constexpr uint8_t kModel110LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel110PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel110FinalReset[] = {0x1B, 'Q', 0xFF};
constexpr CommandStrings kModel110Strings = {kModel110JobStart,  kEmpty, kEmpty,           kEmpty,
                                             kModel110LineStart, kEmpty, kModel110PageEnd, kEmpty,
                                             kModel110FinalReset};
constexpr RasterHeader kModel110Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 111, 112.
constexpr uint8_t kModel111LineStart[] = {0x1B, 'n', '<', 'C', 'L', '>', 0xFF};
constexpr CommandStrings kModel111Strings = {kEmpty, kEmpty, kEmpty, kEmpty, kModel111LineStart,
                                             kEmpty, kEmpty, kEmpty, kEmpty};
constexpr RasterHeader kModel111Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 72, 0, 144, 0}};

// Models 114.
constexpr uint8_t kModel114LineStart[] = {0x12, 0xFF};
constexpr uint8_t kModel114LineEnd[] = {0x1E, 0xFF};
constexpr CommandStrings kModel114Strings = {
    kEmpty, kEmpty, kEmpty, kEmpty, kModel114LineStart, kModel114LineEnd, kEmpty, kEmpty, kEmpty};
constexpr RasterHeader kModel114Header{{2, 1, 1, 0x80, 0, 0, 7, 7, 60, 0, 72, 0}};

// Models 115.
constexpr uint8_t kModel115GraphicsStart[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel115LineStart[] = {0x1B, 'I', '<', 'C', 'H', '>', 0xFF};
constexpr uint8_t kModel115LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr CommandStrings kModel115Strings = {
    kEmpty, kEmpty, kModel115GraphicsStart, kEmpty, kModel115LineStart, kModel115LineEnd, kEmpty,
    kEmpty, kEmpty};
constexpr RasterHeader kModel115Header{{2, 1, 0, 0x00, 0, 0, 8, 16, 120, 0, 144, 0}};

// Models 116, 117.
constexpr uint8_t kModel116LineStart[] = {0x1B, 'K', '<', 'C', 'L', '>', 0xFF};
constexpr uint8_t kModel116LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel116PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel116Strings = {
    kEmpty,           kEmpty,           kEmpty, kEmpty, kModel116LineStart,
    kModel116LineEnd, kModel116PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel116Header{{2, 0, 0, 0x00, 0, 0, 8, 8, 60, 0, 72, 0}};

// Models 118.
constexpr uint8_t kModel118JobStart[] = {0x14, 0x1B, 0x15, 0x1B, ':', 0xFF};
constexpr uint8_t kModel118LineStart[] = {0x1B, 'I', '<', 'C', 'H', '>', 0xFF};
constexpr uint8_t kModel118PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel118Strings = {
    kModel118JobStart, kEmpty, kEmpty, kEmpty, kModel118LineStart, kEmpty,
    kModel118PageEnd,  kEmpty, kEmpty};
constexpr RasterHeader kModel118Header{{2, 0, 0, 0x00, 0, 0, 8, 24, 180, 0, 180, 0}};

// Models 119.
constexpr uint8_t kModel119GraphicsStart[] = {0x1B, 'L', '0', '7', 0xFF};
constexpr uint8_t kModel119GraphicsEnd[] = {0x1B, 'L', '0', '8', 0xFF};
constexpr uint8_t kModel119LineStart[] = {0x1B, ';', '<', 'C', '4', '>', 0xFF};
constexpr uint8_t kModel119LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel119PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel119FinalReset[] = {0x1B, 0x1A, 'I', 0xFF};
constexpr CommandStrings kModel119Strings = {kEmpty,
                                             kEmpty,
                                             kModel119GraphicsStart,
                                             kModel119GraphicsEnd,
                                             kModel119LineStart,
                                             kModel119LineEnd,
                                             kModel119PageEnd,
                                             kEmpty,
                                             kModel119FinalReset};
constexpr RasterHeader kModel119Header{{2, 0, 0, 0x00, 0, 0, 6, 24, 180, 0, 180, 0}};

// Models 120.
constexpr uint8_t kModel120GraphicsStart[] = {0x1B, 'L', '0', '2', 0xFF};
constexpr uint8_t kModel120GraphicsEnd[] = {0x1B, 'L', '0', '8', 0xFF};
constexpr uint8_t kModel120LineStart[] = {0x1B, ';', '<', 'C', '4', '>', 0xFF};
constexpr uint8_t kModel120LineEnd[] = {0x0D, 0x0A, 0xFF};
constexpr uint8_t kModel120PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel120FinalReset[] = {0x1B, 0x1A, 'I', 0xFF};
constexpr CommandStrings kModel120Strings = {kEmpty,
                                             kEmpty,
                                             kModel120GraphicsStart,
                                             kModel120GraphicsEnd,
                                             kModel120LineStart,
                                             kModel120LineEnd,
                                             kModel120PageEnd,
                                             kEmpty,
                                             kModel120FinalReset};
constexpr RasterHeader kModel120Header{{2, 0, 0, 0x00, 0, 0, 6, 8, 180, 0, 180, 0}};

// Models 121, 122.
constexpr uint8_t kModel121LineStart[] = {0x1B, '>', 0x1B, ';', '<', 'C', '4', '>', 0xFF};
constexpr uint8_t kModel121LineEnd[] = {0x1B, '<', '<', 'C', '>', 0xFF};
constexpr uint8_t kModel121PageEnd[] = {0x0C, 0xFF};
constexpr CommandStrings kModel121Strings = {
    kEmpty,           kEmpty,           kEmpty, kEmpty, kModel121LineStart,
    kModel121LineEnd, kModel121PageEnd, kEmpty, kEmpty};
constexpr RasterHeader kModel121Header{{2, 0, 0, 0x00, 0, 0, 6, 24, 180, 0, 180, 0}};

// Models 123.
constexpr uint8_t kModel123GraphicsStart[] = {0x1B, '*', 'r', '1', 'A', 0xFF};
constexpr uint8_t kModel123GraphicsEnd[] = {0x1B, '*', 'r', 'B', 0xFF};
constexpr uint8_t kModel123LineStart[] = {0x1B, '*', 'b', '<', 'W', '>', 'W', 0xFF};
constexpr uint8_t kModel123PageEnd[] = {0x0C, 0xFF};
constexpr uint8_t kModel123PositionString[] = {0x1B, '*', 'z', '<', 'X', '>',
                                               ',',  '<', 'Y', '>', 'Z', 0xFF};
constexpr CommandStrings kModel123Strings = {kEmpty,
                                             kEmpty,
                                             kModel123GraphicsStart,
                                             kModel123GraphicsEnd,
                                             kModel123LineStart,
                                             kEmpty,
                                             kModel123PageEnd,
                                             kModel123PositionString,
                                             kEmpty};
constexpr RasterHeader kModel123Header{{2, 0, 0, 0x00, 0, 0, 8, 1, 100, 0, 100, 0}};

}  // namespace

const std::array<PrinterDescription, kPrinterModelCount + 1> printerDescriptions = {{
    {1, kModel0Strings, kModel0Header},        // 0
    {2, kModel1Strings, kModel1Header},        // 1
    {3, kModel2Strings, kModel2Header},        // 2
    {4, kModel2Strings, kModel2Header},        // 3
    {5, kModel4Strings, kModel4Header},        // 4
    {6, kModel4Strings, kModel4Header},        // 5
    {7, kModel2Strings, kModel2Header},        // 6
    {8, kModel7Strings, kModel7Header},        // 7
    {9, kModel7Strings, kModel7Header},        // 8
    {10, kModel9Strings, kModel9Header},       // 9
    {11, kModel10Strings, kModel10Header},     // 10
    {12, kModel11Strings, kModel11Header},     // 11
    {13, kModel12Strings, kModel12Header},     // 12
    {14, kModel12Strings, kModel12Header},     // 13
    {15, kModel1Strings, kModel1Header},       // 14
    {16, kModel15Strings, kModel15Header},     // 15
    {17, kModel1Strings, kModel1Header},       // 16
    {18, kModel17Strings, kModel17Header},     // 17
    {19, kModel18Strings, kModel18Header},     // 18
    {20, kModel19Strings, kModel19Header},     // 19
    {21, kModel20Strings, kModel20Header},     // 20
    {22, kModel1Strings, kModel1Header},       // 21
    {23, kModel22Strings, kModel22Header},     // 22
    {24, kModel23Strings, kModel23Header},     // 23
    {25, kModel24Strings, kModel24Header},     // 24
    {26, kModel25Strings, kModel25Header},     // 25
    {27, kModel26Strings, kModel26Header},     // 26
    {28, kModel27Strings, kModel27Header},     // 27
    {29, kModel28Strings, kModel28Header},     // 28
    {30, kModel28Strings, kModel28Header},     // 29
    {31, kModel30Strings, kModel30Header},     // 30
    {32, kModel31Strings, kModel31Header},     // 31
    {33, kModel32Strings, kModel32Header},     // 32
    {34, kModel33Strings, kModel33Header},     // 33
    {35, kModel33Strings, kModel33Header},     // 34
    {36, kModel33Strings, kModel33Header},     // 35
    {37, kModel36Strings, kModel36Header},     // 36
    {38, kModel11Strings, kModel11Header},     // 37
    {39, kModel11Strings, kModel11Header},     // 38
    {40, kModel39Strings, kModel39Header},     // 39
    {41, kModel40Strings, kModel40Header},     // 40
    {42, kModel41Strings, kModel41Header},     // 41
    {43, kModel41Strings, kModel41Header},     // 42
    {44, kModel41Strings, kModel41Header},     // 43
    {45, kModel44Strings, kModel44Header},     // 44
    {46, kModel45Strings, kModel45Header},     // 45
    {47, kModel46Strings, kModel46Header},     // 46
    {48, kModel47Strings, kModel47Header},     // 47
    {49, kModel48Strings, kModel48Header},     // 48
    {50, kModel49Strings, kModel49Header},     // 49
    {51, kModel49Strings, kModel49Header},     // 50
    {52, kModel49Strings, kModel49Header},     // 51
    {53, kModel52Strings, kModel52Header},     // 52
    {54, kModel53Strings, kModel53Header},     // 53
    {55, kModel53Strings, kModel53Header},     // 54
    {56, kModel11Strings, kModel11Header},     // 55
    {57, kModel56Strings, kModel56Header},     // 56
    {58, kModel57Strings, kModel57Header},     // 57
    {59, kModel58Strings, kModel58Header},     // 58
    {60, kModel11Strings, kModel11Header},     // 59
    {61, kModel60Strings, kModel60Header},     // 60
    {62, kModel61Strings, kModel61Header},     // 61
    {63, kModel62Strings, kModel62Header},     // 62
    {64, kModel63Strings, kModel63Header},     // 63
    {65, kModel64Strings, kModel64Header},     // 64
    {66, kModel64Strings, kModel64Header},     // 65
    {67, kModel64Strings, kModel64Header},     // 66
    {68, kModel64Strings, kModel64Header},     // 67
    {69, kModel68Strings, kModel68Header},     // 68
    {70, kModel11Strings, kModel11Header},     // 69
    {71, kModel11Strings, kModel11Header},     // 70
    {72, kModel11Strings, kModel11Header},     // 71
    {73, kModel11Strings, kModel11Header},     // 72
    {74, kModel11Strings, kModel11Header},     // 73
    {75, kModel25Strings, kModel25Header},     // 74
    {76, kModel75Strings, kModel75Header},     // 75
    {77, kModel76Strings, kModel76Header},     // 76
    {78, kModel76Strings, kModel76Header},     // 77
    {79, kModel11Strings, kModel11Header},     // 78
    {80, kModel79Strings, kModel79Header},     // 79
    {81, kModel79Strings, kModel79Header},     // 80
    {82, kModel81Strings, kModel81Header},     // 81
    {83, kModel82Strings, kModel82Header},     // 82
    {84, kModel83Strings, kModel83Header},     // 83
    {85, kModel11Strings, kModel11Header},     // 84
    {86, kModel85Strings, kModel85Header},     // 85
    {87, kModel86Strings, kModel86Header},     // 86
    {88, kModel87Strings, kModel87Header},     // 87
    {89, kModel87Strings, kModel87Header},     // 88
    {90, kModel86Strings, kModel86Header},     // 89
    {91, kModel11Strings, kModel11Header},     // 90
    {92, kModel91Strings, kModel91Header},     // 91
    {93, kModel92Strings, kModel92Header},     // 92
    {94, kModel41Strings, kModel41Header},     // 93
    {95, kModel41Strings, kModel41Header},     // 94
    {96, kModel11Strings, kModel11Header},     // 95
    {97, kModel75Strings, kModel75Header},     // 96
    {98, kModel97Strings, kModel97Header},     // 97
    {99, kModel98Strings, kModel98Header},     // 98
    {100, kModel99Strings, kModel99Header},    // 99
    {101, kModel100Strings, kModel100Header},  // 100
    {102, kModel101Strings, kModel101Header},  // 101
    {103, kModel102Strings, kModel102Header},  // 102
    {104, kModel46Strings, kModel46Header},    // 103
    {105, kModel46Strings, kModel46Header},    // 104
    {106, kModel46Strings, kModel46Header},    // 105
    {107, kModel106Strings, kModel106Header},  // 106
    {108, kModel107Strings, kModel107Header},  // 107
    {109, kModel41Strings, kModel41Header},    // 108
    {110, kModel46Strings, kModel46Header},    // 109
    {111, kModel110Strings, kModel110Header},  // 110
    {112, kModel111Strings, kModel111Header},  // 111
    {113, kModel111Strings, kModel111Header},  // 112
    {114, kModel11Strings, kModel11Header},    // 113
    {115, kModel114Strings, kModel114Header},  // 114
    {116, kModel115Strings, kModel115Header},  // 115
    {117, kModel116Strings, kModel116Header},  // 116
    {118, kModel116Strings, kModel116Header},  // 117
    {119, kModel118Strings, kModel118Header},  // 118
    {120, kModel119Strings, kModel119Header},  // 119
    {121, kModel120Strings, kModel120Header},  // 120
    {122, kModel121Strings, kModel121Header},  // 121
    {123, kModel121Strings, kModel121Header},  // 122
    {124, kModel123Strings, kModel123Header},  // 123
    {0, {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}, {}},
}};

}  // namespace print
