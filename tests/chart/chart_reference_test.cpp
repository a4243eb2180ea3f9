// The chart for Adams (39°52' N 91°12' W), 21 June, on each adapter, against the reference
// pictures in tests/data/chart/. Any change of a pixel fails; when the change is intended
// (a font or layout change), regenerate them and look at them:
//   FINNOWCAST_UPDATE_REFERENCE=1 build/test_chart --gtest_filter='ChartReference.*'

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "chart/chart_entry.h"
#include "chart_fixtures.h"
#include "display/png_file.h"
#include "gfx/graphics.h"
#include "pc/machine.h"
#include "shell/app_state.h"

namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

bool readPng(const std::string& path, Image& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  const bool ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

TEST(ChartReference, AdamsOnTheLongestDayMatchesTheReferencePictures) {
  chart_test::selectAdamsOnJune21();
  pc::Machine machine;
  pc::MachineScope scope(machine);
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
    const gfx::Framebuffer picture = chart::drawChartPicture(adapter, true);
    ASSERT_TRUE(display::writePng(picture, actual));
    if (update) {
      std::filesystem::copy_file(actual, reference,
                                 std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    Image want, got;
    ASSERT_TRUE(readPng(reference, want)) << "missing reference " << reference;
    ASSERT_TRUE(readPng(actual, got));
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    long differing = 0;
    long first = -1;
    for (std::size_t i = 0; i < got.rgba.size(); i += 4)
      if (std::memcmp(&got.rgba[i], &want.rgba[i], 4) != 0) {
        if (first < 0) first = static_cast<long>(i / 4);
        ++differing;
      }
    EXPECT_EQ(differing, 0) << "first at x " << first % got.width << " y " << first / got.width
                            << "; the new picture is " << actual;
  }
  gfx::setAdapterOverride("");
}

}  // namespace
