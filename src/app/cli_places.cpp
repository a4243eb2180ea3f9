// finnowcast places: the places a name finds, in the Illinois table and the world gazetteer.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/command_error.h"
#include "app/commands.h"
#include "app/place_resolution.h"
#include "export/json_writer.h"
#include "names/name_fold.h"
#include "places/place_database.h"
#include "places/place_lookup.h"
#include "world/world_search.h"

namespace app {
namespace {

/// A table place and its world namesake count as one town within this distance.
constexpr double kSameTownKilometres = 25;

/// One line of the list.
struct Listed {
  std::string name, region, country;
  // Empty when no population is known, as for a table place without a world namesake nearby. The
  // table then shows a dash and the JSON leaves the key out, so an unknown population can't be
  // taken for zero.
  std::optional<std::uint32_t> population;
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
  std::string timeZone;  // "" for a table place: its clock is TZ
  bool table = false;
  std::string query;  // a --place text that gives this place
};

// Packed coordinates hold degrees times 100 plus minutes: 4150 is 41 degrees 50 minutes, giving 41
// + 50/60 = 41.8333. The sign is set aside first and put back at the end, so -4150 gives -41.8333.
double degreesOf(int packed) {
  const int a = std::abs(packed);
  const double d = a / 100 + (a % 100) / 60.0;
  return packed < 0 ? -d : d;
}

/// Display width of UTF-8 text: one column a character.
std::size_t columns(std::string_view s) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte letter such as é
  // counts once. Byte lengths would push the columns after an accented name out of line.
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string padded(const std::string& s, std::size_t width, bool right = false) {
  const std::size_t w = columns(s);
  // The test comes before the subtraction because both values are unsigned: text wider than the
  // column would otherwise wrap round to a huge fill. Such text is returned whole, not cut.
  const std::string fill(w < width ? width - w : 0, ' ');
  return right ? fill + s : s + fill;
}

std::string withThousands(std::uint32_t n) {
  std::string digits = std::to_string(n);
  // Works from the right so that an inserted comma doesn't move the positions still to come:
  // 1234567 becomes 1234,567 at i = 4 and 1,234,567 at i = 1. Stopping at i > 0 keeps 123 from
  // getting a leading comma.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), ",");
  return digits;
}

std::string degreesText(double d) {
  char text[32];
  // Four decimals are about 11 metres of latitude, enough for a list; the JSON output gives five.
  std::snprintf(text, sizeof text, "%.4f", d);
  return text;
}

/// The table places the query names, then the world's, most populous first; a world place
/// that is a table place's own town is shown once, as the table place.
std::vector<Listed> listPlaces(const std::string& query, std::size_t limit) {
  std::vector<Listed> out;
  const std::vector<places::PlaceMatch> table = places::findPlacesByName(query);
  std::vector<std::uint32_t> shown;  // world places already listed as table places
  for (const places::PlaceMatch& m : table) {
    // The limit counts table places too. When there are more of them than the limit allows, the
    // function returns here and the world gazetteer isn't searched by name.
    if (out.size() == limit) return out;
    Listed l;
    l.name = m.place.name;
    l.region = m.areaName + " (Illinois)";
    l.country = "United States";
    l.latitude = degreesOf(m.place.latitude);
    // Table longitudes are positive to the west and Listed is positive to the east, hence the
    // minus: 8938 becomes -89.6333.
    l.longitude = -degreesOf(m.place.longitude);
    l.table = true;
    // The area name is part of the query so that the text picks out this place among table places
    // sharing its name.
    l.query = m.place.name + ", " + m.areaName;
    // Only the nearest world place is tested, and it must also have the same name after folding.
    // Distance alone would merge neighbouring towns, and the name alone would merge namesakes far
    // apart. A match lends its population to the table row and is remembered so the world loop can
    // leave it out.
    if (const auto same = world::nearestPlace(l.latitude, l.longitude, kSameTownKilometres);
        same && names::foldName(same->place.name) == names::foldName(m.place.name)) {
      l.population = same->place.population;
      shown.push_back(same->place.index);
    }
    out.push_back(std::move(l));
  }
  // Asks for as many extra places as may be dropped as duplicates: with a limit of 20 and 3
  // already shown, 23 are requested, so 3 skips still leave 20.
  for (const world::WorldPlace& p : world::findPlaces(query, limit + shown.size())) {
    if (out.size() == limit) break;
    // Compared by gazetteer index and not by name, so another town of the same name elsewhere is
    // still listed.
    if (std::find(shown.begin(), shown.end(), p.index) != shown.end()) continue;
    Listed l;
    l.name = p.name;
    l.region = p.regionName;
    l.country = p.countryName;
    l.population = p.population;
    l.latitude = p.latitude;
    l.longitude = p.longitude;
    l.timeZone = p.timeZone;
    l.query = world::queryFor(p);
    out.push_back(std::move(l));
  }
  return out;
}

// Every cell is turned into text before anything is laid out, because a column's width depends on
// its widest cell in all the rows.
std::string placesText(const std::string& query, const std::vector<Listed>& list) {
  const std::vector<std::string> heads = {"name",     "region",    "country", "population",
                                          "latitude", "longitude", "zone",    "--place"};
  std::vector<std::vector<std::string>> rows;
  for (const Listed& l : list) {
    // Empty fields become a dash so that each row has a visible entry in each column. The cells
    // must stay in the order and number of heads, since widths and alignment go by position.
    rows.push_back({l.name, l.region.empty() ? "-" : l.region, l.country,
                    l.population ? withThousands(*l.population) : "-", degreesText(l.latitude),
                    degreesText(l.longitude), l.table ? "TZ (table place)" : l.timeZone,
                    l.query.empty() ? "-" : "\"" + l.query + "\""});
  }
  std::vector<std::size_t> width(heads.size());
  for (std::size_t c = 0; c < heads.size(); ++c) {
    // Starting from the heading's width keeps a column of short values from being narrower than
    // its title.
    width[c] = columns(heads[c]);
    for (const auto& r : rows) width[c] = std::max(width[c], columns(r[c]));
  }
  const auto line = [&](const std::vector<std::string>& cells) {
    std::string s;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // Columns 3 to 5, counted from 0, are population, latitude and longitude; they are set to
      // the right so their digits line up. Moving a column means changing this range.
      const bool number = c >= 3 && c <= 5;
      if (c > 0) s += "  ";
      // The last cell isn't padded, so lines don't end in a run of spaces.
      s += c + 1 == cells.size() ? cells[c] : padded(cells[c], width[c], number);
    }
    return s + "\n";
  };
  std::string out = std::to_string(list.size()) + (list.size() == 1 ? " place" : " places") +
                    " for \"" + printable(query) +
                    "\": table places first, then the most populous first\n";
  out += line(heads);
  // The line's own newline is taken off before printable sees the text and put back afterwards, so
  // the row break doesn't depend on how printable treats control characters.
  for (const auto& r : rows) out += printable(line(r).substr(0, line(r).size() - 1)) + "\n";
  return out;
}

// Population and time zone are left out when unknown, while the other keys are present for each
// place, with an empty string where there is no text. Readers must therefore test for those two
// keys.
std::string placesJson(const std::string& query, const std::vector<Listed>& list) {
  exporter::JsonWriter w;
  w.beginObject();
  w.key("query");
  w.value(query);
  w.key("places");
  w.beginArray();
  for (const Listed& l : list) {
    w.beginObject();
    w.key("name");
    w.value(l.name);
    w.key("region");
    w.value(l.region);
    w.key("country");
    w.value(l.country);
    if (l.population) {
      w.key("population");
      w.value(static_cast<int>(*l.population));
    }
    w.key("latitude");
    w.fixed(l.latitude, 5);
    w.key("longitude");
    w.fixed(l.longitude, 5);
    if (!l.timeZone.empty()) {
      w.key("timeZone");
      w.value(l.timeZone);
    }
    w.key("table");
    w.value(l.table);
    w.key("place");
    w.value(l.query);
    w.endObject();
  }
  w.endArray();
  w.endObject();
  return w.finish();
}

// The table has no stored total, so the places are summed area by area through each region.
std::size_t tablePlaceCount() {
  std::size_t n = 0;
  for (const places::Region& r : places::placeDatabase().regions)
    for (const places::Area& a : r.areas) n += a.places.size();
  return n;
}

}  // namespace

