// Turns the world gazetteer's extract (data/world-places.tsv.gz, world-regions.tsv,
// world-countries.tsv) into the table the program embeds (world/table_format.h), and writes
// the source file that embeds it. Refuses an extract with a fault: a row of the wrong shape,
// an unknown country, a population or coordinate that is not a number.
//
//   gen_world DATA_DIR TABLE_FILE SOURCE_FILE

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "names/name_fold.h"
#include "names/sound_code.h"
#include "world/table_format.h"

namespace {

namespace fmt = world::format;

// Ends the process at once with status 1, so callers need no error return: code after a failed
// check can rely on the value being good. std::exit does not run the destructors of the callers'
// local objects.
[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "gen_world: %s\n", message.c_str());
  std::exit(1);
}

// Gives one field more than there are tabs, so empty fields keep their place and even an empty
// line yields one empty field. Callers may therefore read f[0] before checking the count.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    // With no tab left, tab is npos and the length becomes huge; substr cuts it to the rest of the
    // line.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> readGzipLines(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) fail("cannot read " + path);
  // The whole text is gathered before it is split, because a line may run across two buffers.
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const int n = gzread(file, buffer, sizeof buffer);
    // gzread returns a negative number for an error and 0 at the end, so the sign must be tested
    // before the loop is left.
    if (n < 0) fail("damaged " + path);
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  gzclose(file);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

long long wholeNumber(const std::string& text, const std::string& what) {
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // strtoll stops at the first character it cannot use, so "12x" leaves end on the x and is
  // refused. A number too large for long long is clamped, not refused here; the caller's range
  // check catches it.
  if (text.empty() || *end != '\0') fail(what + ": not a whole number: \"" + text + "\"");
  return v;
}

std::int32_t degreesE5(const std::string& text, double limit, const std::string& what) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The comparison is written as a negation so that NaN, for which any ordering test is false, is
  // refused too.
  if (text.empty() || *end != '\0' || !(std::fabs(v) <= limit))
    fail(what + ": not a coordinate: \"" + text + "\"");
  // Stores hundred-thousandths of a degree: "48.85341" becomes 4885341. The largest limit used,
  // 180, gives 18000000, well inside 32 bits.
  return static_cast<std::int32_t>(std::lround(v * 1e5));
}

/// The string area: each distinct string once, each ending in a zero byte.
class Strings {
 public:
  // Returns the offset of s within the string area. The offset is the size before appending:
  // adding "FR" and then "France" to an empty area gives 0 and 3, and the next new string gets 10.
  // Adding "FR" again gives 0.
  std::uint32_t add(const std::string& s) {
    const auto [it, added] = offsets_.try_emplace(s, static_cast<std::uint32_t>(bytes_.size()));
    if (added) {
      bytes_ += s;
      bytes_.push_back('\0');
    }
    return it->second;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::map<std::string, std::uint32_t> offsets_;
  std::string bytes_;
};

// The names are kept beside the record because the record holds string offsets, while building the
// name keys needs the text.
struct Place {
  fmt::PlaceRecord record;
  std::string name;
  std::string asciiName;
};

// Copies the value's bytes as they lie in memory, so the table has the byte order and struct
// layout of the machine and compiler that built this tool. T must be trivially copyable.
template <typename T>
void put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void padTo4(std::string& out) {
  while (out.size() % 4 != 0) out.push_back('\0');
}

// Characters that would end or change the assembler's quoted file name.
std::string assemblerQuoted(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == '"' || c == '\\') out.push_back('\\');
    if (c == '\n') fail("a new line in the path " + path);
    out.push_back(c);
  }
  return out;
}

