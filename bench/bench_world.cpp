// A lookup in the world gazetteer is a binary search over its name keys: the time of one
// lookup of each kind of query people type, of the list of a common name, of the nearest place
// to a point, and of the suggestions for a name that finds nothing (which walk every key).

#include <benchmark/benchmark.h>

#include "world/world_search.h"

namespace {

void BM_FindPlace(benchmark::State& state, const char* query) {
  for (auto _ : state) {
    const std::optional<world::WorldPlace> p = world::findPlace(query);
    benchmark::DoNotOptimize(p);
  }
}

BENCHMARK_CAPTURE(BM_FindPlace, Berlin, "Berlin");
BENCHMARK_CAPTURE(BM_FindPlace, BerlinDE, "Berlin, DE");
BENCHMARK_CAPTURE(BM_FindPlace, SpringfieldMissouri, "Springfield, Missouri");
BENCHMARK_CAPTURE(BM_FindPlace, RegionAndCountry, "Springfield, IL, United States");
BENCHMARK_CAPTURE(BM_FindPlace, Accents, "SÃO PAULO");

void BM_FindAllNamesakes(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<world::WorldPlace> all = world::findPlaces("San Jose");
    benchmark::DoNotOptimize(all);
  }
}
BENCHMARK(BM_FindAllNamesakes);

void BM_NearestPlace(benchmark::State& state) {
  for (auto _ : state) {
    const auto p = world::nearestPlace(52.52, 13.405, 200);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_NearestPlace);

void BM_Suggestions(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<world::WorldPlace> s = world::suggestPlaces("Tokio");
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Suggestions)->Unit(benchmark::kMillisecond);

}  // namespace
