// Builds the constant place table from the gazetteer extract in data/.
//
//   gen_places DATA_DIR OUT_DIR [--all]
//       writes OUT_DIR/place_table.cpp and OUT_DIR/place_shortfall.tsv and prints the totals and
//       the areas short of places (with --all: every area's count against its planned count)
//
// Every area of data/illinois-areas.tsv (a county, or a letter range of one) takes the places of
// its county whose names begin with a letter of its range, from three sources in turn, until the
// area's planned count is reached:
//   1. illinois-places.tsv: incorporated places first, then the other rows;
//   2. illinois-places-gnis-later-additions.tsv: hamlets first, then the rows whose name shows a
//      subdivision, park or neighbourhood;
//   3. the raw GNIS file's "(historical)" places of the county, with the suffix removed.
// Within one step the names are taken in alphabetical order. Areas are filled in table order, so
// where two areas of a county share a letter the earlier one takes that letter's names first and
// the later one gets the rest. The fixed rows below are always present, exactly as written.
// Names longer than 19 characters are shortened by the usual abbreviations, then cut.
// Coordinates are rounded to whole arc minutes (degrees * 100 + minutes, west positive).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kNameWidth = 19;
constexpr int kMaxPlacesPerArea = 23;
constexpr int kMaxAreasPerRegion = 22;
constexpr int kTimeZone = 6;
// Every row of the table lies inside these bounds (degrees * 100 + minutes).
constexpr int kSouth = 3700, kNorth = 4230, kEast = 8732, kWest = 9130;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "gen_places: %s\n", what.c_str());
  std::exit(1);
}

// The rows every build must contain, with their area and coordinates. A row with a `replaces`
// name takes the place of that row of the data (the same place under a longer, shortened name).
struct FixedRow {
  const char* area;
  const char* name;
  int latitude;
  int longitude;
  const char* replaces;
  const char* note;
};
constexpr FixedRow kFixedRows[] = {
    {"Adams A-K", "Adams", 3952, 9112, nullptr, "first row of the table"},
    {"Adams A-K", "Hills, Lake in the", 4009, 9100, nullptr, "inverted name with a comma"},
    {"Alexander", "Unity,Hodges Pk Sta", 3709, 8916, "Unity", "shortened to 19 characters"},
    {"Sangamon S-Z", "Springfield", 3948, 8939, nullptr, ""},
    {"Cook C-E", "Chicago", 4151, 8739, nullptr, ""},
    {"Alexander", "Cairo", 3700, 8911, nullptr, "southernmost row"},
    {"Jo Daviess A-H", "Apple River", 4230, 9006, nullptr, "northernmost row"},
    {"Cook C-E", "Calumet City", 4137, 8732, nullptr, "easternmost row"},
    {"Adams L-W", "Meyer", 4009, 9130, nullptr, "westernmost row"},
    {"Woodford B-W", "Woodford", 4051, 8902, nullptr, "last row of the table"},
};

// The area names write four counties differently from the data.
const std::map<std::string, std::string> kCountySpelling = {{"De Kalb", "DeKalb"},
                                                            {"Du Page", "DuPage"},
                                                            {"La Salle", "LaSalle"},
                                                            {"Saint Clair", "St. Clair"}};

// Applied one after another, only while a name is too long.
const std::vector<std::pair<std::string, std::string>> kAbbreviations = {
    {"Station", "Sta"},
    {"Park", "Pk"},
    {"Heights", "Hts"},
    {"Junction", "Jct"},
    {"Mount", "Mt"},
    {"Saint", "St"},
    {"Estates", "Est"},
    {"Subdivision", "Subd"},
    {"Village", "Vlg"},
    {"Center", "Ctr"},
    {"Springs", "Spgs"},
    {"Gardens", "Gdns"},
    {"Terrace", "Ter"},
    {"Crossroads", "Xrds"},
    {"Crossing", "Xing"},
    {"Corners", "Cors"},
    {"Harbor", "Hbr"},
    {"Manufactured", "Mfd"},
    {"Community", "Comm"},
    {"Mobile", "Mbl"},
    {"Addition", "Add"},
    {"Apartments", "Apts"},
    {"Condominiums", "Cond"},
    {"Territory", "Terr"},
    {"Manor", "Mnr"},
    {"Meadows", "Mdws"},
    {"Fort", "Ft"},
    {"Point", "Pt"},
    {"North", "N"},
    {"South", "S"},
    {"East", "E"},
    {"West", "W"},
    {"Greater", "Gtr"},
};

