// The search by name walks the whole place table once per search: the time of one search for a
// few typed names, from a narrow one (Chicago, 3 candidates) to the widest (Ca, every name
// beginning with C, narrowed and cut).

#include <benchmark/benchmark.h>

#include "places/name_search.h"
#include "places/place_database.h"

namespace {

void BM_FindSoundAlikes(benchmark::State& state, const char* typed) {
  size_t hits = 0;
  for (auto _ : state) {
    const places::SearchResult r = places::findSoundAlikes(places::placeDatabase(), typed);
    hits = r.hits.size();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["candidates"] = static_cast<double>(hits);
}

BENCHMARK_CAPTURE(BM_FindSoundAlikes, Chicago, "Chicago");
BENCHMARK_CAPTURE(BM_FindSoundAlikes, Springfield, "Springfield");
BENCHMARK_CAPTURE(BM_FindSoundAlikes, Cairo, "Cairo");
BENCHMARK_CAPTURE(BM_FindSoundAlikes, Ca, "Ca");

}  // namespace
