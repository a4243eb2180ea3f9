// The chart for Adams (39°52' N 91°12' W), 21 June, on each adapter, against the reference
// pictures in tests/data/chart/. Any change of a pixel fails; when the change is intended
// (a font or layout change), regenerate them and look at them:
//   FINNOWCAST_UPDATE_REFERENCE=1 build/test_chart --gtest_filter='ChartReference.*'

#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "../support/png_reader.h"
#include "chart/chart_entry.h"
#include "chart_fixtures.h"
#include "display/png_file.h"
#include "gfx/graphics.h"
#include "pc/machine.h"
#include "state/app_state.h"

namespace {

// Each adapter's picture is written as a PNG and read back through the same reader as its
// reference, so the comparison is between decoded RGBA pixels, not file bytes.
TEST(ChartReference, AdamsOnTheLongestDayMatchesTheReferencePictures) {
  pc::Machine machine;
  pc::MachineScope scope(machine);
  // Only the exact value "1" turns updating on; unset, "0" or "true" all compare.
  const bool update = [] {
    const char* v = std::getenv("FINNOWCAST_UPDATE_REFERENCE");
    return v != nullptr && std::string(v) == "1";
  }();
  std::filesystem::create_directories(TEST_OUTPUT_DIR);

  for (const char* adapter : {"vga", "ega", "cga"}) {
    SCOPED_TRACE(adapter);
    const std::string name = std::string("june21_adams_") + adapter + ".png";
    const std::string reference = std::string(TEST_DATA_DIR) + "/chart/" + name;
    const std::string actual = std::string(TEST_OUTPUT_DIR) + "/" + name;
    const gfx::Framebuffer picture =
        chart::drawChartPicture(chart_test::adamsOnJune21(), adapter, true).picture;
    // Written before any comparison, so a failing run leaves the new picture on disk to look at;
    // updating copies this same file.
    ASSERT_TRUE(display::writePng(picture, actual));
    if (update) {
      std::filesystem::copy_file(actual, reference,
                                 std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    testing_support::PngImage want, got;
    ASSERT_TRUE(testing_support::readPng(reference, PNG_FORMAT_RGBA, want))
        << "missing reference " << reference;
    ASSERT_TRUE(testing_support::readPng(actual, PNG_FORMAT_RGBA, got));
    // The loop below uses one offset for both pixel buffers, so the sizes must agree first.
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    long differing = 0;
    long first = -1;
    // Four bytes make a pixel, so i / 4 counts pixels row by row: at width 640, pixel 1290 is x
    // 10, y 2.
    for (std::size_t i = 0; i < got.pixels.size(); i += 4)
      if (std::memcmp(&got.pixels[i], &want.pixels[i], 4) != 0) {
        if (first < 0) first = static_cast<long>(i / 4);
        ++differing;
      }
    // A mismatch here doesn't end the loop, so the remaining adapters are still compared.
    EXPECT_EQ(differing, 0) << "first at x " << first % got.width << " y " << first / got.width
                            << "; the new picture is " << actual;
  }
  // The chart fixtures make this call in their destructors; this test uses none of them.
  gfx::setAdapterOverride("");
}

}  // namespace
