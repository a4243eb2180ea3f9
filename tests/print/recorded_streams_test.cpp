// Every model's byte stream against the one recorded before the raster engine built its
// columns once per source pixel (length and FNV-1a digest), for four kinds of print: the
// chart's, grey patterns upright, grey patterns light to dark on a two-colour screen, and one
// dot per pixel of a screen of all sixteen colours. Any changed byte shows here, with the
// model and the print it is in.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <vector>

#include "print_support.h"

namespace {

struct Digest {
  std::size_t length;
  std::uint64_t fnv;
  bool operator==(const Digest&) const = default;
};

void PrintTo(const Digest& d, std::ostream* os) {
  *os << d.length << " bytes, digest " << std::hex << d.fnv << std::dec;
}

Digest digestOf(const std::vector<uint8_t>& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return {bytes.size(), h};
}

struct Print {
  unsigned options;
  gfx::Framebuffer screen;
  std::array<uint8_t, 16> inkMap;
  print::PrintJob job;
};

std::vector<Print> prints() {
  gfx::Framebuffer stripes = gfx::Framebuffer::forAdapter(gfx::Adapter::Vga);
  for (int c = 0; c < 16; ++c)
    printtest::fillRect(stripes, c * 40, 0, c * 40 + 39, 479, static_cast<uint8_t>(c));
  printtest::fillRect(stripes, 100, 100, 500, 140, 9);
  return {
      {print::kNoEffect | print::kSendPageEnd | print::kSendFinalReset,
       printtest::testScreen(gfx::Adapter::Vga),
       print::kChartInkMap,
       {0, 0, 639, 479, 800, 0, 100, 100}},
      {print::kUpright | print::kGreyPatterns,
       printtest::testScreen(gfx::Adapter::Ega),
       print::kChartInkMap,
       {0, 0, 639, 349, 400, 0, 0, 0}},
      {print::kGreyPatterns | print::kLightToDark | print::kSendPageEnd,
       printtest::testScreen(gfx::Adapter::Cga),
       print::kTwoColourInkMap,
       {600, 190, 10, 5, 300, 0, 0, 0}},
      {print::kUpright, stripes, print::kChartInkMap, {0, 0, 639, 479, 0, 0, 0, 0}},
  };
}

using ModelDigests = std::array<Digest, 4>;

// clang-format off
const ModelDigests kRecorded[print::kPrinterModelCount] = {
#include "recorded_streams.inc"
};
// clang-format on

class RecordedStreams : public printtest::ScratchDirTest {};

TEST_F(RecordedStreams, EveryModelPrintsTheRecordedBytes) {
  const std::vector<Print> all = prints();
  const bool record = std::getenv("FINNOWCAST_RECORD_STREAMS") != nullptr;
  print::RasterEngine engine;
  for (int model = 0; model < print::kPrinterModelCount; ++model) {
    ModelDigests got{};
    for (std::size_t k = 0; k < all.size(); ++k) {
      const Print& p = all[k];
      engine.loadDescription(print::printerDescriptions[static_cast<std::size_t>(model)].identifier,
                             "F0316.DAT");
      engine.setOptions(p.options);
      engine.setInkMap(p.inkMap);
      engine.printScreen(p.screen, p.job);
      got[k] = digestOf(printtest::readFile("F0316.DAT"));
      if (!record) {
        EXPECT_EQ(got[k], kRecorded[model][k]) << "model " << model << ", print " << k;
      }
    }
    if (record) {
      std::printf("    {{");
      for (std::size_t k = 0; k < got.size(); ++k)
        std::printf("%s{%zu, 0x%016llxull}", k ? ", " : "", got[k].length,
                    static_cast<unsigned long long>(got[k].fnv));
      std::printf("}},\n");
    }
  }
}

}  // namespace
