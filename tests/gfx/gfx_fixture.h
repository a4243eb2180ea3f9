#pragma once
// A graphics screen for a test: drivers and fonts registered, graphics started on an adapter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/graphics.h"

namespace gfxtest {

inline void startOn(const char* adapter) {
  gfx::resetLibrary();
  gfx::registerDriver(gfx::Driver::EgaVga);
  gfx::registerDriver(gfx::Driver::Cga);
  for (int font : {gfx::kTriplexFont, gfx::kSansSerifFont, gfx::kSmallFont}) {
    gfx::registerFont(font);
  }
  gfx::setAdapterOverride(adapter);
  gfx::startGraphics();
}

// The w x h pixels from (x, y) as text: '.' for colour 0, else the colour in hex.
inline std::vector<std::string> picture(int x, int y, int w, int h) {
  std::vector<std::string> rows;
  for (int r = 0; r < h; ++r) {
    std::string row;
    for (int c = 0; c < w; ++c) {
      const int v = gfx::getPixel(x + c, y + r);
      row += v == 0 ? '.' : "0123456789ABCDEF"[v];
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<uint8_t> pixels() {
  return gfx::activeFramebuffer()->pixels;
}

// The bounding box of non-zero pixels; empty when there are none.
struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;
  bool empty() const { return right < left; }
};

inline Box inkBox() {
  const gfx::Framebuffer& fb = *gfx::activeFramebuffer();
  Box b{fb.width, fb.height, -1, -1};
  for (int y = 0; y < fb.height; ++y) {
    for (int x = 0; x < fb.width; ++x) {
      if (fb.get(x, y) == 0) continue;
      b.left = std::min(b.left, x), b.right = std::max(b.right, x);
      b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
    }
  }
  return b;
}

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    startOn("vga");
    ASSERT_EQ(gfx::graphResult(), gfx::kOk);
  }
  void TearDown() override { gfx::resetLibrary(); }
};

}  // namespace gfxtest