// Words that mark a later addition as a subdivision, park or neighbourhood rather than a hamlet.
const std::set<std::string> kSubdivisionWords = {
    "Acres",     "Addition",     "Apartments", "Club",    "Commons", "Community",   "Condominiums",
    "Court",     "Courts",       "Crest",      "Estate",  "Estates", "Farms",       "Garden",
    "Gardens",   "Heights",      "Highlands",  "Hills",   "Home",    "Homes",       "Housing",
    "Manor",     "Manufactured", "Meadow",     "Meadows", "Mobile",  "Park",        "Place",
    "Plaza",     "Pointe",       "Ridge",      "Shores",  "Square",  "Subdivision", "Terrace",
    "Townhomes", "Trailer",      "Village",    "Woods",   "Condos",  "Lakes",       "Glen"};

struct AreaPlan {
  std::string region;
  std::string name;
  std::string county;  // as the data spells it
  char first = 'A', last = 'Z';
  int planned = 0;
};

// The order in which an area takes its places.
enum Rank {
  kFixed,
  kIncorporated,
  kOtherMainRow,
  kNeighbourhood,  // of the main file
  kHamlet,         // later additions
  kSubdivision,    // later additions
  kHistorical,
};

struct Candidate {
  std::string name;
  int latitude = 0, longitude = 0;
  int rank = 0;  // the order of the sources, kFixed first
  bool taken = false;
};

struct BuiltArea {
  const AreaPlan* plan;
  std::vector<Candidate> rows;
};

std::vector<std::string> splitTabs(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, sep)) out.push_back(field);
  if (!line.empty() && line.back() == sep) out.emplace_back();
  return out;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool alphabetical(const std::string& a, const std::string& b) {
  const std::string la = lower(a), lb = lower(b);
  return la != lb ? la < lb : a < b;
}

// Decimal degrees to degrees * 100 + whole minutes, halves rounded away from zero.
int toAngleDM(double degrees) {
  const double magnitude = std::fabs(degrees);
  long minutes = std::lround(magnitude * 60.0);
  const int value = static_cast<int>(minutes / 60 * 100 + minutes % 60);
  return value;
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::string w;
  for (char c : s) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      w += c;
    } else if (!w.empty()) {
      out.push_back(w);
      w.clear();
    }
  }
  if (!w.empty()) out.push_back(w);
  return out;
}

std::string replaceWord(const std::string& s, const std::string& from, const std::string& to) {
  std::string out;
  size_t i = 0;
  while (i < s.size()) {
    const bool startOk = i == 0 || !std::isalpha(static_cast<unsigned char>(s[i - 1]));
    const size_t end = i + from.size();
    if (startOk && s.compare(i, from.size(), from) == 0 &&
        (end == s.size() || !std::isalpha(static_cast<unsigned char>(s[end])))) {
      out += to;
      i = end;
    } else {
      out += s[i++];
    }
  }
  return out;
}

std::string shorten(std::string name) {
  for (const auto& [from, to] : kAbbreviations) {
    if (static_cast<int>(name.size()) <= kNameWidth) break;
    name = replaceWord(name, from, to);
  }
  if (static_cast<int>(name.size()) > kNameWidth) name.resize(kNameWidth);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::vector<AreaPlan> readPlan(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  std::vector<AreaPlan> plan;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto f = splitTabs(line, '\t');
    if (f.size() != 3) fail("bad area line: " + line);
    AreaPlan a;
    a.region = f[0];
    a.name = f[1];
    a.planned = std::atoi(f[2].c_str());
    std::string county = a.name;
    const size_t blank = county.rfind(' ');
    if (blank != std::string::npos && county.size() - blank == 4 && county[blank + 2] == '-' &&
        std::isupper(static_cast<unsigned char>(county[blank + 1])) &&
        std::isupper(static_cast<unsigned char>(county[blank + 3]))) {
      a.first = county[blank + 1];
      a.last = county[blank + 3];
      county.resize(blank);
    }
    const auto spelled = kCountySpelling.find(county);
    a.county = spelled == kCountySpelling.end() ? county : spelled->second;
    plan.push_back(a);
  }
  return plan;
}

struct Sources {
  std::map<std::string, std::vector<Candidate>> byCounty;
  int outOfBounds = 0;
  int noLetter = 0;
};

void addCandidate(Sources& s, const std::string& county, std::string name, double lat, double lon,
                  int rank) {
  name = shorten(name);
  Candidate c{name, toAngleDM(lat), toAngleDM(lon), rank, false};
  if (c.latitude < kSouth || c.latitude > kNorth || c.longitude < kEast || c.longitude > kWest) {
    ++s.outOfBounds;
    return;
  }
  if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0]))) {
    ++s.noLetter;
    return;
  }
  auto& list = s.byCounty[county];
  // (name, county) stays unique: a later source never repeats a name the county already has.
  for (const auto& other : list)
    if (lower(other.name) == lower(name)) return;
  list.push_back(c);
}

