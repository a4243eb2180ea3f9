// Two almanacs at once: each computation keeps its searches' record, its caches and its count
// in a context of its own, so two threads computing different places and dates side by side get
// exactly what each gets alone.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "astro/almanac.h"
#include "astro/trig.h"

namespace {

struct Job {
  astro::Observer observer;
  int month0, day;
  int secondsEast;
};

// A year of almanacs, one every fifth day.
std::vector<astro::Almanac> run(const Job& job) {
  std::vector<astro::Almanac> out;
  astro::AlmanacContext context;
  for (int k = 0; k < 73; ++k) {
    const int day = 1 + (job.day + 5 * k) % 28;
    const int month0 = (job.month0 + k / 6) % 12;
    out.push_back(astro::computeAlmanac(context, job.observer, 2027, month0, day,
                                        astro::AlmanacClock::fixed(job.secondsEast)));
  }
  return out;
}

void expectSame(const std::vector<astro::Almanac>& a, const std::vector<astro::Almanac>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(a[i].days[k].sunrise, b[i].days[k].sunrise) << i << " " << k;
      EXPECT_EQ(a[i].days[k].sunset, b[i].days[k].sunset) << i << " " << k;
      EXPECT_EQ(a[i].days[k].moonrise, b[i].days[k].moonrise) << i << " " << k;
      EXPECT_EQ(a[i].days[k].moonset, b[i].days[k].moonset) << i << " " << k;
      EXPECT_EQ(a[i].days[k].moonProximity, b[i].days[k].moonProximity) << i << " " << k;
      EXPECT_EQ(a[i].flags[k].moon, b[i].flags[k].moon) << i << " " << k;
    }
  }
}

TEST(AlmanacThreads, TwoAtOnceEqualEachAlone) {
  const Job quincy{{3956, 9125, 360}, 0, 1, -21600};
  const Job tromso{{6940, -1857, -60}, 5, 3, 3600};  // midnight sun and polar night
  const std::vector<astro::Almanac> quincyAlone = run(quincy);
  const std::vector<astro::Almanac> tromsoAlone = run(tromso);
  std::vector<astro::Almanac> quincyBeside, tromsoBeside;
  std::thread first([&] { quincyBeside = run(quincy); });
  std::thread second([&] { tromsoBeside = run(tromso); });
  first.join();
  second.join();
  expectSame(quincyBeside, quincyAlone);
  expectSame(tromsoBeside, tromsoAlone);
}

// Each thread's counter sees its own evaluations only.
TEST(AlmanacThreads, TrigCountersAreTheirOwnThreads) {
  std::uint64_t alone = 0, beside = 0;
  {
    const astro::TrigCallCounter counter;
    astro::computeAlmanac({3956, 9125, 360}, 2027, 5, 21, astro::AlmanacClock::fixed(-18000));
    alone = counter.calls();
  }
  std::thread noise([] {
    for (int i = 0; i < 20; ++i)
      astro::computeAlmanac({6940, -1857, -60}, 2027, 5, 21, astro::AlmanacClock::fixed(7200));
  });
  {
    const astro::TrigCallCounter counter;
    astro::computeAlmanac({3956, 9125, 360}, 2027, 5, 21, astro::AlmanacClock::fixed(-18000));
    beside = counter.calls();
  }
  noise.join();
  EXPECT_GT(alone, 0u);
  EXPECT_EQ(beside, alone);
}

}  // namespace