// The text as it may stand between the quotes of a C++ string literal.
std::string cppQuoted(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) fail("usage: gen_world DATA_DIR TABLE_FILE SOURCE_FILE");
  const std::string dir = argv[1];
  Strings strings;

  // Countries: code, English name, other names.
  std::vector<fmt::CountryRecord> countries;
  std::map<std::string, std::uint16_t> countryIndex;
  for (const std::string& line : readLines(dir + "/world-countries.tsv")) {
    const std::vector<std::string> f = splitTabs(line);
    if (f.size() != 3 || f[0].size() != 2) fail("world-countries.tsv: bad row \"" + line + "\"");
    // Builds one searchable string of folded names with a bar on both sides of each: code, English
    // name, then the other names. For a third field "ab|c" the loop takes "ab" with start 0 and
    // bar 2, then "c" with start 3 and bar 4. An empty third field adds nothing.
    std::string folded = "|" + names::foldName(f[0]) + "|" + names::foldName(f[1]) + "|";
    std::size_t start = 0;
    while (start < f[2].size()) {
      std::size_t bar = f[2].find('|', start);
      if (bar == std::string::npos) bar = f[2].size();
      folded += names::foldName(f[2].substr(start, bar - start)) + "|";
      start = bar + 1;
    }
    // The index is the size before the push, so this line must stay ahead of the push_back.
    countryIndex[f[0]] = static_cast<std::uint16_t>(countries.size());
    countries.push_back({strings.add(f[0]), strings.add(f[1]), strings.add(folded)});
  }

  // Regions: COUNTRY.CODE and name.
  std::vector<fmt::RegionRecord> regions;
  std::map<std::string, std::uint16_t> regionIndex;
  for (const std::string& line : readLines(dir + "/world-regions.tsv")) {
    const std::vector<std::string> f = splitTabs(line);
    const std::size_t dot = f[0].find('.');
    // The dot must be at position 2, after a two-letter country code: "US.CA" splits into "US" and
    // "CA".
    if (f.size() != 2 || dot != 2) fail("world-regions.tsv: bad row \"" + line + "\"");
    const auto country = countryIndex.find(f[0].substr(0, 2));
    if (country == countryIndex.end()) fail("world-regions.tsv: unknown country in " + f[0]);
    const std::string code = f[0].substr(3);
    regionIndex[f[0]] = static_cast<std::uint16_t>(regions.size());
    regions.push_back({strings.add(code), strings.add(f[1]), strings.add(names::foldName(code)),
                       strings.add(names::foldName(f[1])), country->second, 0});
  }

  // Places: geonameid name asciiname country admin1 latitude longitude population zone.
  std::vector<Place> places;
  std::vector<std::string> zones;
  std::map<std::string, std::uint16_t> zoneIndex;
  for (const std::string& line : readGzipLines(dir + "/world-places.tsv.gz")) {
    const std::vector<std::string> f = splitTabs(line);
    if (f.size() != 9) fail("world-places.tsv.gz: bad row \"" + line + "\"");
    const auto country = countryIndex.find(f[3]);
    if (country == countryIndex.end()) fail("world-places.tsv.gz: unknown country " + f[3]);
    // Unlike an unknown country, an unknown region is not an error; the record then gets kNone.
    const auto region = regionIndex.find(f[3] + "." + f[4]);
    if (f[8].empty() || f[1].empty()) fail("world-places.tsv.gz: no name or zone: " + line);
    // Zones are numbered in order of first appearance. The push below must follow for a new zone,
    // so that zones[n] stays the name numbered n.
    const auto [zone, newZone] =
        zoneIndex.try_emplace(f[8], static_cast<std::uint16_t>(zones.size()));
    if (newZone) zones.push_back(f[8]);
    const long long population = wholeNumber(f[7], "population of " + f[0]);
    // The record holds the population in 32 bits; this check makes the later cast lossless.
    if (population < 0 || population > 0xFFFFFFFFLL) fail("population of " + f[0]);
    Place p;
    p.name = f[1];
    p.asciiName = f[2].empty() ? f[1] : f[2];
    p.record = {strings.add(p.name),
                strings.add(p.asciiName),
                degreesE5(f[5], 90, "latitude of " + f[0]),
                degreesE5(f[6], 180, "longitude of " + f[0]),
                static_cast<std::uint32_t>(population),
                country->second,
                region == regionIndex.end() ? fmt::kNone : region->second,
                zone->second,
                fmt::packSoundCode(names::soundexCode(names::foldName(p.asciiName)).c_str())};
    places.push_back(std::move(p));
  }
  // kNone must stay free as a marker, hence the bound on zones. The check comes before any file is
  // written.
  if (places.empty() || places.size() > 0xFFFFFFF0u || zones.size() >= fmt::kNone)
    fail("the extract holds no places, or too many");

  // The name keys, most populous first within a key.
  struct Key {
    std::string text;
    std::uint32_t place;
  };
  std::vector<Key> keys;
  for (std::uint32_t i = 0; i < places.size(); ++i) {
    const std::string a = names::foldName(places[i].name);
    const std::string b = names::foldName(places[i].asciiName);
    // A place gets two keys when its names fold differently, one when they fold alike, and none
    // when both fold to nothing.
    if (!a.empty()) keys.push_back({a, i});
    if (b != a && !b.empty()) keys.push_back({b, i});
  }
  // Text ascends, population descends because x and y are swapped in the middle term, and place
  // number breaks ties. For equal texts with populations 2000000 and 25000, the test for the
  // larger as x is 25000 < 2000000, so it comes first. No two keys share both text and place, so
  // the order is fully determined.
  std::sort(keys.begin(), keys.end(), [&](const Key& x, const Key& y) {
    return std::tie(x.text, places[y.place].record.population, x.place) <
           std::tie(y.text, places[x.place].record.population, y.place);
  });
  std::vector<fmt::NameKey> keyRecords;
  for (const Key& k : keys) keyRecords.push_back({strings.add(k.text), k.place});

  // Sorts place numbers, not the places, since the keys already refer to places by position. The
  // stable sort leaves equal latitudes in extract order.
  std::vector<std::uint32_t> byLatitude(places.size());
  for (std::uint32_t i = 0; i < places.size(); ++i) byLatitude[i] = i;
  std::stable_sort(byLatitude.begin(), byLatitude.end(), [&](std::uint32_t x, std::uint32_t y) {
    return places[x].record.latitudeE5 < places[y].record.latitudeE5;
  });
  // These strings must be added before the string area is copied into the body; a later add would
  // give an offset to bytes not written.
  std::vector<std::uint32_t> zoneNames;
  for (const std::string& z : zones) zoneNames.push_back(strings.add(z));

  // The table: header, the arrays, the strings.
  fmt::Header h{};
  std::memcpy(h.magic, fmt::kMagic, sizeof h.magic);
  h.placeCount = static_cast<std::uint32_t>(places.size());
  h.countryCount = static_cast<std::uint32_t>(countries.size());
  h.regionCount = static_cast<std::uint32_t>(regions.size());
  h.zoneCount = static_cast<std::uint32_t>(zones.size());
  h.keyCount = static_cast<std::uint32_t>(keyRecords.size());
  std::string body;
  // Gives the offset from the start of the table of whatever is appended next. The header's size
  // is counted in although the header is put in front only at the end, once its offsets are known.
  const auto at = [&body] { return static_cast<std::uint32_t>(sizeof(fmt::Header) + body.size()); };
  h.places = at();
  for (const Place& p : places) put(body, p.record);
  h.countries = at();
  for (const auto& c : countries) put(body, c);
  h.regions = at();
  for (const auto& r : regions) put(body, r);
  h.zones = at();
  for (std::uint32_t z : zoneNames) put(body, z);
  h.keys = at();
  for (const auto& k : keyRecords) put(body, k);
  h.byLatitude = at();
  for (std::uint32_t i : byLatitude) put(body, i);
  h.strings = at();
  body += strings.bytes();
  padTo4(body);
  // Taken after the padding, so it equals the full table size, header included.
  h.size = at();
  std::string table;
  put(table, h);
  table += body;

  {
    std::ofstream out(argv[2], std::ios::binary);
    out.write(table.data(), static_cast<std::streamsize>(table.size()));
    if (!out) fail(std::string("cannot write ") + argv[2]);
  }
  {
    // The path is quoted twice, for the assembler first and for the C++ literal around it second,
    // because the compiler undoes the outer layer first. A path a\b becomes a\\b and then a\\\\b.
    // The .previous directive returns the assembler to the section it was in.
    std::ofstream out(argv[3]);
    out << "// Generated by tools/gen_world.cpp: the world gazetteer's table, embedded as bytes.\n"
           "asm(\".section .rodata.fc_world_table,\\\"a\\\"\\n\"\n"
           "    \".balign 16\\n\"\n"
           "    \".globl fc_world_table\\n\"\n"
           "    \"fc_world_table:\\n\"\n"
           "    \".incbin \\\""
        << cppQuoted(assemblerQuoted(argv[2]))
        << "\\\"\\n\"\n"
           "    \".previous\\n\");\n";
    if (!out) fail(std::string("cannot write ") + argv[3]);
  }
  std::printf("gen_world: %u places, %u countries, %u regions, %u zones, %u name keys, %zu bytes\n",
              h.placeCount, h.countryCount, h.regionCount, h.zoneCount, h.keyCount, table.size());
  return 0;
}
