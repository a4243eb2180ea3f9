/*
 * Holds the printer description table to a reference dump and to the rules its users depend on. A
 * model number is the index of its slot, and one empty slot with identifier 0 closes the table.
 * Strings are cut at their end byte and compared as byte vectors, since they may contain zero
 * bytes. The dump test covers the full contents, while the others check identifiers, header
 * ranges, placeholder syntax and some rows written out by hand.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "print/printer_descriptions.h"

namespace {

using print::printerDescriptions;

std::vector<uint8_t> bytesOf(const uint8_t* s) {
  return {s, s + print::commandLength(s)};
}
std::vector<uint8_t> text(const std::string& t) {
  return {t.begin(), t.end()};
}
// An empty string is shown as "-". The dump is read token by token, so a blank column would be
// skipped and every later string would be compared with the wrong role.
std::string hex(const std::vector<uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 0x0F];
  }
  return out.empty() ? "-" : out;
}

// The reference dump holds every model's identifier, header and strings as the table held them
// before it was generated from data/; every byte must still be the same.
TEST(DescriptionTable, EveryModelHoldsTheReferenceBytes) {
  std::ifstream in(TEST_DATA_DIR "/print/printer-descriptions.dump");
  ASSERT_TRUE(in.is_open());
  std::size_t slot = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and '#' comments do not count as slots, so slot advances only with real rows.
    if (line.empty() || line[0] == '#') continue;
    // This has to stop the test, because the next line indexes the table with slot.
    ASSERT_LT(slot, printerDescriptions.size()) << "the dump has more rows than the table";
    const auto& d = printerDescriptions[slot];
    std::istringstream row(line);
    std::size_t model = 0;
    unsigned identifier = 0;
    std::string bar;
    row >> model >> identifier >> bar;
    // The model number written in the row must equal the running count, which catches a missing,
    // repeated or reordered row before its bytes are compared.
    ASSERT_EQ(model, slot) << line;
    EXPECT_EQ(d.identifier, identifier) << "model " << model;
    std::string header;
    // Joins the two-digit header bytes into one run and also consumes the closing bar, so the next
    // token read is the string of role 0.
    for (std::string byte; row >> byte && byte != "|";) header += byte;
    EXPECT_EQ(hex({d.header.bytes.begin(), d.header.bytes.end()}), header) << "model " << model;
    for (int role = 0; role < print::kCommandRoleCount; ++role) {
      std::string expected;
      // On a row that is too short expected stays empty. That cannot pass, because hex gives at
      // least "-".
      row >> expected;
      EXPECT_EQ(hex(bytesOf(d.strings[static_cast<std::size_t>(role)])), expected)
          << "model " << model << " string " << role;
    }
    ++slot;
  }
  EXPECT_EQ(slot, printerDescriptions.size()) << "every model and the end slot are in the dump";
}

TEST(DescriptionTable, IdentifiersAreUniqueAndFindTheirModel) {
  ASSERT_EQ(printerDescriptions.size(), 125u);
  EXPECT_EQ(printerDescriptions.back().identifier, 0) << "the table ends with an empty slot";
  std::set<uint16_t> seen;
  for (int i = 0; i < print::kPrinterModelCount; ++i) {
    const auto& d = printerDescriptions[static_cast<std::size_t>(i)];
    EXPECT_NE(d.identifier, 0) << i;
    // insert reports false in second when the identifier is already in the set.
    EXPECT_TRUE(seen.insert(d.identifier).second) << "identifier of model " << i << " repeats";
    // Compares addresses: the lookup has to return the table's own slot and not a copy.
    EXPECT_EQ(print::findDescription(d.identifier), &d);
  }
  // 0 is the identifier of the closing slot, so a plain search would find it. The lookup must
  // treat it as no printer.
  EXPECT_EQ(print::findDescription(0), nullptr);
  EXPECT_EQ(print::findDescription(60000), nullptr);
}

// Every header is one the raster engine can print with, and every '<' of a command string is
// closed in the same string.
TEST(DescriptionTable, HeadersAndStringsAreWellFormed) {
  const std::set<int> pins = {1, 6, 7, 8, 16, 24};
  for (int i = 0; i < print::kPrinterModelCount; ++i) {
    const auto& d = printerDescriptions[static_cast<std::size_t>(i)];
    const auto& h = d.header;
    EXPECT_TRUE(h.bits() >= 6 && h.bits() <= 8) << i;
    EXPECT_TRUE(pins.count(h.pins())) << i;
    EXPECT_GE(h.passes(), 2) << i;
    EXPECT_GT(h.dpiAcross(), 0) << i;
    EXPECT_GT(h.dpiDown(), 0) << i;
    for (int role = 0; role < print::kCommandRoleCount; ++role) {
      const std::vector<uint8_t> s = bytesOf(d.strings[static_cast<std::size_t>(role)]);
      ASSERT_LT(s.size(), 200u) << i;
      for (std::size_t k = 0; k < s.size(); ++k) {
        if (s[k] != '<') continue;
        // The search starts after the value letter, because that letter may itself be '<'. In ESC
        // "<<C>" the opening is at 1, the search begins at 3 and finds '>' at 4.
        std::size_t close = k + 2;
        while (close < s.size() && s[close] != '>') ++close;
        EXPECT_LT(close, s.size()) << "model " << i << " string " << role;
        // Continuing from the closing '>' keeps a '<' used as value letter from being taken for a
        // new opening. If nothing closes the placeholder, close equals the size and the loop ends.
        k = close;
      }
    }
  }
}

// A few rows spelled out byte by byte, one of each kind of token.
TEST(DescriptionTable, RowsHoldTheirBytes) {
  const auto& lq = printerDescriptions[22];
  EXPECT_EQ(bytesOf(lq.string(print::kLineStart)),
            (std::vector<uint8_t>{0x1B, '*', 0x27, '<', 'C', 'L', '>'}));
  // The zero byte belongs to the X section. The string holds 12 units per inch for X and 15 for Y,
  // with the double bar between the two sections.
  EXPECT_EQ(bytesOf(lq.string(print::kPositionString)),
            (std::vector<uint8_t>{'1', '2', ':', 0x1B, ':', 0x1B, 'X', '<',  'X', 'C', '>', 0x00,
                                  '|', '|', '1', '5',  ':', 0x1B, 'A', 0x04, '<', 'Y', 'F', '>'}));
  EXPECT_EQ(lq.header.pins(), 24);
  EXPECT_EQ(lq.header.dpiAcross(), 180);

  const auto& laser = printerDescriptions[100];
  EXPECT_EQ(bytesOf(laser.string(print::kLineStart)),
            text("\x1b\x12\x0a+1 \x1b\x12G3,<C>,1,1,1,,@"));
  EXPECT_EQ(laser.header.dpiAcross(), 300);
  EXPECT_EQ(bytesOf(printerDescriptions[32].string(print::kFinalReset)), text("@RESET;"));
  // This is the template and not what the printer receives: when sent, "<<C>" becomes a single
  // '<'.
  EXPECT_EQ(bytesOf(printerDescriptions[20].string(print::kLineEnd)), text("\x1b<<C>"));

  const auto& oki = printerDescriptions[114].header;  // reverse, shift 1, OR 0x80, 7 bits
  EXPECT_EQ(std::vector<uint8_t>(oki.bytes.begin(), oki.bytes.begin() + 8),
            (std::vector<uint8_t>{2, 1, 1, 0x80, 0, 0, 7, 7}));
  EXPECT_EQ(printerDescriptions[44].header.passes(), 8);
  EXPECT_EQ(printerDescriptions[57].header.passes(), 16);
  // Models in one row share their strings and header.
  EXPECT_EQ(printerDescriptions[37].string(print::kLineStart),
            printerDescriptions[113].string(print::kLineStart));
  EXPECT_EQ(printerDescriptions[37].header.bytes, printerDescriptions[113].header.bytes);
}

// In sixel graphics '-' moves to the left edge of the next band of six dot rows. Without it at the
// end of a line, the bands would print over one another.
TEST(DescriptionTable, SixelRowsStartEveryBandOnANewStrip) {
  for (int model : {33, 34, 35}) {
    const auto& d = printerDescriptions[static_cast<std::size_t>(model)];
    EXPECT_EQ(bytesOf(d.string(print::kGraphicsStart)), text("\x1bP1q")) << model;
    EXPECT_EQ(bytesOf(d.string(print::kLineEnd)), text("-")) << model;
  }
}

}  // namespace
