#include "places/user_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "pc/port_device.h"
#include "places/current_place.h"
#include "places/special_places.h"
#include "print/printer_state.h"
#include "state/app_state.h"

namespace places {
namespace {

constexpr int kDefaultPrinterModel = 46;
constexpr int kLastPrinterModel = 123;
constexpr const char* kDefaultPort = "LPT1";
constexpr const char* kHeadingLine = "........NAME........ ##,## ###,## ##\n";
// A profile the program writes is under 1 KB; anything past these limits is not a profile's.
constexpr size_t kMaxFileBytes = 64 * 1024;
constexpr size_t kMaxLineBytes = 256;
// Numbers are read saturated to this magnitude, which no valid field comes near.
constexpr long kNumberLimit = 1000000;

// The file's contents, at most kMaxFileBytes of them; nothing when it is not a regular file
// that can be opened. The open never blocks (a FIFO of that name would wait for a writer for
// ever) and nothing but a regular file is read, so no device or pipe can hold up start-up.
std::optional<std::string> readProfileBytes(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> data;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    data.emplace(kMaxFileBytes, '\0');
    size_t got = 0;
    while (got < data->size()) {
      const ssize_t n = read(fd, data->data() + got, data->size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    data->resize(got);
  }
  close(fd);
  return data;
}

// The text's lines, each cut to kMaxLineBytes, without line ends (a DOS "\r" included).
std::vector<std::string> splitLines(std::string_view data) {
  std::vector<std::string> lines;
  data = data.substr(0, kMaxFileBytes);
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    std::string line(data.substr(start, std::min(end - start, kMaxLineBytes)));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Reads a line the way the profile's formats describe it: characters, white space that may
// be absent, decimal numbers and literal separators. Every read fails safely at the line's end.
class LineScanner {
 public:
  explicit LineScanner(std::string_view line) : line_(line) {}

  void skipSpace() {
    while (pos_ < line_.size() && std::isspace(static_cast<unsigned char>(line_[pos_]))) ++pos_;
  }
  bool character(char& c) {
    if (pos_ >= line_.size()) return false;
    c = line_[pos_++];
    return true;
  }
  bool literal(char c) {
    if (pos_ >= line_.size() || line_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool number(long& value) {
    skipSpace();
    size_t p = pos_;
    const bool negative = p < line_.size() && line_[p] == '-';
    if (p < line_.size() && (line_[p] == '-' || line_[p] == '+')) ++p;
    if (p >= line_.size() || !std::isdigit(static_cast<unsigned char>(line_[p]))) return false;
    long v = 0;
    for (; p < line_.size() && std::isdigit(static_cast<unsigned char>(line_[p])); ++p)
      v = std::min(kNumberLimit, v * 10 + (line_[p] - '0'));
    pos_ = p;
    value = negative ? -v : v;
    return true;
  }
  // Exactly n characters, or fewer where the line ends (when allowed).
  bool characters(size_t n, std::string& out, bool allowShort) {
    const size_t left = line_.size() - pos_;
    if (left < n && !allowShort) return false;
    out = std::string(line_.substr(pos_, std::min(n, left)));
    pos_ += out.size();
    return true;
  }

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

std::string trimBlanks(std::string_view s) {
  size_t first = 0, last = s.size();
  while (first < last && s[first] == ' ') ++first;
  while (last > first && s[last - 1] == ' ') --last;
  return std::string(s.substr(first, last - first));
}

struct Settings {
  long region = 0, area = 0, place = 0;
  long printer = kDefaultPrinterModel;
  std::string port = kDefaultPort;
};

// "%c %c %c %d %9c": three letters, the printer model, the port name. Fields that cannot be
// read keep their defaults.
Settings scanSettings(std::string_view line) {
  Settings s;
  LineScanner in(line);
  char letters[3];
  for (int i = 0; i < 3; ++i) {
    if (!in.character(letters[i])) return s;
    in.skipSpace();
  }
  s.region = static_cast<unsigned char>(letters[0]) - 'A';
  s.area = static_cast<unsigned char>(letters[1]) - 'A';
  s.place = static_cast<unsigned char>(letters[2]) - 'A';
  long printer = 0;
  if (!in.number(printer)) return s;
  s.printer = printer;
  in.skipSpace();
  std::string port;
  if (in.characters(9, port, true) && !port.empty()) s.port = port;
  return s;
}

// "%20c %d,%d %d,%d %d": the name and the coordinates; false for a line that does not scan.
bool scanPlaceLine(std::string_view line, Place& place) {
  LineScanner in(line);
  std::string name;
  long latDeg, latMin, lonDeg, lonMin, zone;
  if (!in.characters(PLACE_NAME_WIDTH, name, false)) return false;
  if (!in.number(latDeg) || !in.literal(',') || !in.number(latMin)) return false;
  if (!in.number(lonDeg) || !in.literal(',') || !in.number(lonMin)) return false;
  if (!in.number(zone)) return false;
  // Minutes outside 0..59 are no angle the program writes; such a line is dropped like one
  // outside the state.
  if (latMin < 0 || latMin > 59 || lonMin < 0 || lonMin > 59) return false;
  const long latitude = latDeg * 100 + latMin, longitude = lonDeg * 100 + lonMin;
  if (isOutOfState(static_cast<int>(latitude), static_cast<int>(longitude))) return false;
  if (zone < 5 || zone > 10) return false;
  place = Place{trimBlanks(name), static_cast<AngleDM>(latitude), static_cast<AngleDM>(longitude),
                static_cast<int16_t>(zone)};
  return true;
}

bool choosable(const std::string& name) {
  return name.empty() || (name[0] != '#' && name[0] != '-');
}

// Brings the selection to an entry the pick lists can show as chosen.
void repairSelection(Settings& s) {
  const PlaceDatabase& db = placeDatabase();
  if (s.region < 0 || s.region >= db.regionCount()) s.region = 0;
  const Region& region = db.regions[static_cast<size_t>(s.region)];
  if (s.area < 0 || s.area > region.areaCount()) s.area = 0;
  std::vector<std::string> list = placeListOf(static_cast<int>(s.region), static_cast<int>(s.area));
  if (list.empty()) {
    s.area = 0;
    s.place = 0;
    return;
  }
  const long n = static_cast<long>(list.size());
  if (s.place < 0 || s.place >= n) s.place = 0;
  for (long step = 0; step < n; ++step) {
    const long p = (s.place + step) % n;
    if (choosable(list[static_cast<size_t>(p)])) {
      s.place = p;
      return;
    }
  }
  s.area = 0;
  s.place = 0;
}

}  // namespace

void readUserProfile(const std::string& path) {
  applyUserProfile(readProfileBytes(path));
}

void applyUserProfile(const std::optional<std::string>& contents) {
  SpecialPlaces& specials = specialPlaces();
  specials.clear();
  const std::vector<std::string> lines =
      contents ? splitLines(*contents) : std::vector<std::string>{};
  Settings settings;
  if (!lines.empty()) {
    settings = scanSettings(lines[0]);
    if (settings.printer < 0 || settings.printer > kLastPrinterModel)
      settings.printer = kDefaultPrinterModel;
    settings.port = trimBlanks(settings.port);
    // Only the names the printer dialog offers; nothing read from the file names another path.
    if (!pc::isPortName(settings.port) && !pc::isDateFileName(settings.port))
      settings.port = kDefaultPort;
    // lines[1] is the heading line.
    for (size_t i = 2; i < lines.size() && !specials.full(); ++i) {
      Place place;
      if (scanPlaceLine(lines[i], place)) specials.add(std::move(place));
    }
  }
  repairSelection(settings);

  print::PrinterState& printer = print::printerState();
  printer.printerIndex = static_cast<int>(settings.printer);
  printer.portName = settings.port;
  state::AppState& state = state::appState();
  state.regionIndex = static_cast<int16_t>(settings.region);
  state.areaIndex = static_cast<int16_t>(settings.area);
  state.placeIndex = static_cast<int16_t>(settings.place);
  loadCurrentPlace();
}

std::string userProfileText() {
  const state::AppState& state = state::appState();
  const print::PrinterState& printer = print::printerState();
  std::string text;
  char line[160];
  std::snprintf(line, sizeof line, "%c %c %c %3d %-12s%-7s%-5s%-9s\n", 'A' + state.regionIndex,
                'A' + state.areaIndex, 'A' + state.placeIndex, printer.printerIndex,
                printer.portName.c_str(), "LAT", "LON", "TimeZone");
  text += line;
  text += kHeadingLine;
  for (const Place& p : specialPlaces().inUse()) {
    // The name goes out byte for byte, padded to its column.
    std::string name = p.name.substr(0, PLACE_NAME_WIDTH);
    name.resize(PLACE_NAME_WIDTH, ' ');
    std::snprintf(line, sizeof line, " %2d,%02d %3d,%02d %2d\n", p.latitude / 100, p.latitude % 100,
                  p.longitude / 100, p.longitude % 100, p.timeZone);
    text += name;
    text += line;
  }
  return text;
}

}  // namespace places