const Command& placesCommand() {
  static const Command kCommand{
      "places",
      "The places a name finds, as --place takes it: those of the Illinois table first, then "
      "those of the world gazetteer, most populous first.",
      {
          textOption("--query", "NAME",
                     "the name, as --place takes it (\"Springfield\", \"Springfield, MO\"); the "
                     "option's name may be left out",
                     1, 80)
              .positional()
              .mandatory(),
          numberOption("--limit", "N", "list at most N places (20 if not given)", 1, 100000),
          flagOption("--json", "write JSON instead of a table"),
          flagOption("--count", "print the number of places in each gazetteer").standalone(),
      },
      "Each line gives the name, region, country, population, coordinates in decimal degrees "
      "(north and east positive), the time zone (a table place's clock is TZ) and a --place "
      "text that gives that place.\n"
      "A name that finds nothing is exit status 2, with up to five places of near names.\n"};
  return kCommand;
}

// A count request is answered first and alone. Otherwise one list is made and printed in either
// form, and an empty list becomes an error instead of an empty table.
int runPlaces(const OptionValues& values) {
  const Command& command = placesCommand();
  // --count is standalone and can come without --query, so it must be handled before the query is
  // read below.
  if (values.has("--count")) {
    const std::size_t world = world::placeCount();
    const std::size_t table = tablePlaceCount();
    if (values.has("--json")) {
      std::printf("{\n  \"world\": %zu,\n  \"table\": %zu\n}\n", world, table);
    } else {
      std::printf("%zu places in the world gazetteer, %zu in the Illinois table\n", world, table);
    }
    return 0;
  }
  const std::string& query = values.at("--query").text;
  const std::size_t limit =
      values.has("--limit") ? static_cast<std::size_t>(values.at("--limit").number) : 20;
  const std::vector<Listed> list = listPlaces(query, limit);
  if (list.empty()) {
    // The search gave only an empty list, so the name is resolved again the way --place does it,
    // just for the error text that explains the failure.
    return commandError(command.name, resolvePlaceName(query, 2000).error);
  }
  const std::string text = values.has("--json") ? placesJson(query, list) : placesText(query, list);
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace app
