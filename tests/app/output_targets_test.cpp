// Which output paths name one destination: the check that keeps two outputs of one command
// from writing the same file.

#include "app/output_targets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/scratch_dir.h"

namespace {

TEST(OutputTargets, SameDestinationThroughEverySpelling) {
  testing_support::ScratchDir dir;
  testing_support::writeText(dir / "chart.png", "");
  ASSERT_EQ(symlink("chart.png", (dir / "link.png").c_str()), 0);
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case cases[] = {
      {dir / "chart.png", dir / "chart.png", true},
      {dir / "chart.png", dir / "./chart.png", true},  // another spelling
      {dir / "link.png", dir / "chart.png", true},     // a link and its file
      {dir / "new.json", dir / "./new.json", true},    // not there yet
      {dir / "new.json", dir / "other.json", false},
      {dir / "chart.png", dir / "new.json", false},
      {"-", "/dev/stdout", true},
      {"-", "/dev/fd/1", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::sameDestination(c.a, c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
