#include "pc/time_zone.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace pc {

namespace {

constexpr const char* kZoneDirectory = "/usr/share/zoneinfo";

// A regular file that starts like zone data ("TZif").
bool isZoneFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  char magic[4] = {};
  const bool zone = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                    read(fd, magic, sizeof magic) == static_cast<ssize_t>(sizeof magic) &&
                    std::memcmp(magic, "TZif", sizeof magic) == 0;
  close(fd);
  return zone;
}

bool inZoneDatabase(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  if (name.front() == '/') return isZoneFile(std::string(name));
  const char* dir = std::getenv("TZDIR");
  return isZoneFile(std::string(dir != nullptr && *dir ? dir : kZoneDirectory) + "/" +
                    std::string(name));
}

// Reads the POSIX TZ syntax: std offset [dst [offset] [,start[/time],end[/time]]].
class PosixRule {
 public:
  explicit PosixRule(std::string_view s) : s_(s) {}

  bool valid() {
    if (!name() || !offset(24)) return false;
    if (atEnd()) return true;
    if (!name()) return false;
    if (!atEnd() && peek() != ',' && !offset(24)) return false;
    if (atEnd()) return true;
    return take(',') && date() && take(',') && date() && atEnd();
  }

 private:
  bool atEnd() const { return pos_ == s_.size(); }
  char peek() const { return atEnd() ? '\0' : s_[pos_]; }
  bool take(char c) {
    if (peek() != c) return false;
    ++pos_;
    return true;
  }
  static bool isAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  // Three or more letters, or <...> of letters, digits and signs.
  bool name() {
    const std::size_t start = pos_;
    if (take('<')) {
      while (!atEnd() && (isAlpha(peek()) || isDigit(peek()) || peek() == '+' || peek() == '-'))
        ++pos_;
      return pos_ - start - 1 >= 3 && take('>');
    }
    while (isAlpha(peek())) ++pos_;
    return pos_ - start >= 3;
  }
  // A number of at most `digits` digits, within low..high.
  bool number(int digits, int low, int high) {
    int value = 0, count = 0;
    while (isDigit(peek()) && count < digits) {
      value = value * 10 + (s_[pos_++] - '0');
      ++count;
    }
    return count > 0 && value >= low && value <= high;
  }
  // [+-]hh[:mm[:ss]] with hours up to the limit.
  bool offset(int hourLimit) {
    if (!take('+')) take('-');
    if (!number(hourLimit > 99 ? 3 : 2, 0, hourLimit)) return false;
    for (int part = 0; part < 2 && take(':'); ++part)
      if (!number(2, 0, 59)) return false;
    return true;
  }
  // Jn (1..365), n (0..365) or Mm.w.d, then an optional /time.
  bool date() {
    bool ok = false;
    if (take('J')) {
      ok = number(3, 1, 365);
    } else if (take('M')) {
      ok = number(2, 1, 12) && take('.') && number(1, 1, 5) && take('.') && number(1, 0, 6);
    } else {
      ok = number(3, 0, 365);
    }
    if (ok && take('/')) ok = offset(167);
    return ok;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

bool knownTimeZone(std::string_view tz) {
  if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
  if (tz.empty()) return true;
  return inZoneDatabase(tz) || PosixRule(tz).valid();
}

}  // namespace pc