// A name that shows a subdivision, park or the like: "Cherry Lane Estates".
bool isSubdivision(const std::string& name) {
  for (const auto& w : words(name))
    if (kSubdivisionWords.count(w)) return true;
  return false;
}

// A name made of the name of an earlier row of the county and more words shows a part of that
// place: "Chicago Lawn".
bool namedAfterPlace(const Sources& s, const std::string& county, const std::string& name) {
  const auto list = s.byCounty.find(county);
  if (list == s.byCounty.end()) return false;
  for (const auto& place : list->second)
    if (place.rank <= kOtherMainRow && name.size() > place.name.size() + 1 &&
        name.compare(0, place.name.size() + 1, place.name + " ") == 0)
      return true;
  return false;
}

void readTsv(Sources& s, const std::string& path, bool laterAdditions) {
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    const auto f = splitTabs(line, '\t');
    if (f.size() < 6) fail("bad row in " + path + ": " + line);
    int rank;
    if (!laterAdditions) {
      // GeoNames lists a city's neighbourhoods as populated places ("Chicago Lawn").
      const bool geoNames = f[5] == "populated place (GeoNames)";
      rank = f[5].rfind("incorporated", 0) == 0           ? kIncorporated
             : geoNames && namedAfterPlace(s, f[1], f[0]) ? kNeighbourhood
                                                          : kOtherMainRow;
    } else {
      rank = isSubdivision(f[0]) || namedAfterPlace(s, f[1], f[0]) ? kSubdivision : kHamlet;
    }
    addCandidate(s, f[1], f[0], std::atof(f[2].c_str()), std::atof(f[3].c_str()), rank);
  }
}

void readHistorical(Sources& s, const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  std::string line;
  std::getline(in, line);  // header
  const std::string suffix = " (historical)";
  while (std::getline(in, line)) {
    const auto f = splitTabs(line, '|');
    if (f.size() < 11) fail("bad GNIS line: " + line);
    const std::string& name = f[1];
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const double lat = std::atof(f[9].c_str()), lon = std::atof(f[10].c_str());
    if (lat == 0.0 || lon == 0.0) continue;  // coordinates unknown
    addCandidate(s, f[5], name.substr(0, name.size() - suffix.size()), lat, lon, kHistorical);
  }
}

void placeFixedRows(Sources& s, const std::vector<AreaPlan>& plan) {
  for (const auto& row : kFixedRows) {
    const auto area = std::find_if(plan.begin(), plan.end(),
                                   [&](const AreaPlan& a) { return a.name == row.area; });
    if (area == plan.end()) fail(std::string("no area ") + row.area);
    auto& list = s.byCounty[area->county];
    const std::string match = row.replaces ? row.replaces : row.name;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Candidate& c) { return c.name == match; });
    if (it == list.end()) {
      list.push_back({row.name, row.latitude, row.longitude, kFixed, false});
      continue;
    }
    if (it->latitude != row.latitude || it->longitude != row.longitude)
      fail(std::string("the data moved ") + row.name + ": " + std::to_string(it->latitude) + " " +
           std::to_string(it->longitude));
    it->name = row.name;
    it->rank = kFixed;
  }
}

