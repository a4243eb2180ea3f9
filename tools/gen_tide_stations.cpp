// Generates the tide station table from the station extract (data/tide-stations.tsv.gz, written
// by tools/tide-data/extract.mjs): one row a station (a subordinate one with the index of its
// reference station and its offsets) and the constituents packed as bytes, so the program
// reads no file for them and compiles them quickly.
//
//   gen_tide_stations EXTRACT.tsv.gz OUTPUT.cpp

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tides/constituents.h"

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

/// The text as a C++ string literal, every byte outside printable ASCII escaped in octal.
std::string literal(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7f && ch != '"' && ch != '\\' && ch != '?') {
      out += ch;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
      out += escaped;
    }
  }
  return out + "\"";
}

bool readAll(const char* path, std::string& text) {
  gzFile file = gzopen(path, "rb");
  if (!file) return false;
  char buffer[65536];
  int n = 0;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0)
    text.append(buffer, static_cast<std::size_t>(n));
  const bool ok = n == 0;
  gzclose(file);
  return ok;
}

int fail(const std::string& message) {
  std::cerr << "gen_tide_stations: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return fail("usage: gen_tide_stations EXTRACT.tsv.gz OUTPUT.cpp");
  std::string text;
  if (!readAll(argv[1], text)) return fail(std::string("cannot read ") + argv[1]);

  // Row texts are finished once every id's index is known: a subordinate names its reference.
  struct Row {
    std::string head;       // the fields up to the source
    std::string reference;  // "" for a reference station
    std::string offsets;    // the WaterOffsets initialiser
    std::string where;
  };
  std::vector<Row> rowList;
  std::map<std::string, std::size_t> indexOf;
  std::string bytes;
  std::size_t stations = 0, harmonics = 0, subordinates = 0, lineNumber = 0;
  std::string previousId;
  for (const std::string& line : split(text, '\n')) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = split(line, '\t');
    const std::string where = std::string(argv[1]) + ":" + std::to_string(lineNumber) + ": ";
    if (f.size() != 8) return fail(where + "expected 8 fields");
    if (f[0] <= previousId) return fail(where + "ids out of order");
    previousId = f[0];
    const char* source = f[0].rfind("noaa/", 0) == 0    ? "Noaa"
                         : f[0].rfind("ticon/", 0) == 0 ? "Ticon"
                                                        : nullptr;
    if (!source) return fail(where + "unknown source of " + f[0]);
    const long latitude = std::lround(std::stod(f[2]) * 100000.0);
    const long longitude = std::lround(std::stod(f[3]) * 100000.0);
    if (std::labs(latitude) > 9000000 || std::labs(longitude) > 18000000)
      return fail(where + "position out of range");
    const long meanLevel = f[6].empty() ? 0 : std::stol(f[6]);
    const std::size_t first = harmonics;
    Row row;
    row.where = where;
    if (!f[7].empty() && f[7][0] == '@') {
      // @REFERENCE highMinutes lowMinutes highHeight lowHeight ratio|fixed
      const std::vector<std::string> p = split(f[7].substr(1), ' ');
      if (p.size() != 6 || (p[5] != "ratio" && p[5] != "fixed"))
        return fail(where + "bad offsets \"" + f[7] + "\"");
      const long highMinutes = std::stol(p[1]), lowMinutes = std::stol(p[2]);
      if (std::labs(highMinutes) > 1440 || std::labs(lowMinutes) > 1440)
        return fail(where + "time offset out of range");
      row.reference = p[0];
      row.offsets = "{" + std::to_string(highMinutes) + ", " + std::to_string(lowMinutes) + ", " +
                    std::to_string(std::stol(p[3])) + ", " + std::to_string(std::stol(p[4])) +
                    ", " + (p[5] == "ratio" ? "true" : "false") + "}";
      ++subordinates;
    }
    for (const std::string& term :
         row.reference.empty() ? split(f[7], ' ') : std::vector<std::string>{}) {
      const std::vector<std::string> p = split(term, ':');
      if (p.size() != 3) return fail(where + "bad constituent \"" + term + "\"");
      const std::optional<uint8_t> index = tides::constituentIndex(p[0]);
      if (!index) return fail(where + "unknown constituent " + p[0]);
      const long amplitude = std::stol(p[1]), phase = std::stol(p[2]);
      if (amplitude <= 0 || amplitude > 65535 || phase < 0 || phase >= 36000)
        return fail(where + "constituent out of range: " + term);
      for (const long v :
           {static_cast<long>(*index), amplitude & 0xff, amplitude >> 8, phase & 0xff, phase >> 8})
        bytes += static_cast<char>(v);
      ++harmonics;
    }
    if (row.reference.empty() && harmonics == first) return fail(where + "no constituents");
    std::ostringstream head;
    head << "    {" << literal(f[0]) << ", " << literal(f[1]) << ", " << literal(f[4]) << ", "
         << literal(f[5]) << ", " << latitude << ", " << longitude << ", " << meanLevel << ", "
         << first << ", " << harmonics - first << ", StationSource::" << source;
    row.head = head.str();
    indexOf[f[0]] = rowList.size();
    rowList.push_back(row);
    ++stations;
  }

  std::ostringstream rows;
  for (const Row& row : rowList) {
    rows << row.head;
    if (row.reference.empty()) {
      rows << ", -1, {}},\n";
      continue;
    }
    const auto it = indexOf.find(row.reference);
    if (it == indexOf.end() || !rowList[it->second].reference.empty())
      return fail(row.where + "no reference station " + row.reference);
    rows << ", " << it->second << ", " << row.offsets << "},\n";
  }

  std::ofstream out(argv[2]);
  out << "// Generated by tools/gen_tide_stations.cpp from the station extract; do not edit.\n"
      << "#include \"tides/station_table.h\"\n\nnamespace tides::generated {\n\n"
      << "const StationRow kStationRows[] = {\n"
      << rows.str() << "};\nconst std::size_t kStationCount = " << stations << ";\n\n"
      << "const char kHarmonicBytes[] =\n";
  for (std::size_t i = 0; i < bytes.size(); i += 60)
    out << "    " << literal(bytes.substr(i, 60)) << "\n";
  out << "    \"\";\n\n}  // namespace tides::generated\n";
  out.close();
  if (!out) return fail(std::string("cannot write ") + argv[2]);
  std::cout << "gen_tide_stations: " << stations << " stations (" << subordinates
            << " subordinate), " << harmonics << " constituents\n";
  return 0;
}
