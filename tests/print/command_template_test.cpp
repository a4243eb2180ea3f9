/*
 * Turns printer command strings into bytes and compares them with hand-worked results.
 * Placeholders in angle brackets are filled from a TemplateValues, position strings first scale a
 * unit by the page offsets, and data bytes pass through the steps given in a RasterHeader. Output
 * is collected in a VectorSink, while errors come back through a separate number. The
 * TemplateValues is passed by reference and can change: position strings store x and y in it, and
 * one placeholder sets the plane count. Later cases feed in extreme numbers to pin down the
 * limits.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

#include "print/command_template.h"
#include "print/printer_descriptions.h"

namespace {

using print::RasterHeader;
using print::TemplateValues;

std::vector<uint8_t> bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// The command string with its end byte.
std::vector<uint8_t> command(const std::string& s) {
  std::vector<uint8_t> b = bytes(s);
  // A zero byte cannot mark the end, because command strings may contain one as data. Without this
  // end byte the sender would read past the vector.
  b.push_back(print::kStringEnd);
  return b;
}

struct Sent {
  std::vector<uint8_t> bytes;
  uint16_t error = 0;
};

// v is not const because sending can update it, which lets a test inspect it afterwards. Each call
// gets a new sink and a zero error, so results do not add up across calls.
Sent send(const std::string& s, TemplateValues& v, const RasterHeader& h = {}) {
  print::VectorSink sink;
  Sent out;
  const std::vector<uint8_t> c = command(s);
  print::sendCommand(c.data(), v, h, sink, out.error);
  out.bytes = sink.bytes;
  return out;
}

TEST(Placeholders, ValueAndFormatLetters) {
  TemplateValues v;
  v.columns = 640;
  v.dpiAcross = 180;
  v.dpiDown = 72;
  v.dataBytes = 113;
  v.bits = 6;
  v.pins = 24;
  v.x = 300;
  v.y = 3;
  struct Case {
    std::string in;
    std::string out;
  };
  // 640 is 0x0280, so L sends 80 02 and H sends 02 80. C after the letter sends a single byte, and
  // 300 = 0x12C keeps only 0x2C. In "<<C>" the second '<' stands for no value and is sent as its
  // own code, which is how a command includes a literal '<'.
  const Case cases[] = {
      {"\x1bK<CL>", std::string("\x1bK\x80\x02", 4)},
      {"\x1bN\x1bS<C4>", "\x1bN\x1bS0640"},
      {"\x1b*b<W>W", "\x1b*b113W"},
      {"\x1b<<C>", "\x1b<"},
      {"<ch>", std::string("\x02\x80", 2)},          // letters in either case
      {"<C5>/<C3>/<C0>/<CA>", "00640/640/640/640"},  // padding never cuts a longer number
      {"<R>,<H>,<V>", "180,180,72"},
      {"<P>", "28"},     // 113 bytes of 6 bits over 24 pins: 28.25 columns
      {"<XC>", "\x2c"},  // 300 as one byte
      {"<YF>", "\n\n\n"},
      {"<X>x<Y>Y", "300x3Y"},
      {"<CL and the rest is ignored>!", "\x80\x02!"},
      {"<!C>", "!"},  // no value letter: its own code
  };
  for (const Case& c : cases) {
    const Sent s = send(c.in, v);
    EXPECT_EQ(s.bytes, bytes(c.out)) << c.in;
    EXPECT_EQ(s.error, 0) << c.in;
  }
}

TEST(Placeholders, UnknownFormatLetterSendsNothingAndRecordsError) {
  TemplateValues v;
  v.dataBytes = 9;
  // W is a known value but B is no known format. Only the placeholder is dropped; the text on both
  // sides still goes out.
  const Sent s = send("a<WB>b", v);
  EXPECT_EQ(s.bytes, bytes("ab"));
  EXPECT_EQ(s.error, print::kUnknownFormatError);
}

TEST(Placeholders, PlaneCountAndPlaneMarker) {
  TemplateValues v;
  v.screenPlanes = 4;
  EXPECT_EQ(send("\x1b*r<U1>U", v).bytes, bytes("\x1b*r4U"));
  EXPECT_EQ(v.rasterPlanes, 4) << "U also sets the planes the row raster sends";
  // S sends V while more planes follow and W for the last one. The leading 0 is the data byte
  // count, left at its default.
  v.lastPlane = false;
  EXPECT_EQ(send("<W><S>", v).bytes, bytes("0V"));
  v.lastPlane = true;
  EXPECT_EQ(send("<W><S>", v).bytes, bytes("0W"));
}

TEST(Placeholders, PaletteAndConfigurationBlock) {
  TemplateValues v;
  v.screenPlanes = 4;
  const Sent t = send("<T>", v);
  // Each colour is sent as three components followed by its index, so entry 0 is 90, 88, 85 and
  // entry 15 is 4, 4, 6.
  const std::string first = "\x1b*v90A\x1b*v88B\x1b*v85C\x1b*v0I";
  const std::string last = "\x1b*v4A\x1b*v4B\x1b*v6C\x1b*v15I";
  const std::string all(t.bytes.begin(), t.bytes.end());
  EXPECT_EQ(all.substr(0, first.size()), first);
  EXPECT_EQ(all.substr(all.size() - last.size()), last);
  EXPECT_NE(all.find("\x1b*v5A\x1b*v6B\x1b*v36C\x1b*v9I"), std::string::npos) << "9 repeats 1";

  // After six leading bytes come the components of colours 0 and 15, each as two bytes with the
  // high byte first: 90, 88, 85 and then 4, 4, 6.
  const Sent z = send("<Z>", v);
  EXPECT_EQ(z.bytes,
            (std::vector<uint8_t>{0, 0, 4, 8, 8, 8, 0, 90, 0, 88, 0, 85, 0, 4, 0, 4, 0, 6}));
}

Sent sendPosition(int model, int left, int top, TemplateValues& v) {
  const auto& d = print::printerDescriptions[static_cast<std::size_t>(model)];
  print::VectorSink sink;
  Sent out;
  print::sendPositionString(d.string(print::kPositionString), left, top, v, d.header, sink,
                            out.error);
  out.bytes = sink.bytes;
  return out;
}

TEST(PositionString, SectionsScaleTheirUnitByTheOffsets) {
  TemplateValues v;
  // The number before the colon is units per inch and the offsets are hundredths of an inch: 300 *
  // 100 / 100 = 300, and with an offset of 50 it is 150.
  EXPECT_EQ(sendPosition(56, 100, 100, v).bytes, bytes("\x1b*p300x\x1b*p300Y"));
  EXPECT_EQ(v.x, 300);
  EXPECT_EQ(v.y, 300);
  EXPECT_EQ(sendPosition(56, 50, 0, v).bytes, bytes("\x1b*p150x")) << "a section at 0 is left out";

  TemplateValues none;
  EXPECT_TRUE(sendPosition(55, 100, 100, none).bytes.empty()) << "no unit: nothing is sent";
  EXPECT_EQ(none.x, 0);

  // 12 and 15 units per inch; the X section sends its number as a byte, Y as line feeds.
  TemplateValues lq;
  // The explicit length 6 keeps the zero byte at the end of the X section, which a plain literal
  // would lose.
  const std::string expected =
      std::string("\x1b:\x1bX\x0c\x00", 6) + "\x1b\x41\x04" + std::string(15, '\n');
  EXPECT_EQ(sendPosition(22, 100, 100, lq).bytes, bytes(expected));
  // A section without placeholders keeps its number and is sent as it stands.
  TemplateValues star;
  EXPECT_EQ(sendPosition(62, 100, 100, star).bytes, bytes("\x0a\x1b\x41\x08"));
}

TEST(PositionString, SingleBarEndsTheString) {
  TemplateValues v;
  // Sections are separated by a double bar. Here X becomes 10 * 100 / 100 = 10, then the single
  // bar stops the output, so the Y section is not reached and y stays 0.
  const std::vector<uint8_t> s = command(" 10:<X>a|20:<Y>b");
  print::VectorSink sink;
  uint16_t error = 0;
  print::sendPositionString(s.data(), 100, 100, v, {}, sink, error);
  EXPECT_EQ(sink.bytes, bytes("10a"));
  EXPECT_EQ(v.y, 0);
}

TEST(DataBytes, StepsOfTheHeader) {
  auto stepped = [](int model, uint8_t b) {
    print::VectorSink sink;
    print::sendDataByte(print::printerDescriptions[static_cast<std::size_t>(model)].header, b,
                        sink);
    return sink.bytes;
  };
  EXPECT_EQ(stepped(41, 0x01), (std::vector<uint8_t>{0x01})) << "no steps: as it is";
  EXPECT_EQ(stepped(1, 0x01), (std::vector<uint8_t>{0x80})) << "8-bit reversal";
  EXPECT_EQ(stepped(1, 0xC1), (std::vector<uint8_t>{0x83}));
  // The six bits are reversed and 63 is added: 0x01 becomes 0x20, and 32 + 63 = 95 is '_'.
  EXPECT_EQ(stepped(33, 0x01), (std::vector<uint8_t>{'_'})) << "sixel: bottom dot only";
  EXPECT_EQ(stepped(33, 0x00), (std::vector<uint8_t>{'?'})) << "sixel: empty column";
  EXPECT_EQ(stepped(33, 0x20), (std::vector<uint8_t>{'@'})) << "sixel: top dot only";
  EXPECT_EQ(stepped(33, 0x3F), (std::vector<uint8_t>{'~'}));
  EXPECT_EQ(stepped(7, 0x01), (std::vector<uint8_t>{0x41})) << "OR mask";
  // 7 bits reversed: 0x60 -> 0x03, which is the escape byte and goes out twice.
  EXPECT_EQ(stepped(64, 0x60), (std::vector<uint8_t>{0x03, 0x03}));
  EXPECT_EQ(stepped(64, 0x00), (std::vector<uint8_t>{0x00})) << "a zero byte is never doubled";
  // Reverse, shift left by one, OR 0x80.
  EXPECT_EQ(stepped(114, 0x40), (std::vector<uint8_t>{0x82}));
}

// Strings and headers far outside the table: every number stays bounded and defined (the
// sanitizer build fails on an overflow or an oversized shift).
TEST(OutlandishInput, NumbersStayBounded) {
  TemplateValues v;
  const std::vector<uint8_t> digits = command(std::string(40, '9') + ":<X>");
  print::VectorSink sink;
  uint16_t error = 0;
  print::sendPositionString(digits.data(), 100, 0, v, {}, sink, error);
  EXPECT_EQ(sink.bytes, bytes("1000000")) << "a long digit run saturates";

  TemplateValues huge;
  // 999999 * INT_MAX / 100 is far beyond an int, so x stops at INT_MAX and is printed twice.
  const std::vector<uint8_t> twice = command("999999:<X><X>");
  print::VectorSink hugeSink;
  print::sendPositionString(twice.data(), INT_MAX, 0, huge, {}, hugeSink, error);
  EXPECT_EQ(huge.x, INT_MAX);
  EXPECT_EQ(hugeSink.bytes, bytes("21474836472147483647"));

  TemplateValues many;
  many.x = INT_MAX;
  EXPECT_EQ(send("<XF>", many).bytes.size(), 1000u) << "line feeds are capped";
  EXPECT_EQ(error, 0);

  EXPECT_EQ(print::roundDiv(LLONG_MIN, 1), LLONG_MIN);
  EXPECT_EQ(print::roundDiv(LLONG_MAX, LLONG_MAX), 1);
  // The dividend is 2^62; doubling it to decide the rounding would already overflow. The small
  // cases below show that halves round away from zero.
  EXPECT_EQ(print::roundDiv(4611686018427387904LL, 100), 46116860184273879LL);
  EXPECT_EQ(print::roundDiv(5, 2), 3);
  EXPECT_EQ(print::roundDiv(-5, 2), -3);
  EXPECT_EQ(print::roundDiv(5, -3), -2);
  EXPECT_EQ(print::roundDiv(4, 3), 1);
}

TEST(OutlandishInput, LargeShiftsAndBitCounts) {
  auto stepped = [](std::array<uint8_t, 12> headerBytes, uint8_t b) {
    print::VectorSink sink;
    print::sendDataByte(RasterHeader{headerBytes}, b, sink);
    return sink.bytes;
  };
  // Header byte 1 turns on reversal, byte 2 is the shift, byte 3 the OR mask and byte 6 the bit
  // count. A shift of 8 or more pushes all the bits out, leaving just the mask.
  EXPECT_EQ(stepped({2, 0, 200, 0, 0, 0, 8, 8}, 0xFF), (std::vector<uint8_t>{0x00}));
  EXPECT_EQ(stepped({2, 0, 8, 1, 0, 0, 8, 8}, 0xFF), (std::vector<uint8_t>{0x01}));
  EXPECT_EQ(stepped({2, 1, 0, 0, 0, 0, 200, 8}, 0xFF), (std::vector<uint8_t>{0x00}));
  // Twelve bits reversed: bit 4 lands on bit 7, bit 3 on bit 8 (outside the byte).
  EXPECT_EQ(stepped({2, 1, 0, 0, 0, 0, 12, 8}, 0x18), (std::vector<uint8_t>{0x80}));
}

TEST(JobEnd, MarkedStringsAreNeverSent) {
  // Both the marker byte and the bar right after it are required. 0xD1 followed by anything else
  // is an ordinary command, and so is an empty string.
  EXPECT_TRUE(print::isNeverSent(command("\xd1|x").data()));
  EXPECT_TRUE(print::isNeverSent(command("\xd2|").data()));
  EXPECT_FALSE(print::isNeverSent(command("\xd1x").data()));
  EXPECT_FALSE(print::isNeverSent(command("\x1b@").data()));
  EXPECT_FALSE(print::isNeverSent(command("").data()));
}

}  // namespace