std::vector<BuiltArea> fill(Sources& s, const std::vector<AreaPlan>& plan) {
  std::vector<BuiltArea> built;
  for (const auto& area : plan) {
    auto& list = s.byCounty[area.county];
    std::vector<Candidate*> pool;
    for (auto& c : list)
      if (!c.taken && c.name[0] >= area.first && c.name[0] <= area.last) pool.push_back(&c);
    std::stable_sort(pool.begin(), pool.end(), [](const Candidate* a, const Candidate* b) {
      return a->rank != b->rank ? a->rank < b->rank : alphabetical(a->name, b->name);
    });
    BuiltArea b{&area, {}};
    for (Candidate* c : pool) {
      if (static_cast<int>(b.rows.size()) == area.planned) break;
      c->taken = true;
      b.rows.push_back(*c);
    }
    std::stable_sort(b.rows.begin(), b.rows.end(), [](const Candidate& x, const Candidate& y) {
      return alphabetical(x.name, y.name);
    });
    built.push_back(std::move(b));
  }
  return built;
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

void writeTable(const std::string& path, const std::vector<BuiltArea>& built) {
  std::ofstream out(path);
  if (!out) fail("cannot write " + path);
  out << "// Generated by tools/gen_places.cpp from data/; do not edit.\n"
         "#include \"places/place_database.h\"\n\nnamespace places {\nnamespace {\n\n"
         "constexpr PlaceRow kRows[] = {\n";
  for (const auto& a : built)
    for (const auto& r : a.rows)
      out << "    {" << quoted(r.name) << ", " << r.latitude << ", " << r.longitude << "},\n";
  out << "};\n\nconstexpr Area kAreas[] = {\n";
  size_t offset = 0;
  for (const auto& a : built) {
    out << "    {" << quoted(a.plan->name) << ", {kRows + " << offset << ", " << a.rows.size()
        << "}, " << kTimeZone << "},\n";
    offset += a.rows.size();
  }
  out << "};\n\nconstexpr Region kRegions[] = {\n";
  size_t first = 0;
  for (size_t i = 0; i < built.size();) {
    size_t j = i;
    while (j < built.size() && built[j].plan->region == built[i].plan->region) ++j;
    out << "    {" << quoted(built[i].plan->region) << ", {kAreas + " << first << ", " << j - i
        << "}},\n";
    first = j;
    i = j;
  }
  out << "};\n\n}  // namespace\n\n"
         "const PlaceDatabase& placeDatabase() {\n"
         "  static constexpr PlaceDatabase database{kRegions, \"Illinoise\", 3600, 4300, 8700, "
         "9200};\n"
         "  return database;\n}\n\n}  // namespace places\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "--all"))
    fail("usage: gen_places DATA_DIR OUT_DIR [--all]");
  const std::string data = argv[1], outDir = argv[2];
  const bool everyArea = argc == 4;
  const auto plan = readPlan(data + "/illinois-areas.tsv");

  Sources sources;
  readTsv(sources, data + "/illinois-places.tsv", false);
  readTsv(sources, data + "/illinois-places-gnis-later-additions.tsv", true);
  readHistorical(sources, data + "/gnis-illinois-populated-places-20150401.txt");
  placeFixedRows(sources, plan);
  const auto built = fill(sources, plan);

  // Checks of the table's shape, then the totals.
  std::map<std::string, int> areasPerRegion;
  int places = 0, planned = 0;
  int south = 9999, north = 0, east = 9999, west = 0;
  for (const auto& a : built) {
    ++areasPerRegion[a.plan->region];
    places += static_cast<int>(a.rows.size());
    planned += a.plan->planned;
    if (a.plan->planned > kMaxPlacesPerArea) fail("area too large: " + a.plan->name);
    for (const auto& r : a.rows) {
      if (static_cast<int>(r.name.size()) > kNameWidth) fail("name too long: " + r.name);
      south = std::min(south, r.latitude);
      north = std::max(north, r.latitude);
      east = std::min(east, r.longitude);
      west = std::max(west, r.longitude);
    }
  }
  for (const auto& [region, count] : areasPerRegion)
    if (count > kMaxAreasPerRegion - 1) fail("region too large: " + region);
  if (south != kSouth || north != kNorth || east != kEast || west != kWest)
    fail("the bounds moved");
  if (built.front().rows.front().name != "Adams" || built.back().rows.back().name != "Woodford")
    fail("the first or the last row moved");

  writeTable(outDir + "/place_table.cpp", built);

  std::ofstream shortfall(outDir + "/place_shortfall.tsv");
  shortfall << "# area\tplanned\tbuilt\tmissing\n";
  std::printf("gen_places: %zu regions, %zu areas, %d places of %d planned\n",
              areasPerRegion.size(), built.size(), places, planned);
  std::printf("gen_places: bounds latitude %d..%d, longitude %d..%d\n", south, north, east, west);
  std::printf(
      "gen_places: %d data rows outside the bounds and %d without a leading letter left out\n",
      sources.outOfBounds, sources.noLetter);
  for (const auto& a : built) {
    const int have = static_cast<int>(a.rows.size());
    const bool isShort = have < a.plan->planned;
    if (isShort)
      shortfall << a.plan->name << '\t' << a.plan->planned << '\t' << have << '\t'
                << a.plan->planned - have << '\n';
    if (isShort || everyArea)
      std::printf("gen_places: %s %-16s %2d of %2d\n", isShort ? "short " : "area  ",
                  a.plan->name.c_str(), have, a.plan->planned);
  }
  for (const auto& row : kFixedRows) {
    bool found = false;
    for (const auto& a : built)
      for (const auto& r : a.rows)
        if (a.plan->name == row.area && r.name == row.name && r.latitude == row.latitude &&
            r.longitude == row.longitude)
          found = true;
    if (!found) fail(std::string("fixed row missing: ") + row.name);
    std::printf("gen_places: row    %-16s %-19s %d %d %s\n", row.area, row.name, row.latitude,
                row.longitude, row.note);
  }
  return 0;
}
