#include "pc/zone_clock.h"

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "pc/clock.h"
#include "pc/posix_zone_rule.h"

namespace pc {

/// From `start` on (to the next period's start) the clock is `offset` seconds east of UTC.
struct ZoneClock::Period {
  std::time_t start = 0;
  int offset = 0;
  bool dst = false;
};

struct ZoneClock::Zone {
  std::optional<cctz::time_zone> tz;  // a zone of the database; none for a rule or an offset
  std::vector<Period> periods;        // in time order; the first starts at kTableStart
};

namespace {

using Seconds = std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds>;

// The table spans 1800..2199, well around the program's years; beyond it a database zone is
// asked directly and a rule keeps its last period.
constexpr int kFirstTableYear = 1800;
constexpr int kLastTableYear = 2199;
const std::time_t kTableStart =
    static_cast<std::time_t>(daysFromCivil(kFirstTableYear, 1, 1)) * 86400;
const std::time_t kTableEnd =
    static_cast<std::time_t>(daysFromCivil(kLastTableYear + 1, 1, 1)) * 86400;

constexpr const char* kZoneDirectory = "/usr/share/zoneinfo";

Seconds timePoint(std::time_t instant) {
  return Seconds(std::chrono::seconds(instant));
}

std::time_t instantOfPoint(const Seconds& point) {
  return static_cast<std::time_t>(point.time_since_epoch().count());
}

// True when the name leads to a regular file: the library then reads it; a pipe or a device
// in the database's place is never opened for a blocking read.
bool regularZoneFile(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  std::string path;
  if (name.front() == '/') {
    path = std::string(name);
  } else {
    const char* dir = std::getenv("TZDIR");
    path = std::string(dir != nullptr && *dir ? dir : kZoneDirectory) + "/" + std::string(name);
  }
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

long floorDiv(long long a, long b) {
  return static_cast<long>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

CivilTime civilOf(std::time_t instant, int offset, bool dst) {
  const long long local = static_cast<long long>(instant) + offset;
  const long days = floorDiv(local, 86400);
  const long second = static_cast<long>(local - static_cast<long long>(days) * 86400);
  const CivilDate date = civilFromDays(days);
  CivilTime t;
  t.year = static_cast<int>(date.year);
  t.month = date.month;
  t.day = date.day;
  t.hour = static_cast<int>(second / 3600);
  t.minute = static_cast<int>(second / 60 % 60);
  t.second = static_cast<int>(second % 60);
  t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  t.yearDay = static_cast<int>(days - daysFromCivil(date.year, 1, 1));
  t.offsetSeconds = offset;
  t.daylightSaving = dst;
  return t;
}

CivilTime civilOfTm(const std::tm& tm) {
  CivilTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.weekday = tm.tm_wday;
  t.yearDay = tm.tm_yday;
  t.offsetSeconds = static_cast<int>(tm.tm_gmtoff);
  t.daylightSaving = tm.tm_isdst > 0;
  return t;
}

}  // namespace

ZoneClock::ZoneClock(std::shared_ptr<const Zone> zone, std::string name)
    : zone_(std::move(zone)), name_(std::move(name)) {}

std::optional<ZoneClock> ZoneClock::load(std::string_view name) {
  if (!regularZoneFile(name)) return std::nullopt;
  auto zone = std::make_shared<Zone>();
  cctz::time_zone tz;
  if (!cctz::load_time_zone(std::string(name), &tz)) return std::nullopt;
  zone->tz = tz;
  // Each change's instant follows from the local time it happened at and the offset before.
  const auto first = tz.lookup(timePoint(kTableStart));
  zone->periods.push_back({kTableStart, first.offset, first.is_dst});
  std::time_t at = kTableStart;
  cctz::time_zone::civil_transition change;
  while (tz.next_transition(timePoint(at), &change)) {
    const std::time_t instant =
        static_cast<std::time_t>((change.from - cctz::civil_second(1970, 1, 1, 0, 0, 0))) -
        zone->periods.back().offset;
    if (instant <= at || instant >= kTableEnd) break;
    const auto after = tz.lookup(timePoint(instant));
    zone->periods.push_back({instant, after.offset, after.is_dst});
    at = instant;
  }
  return ZoneClock(std::move(zone), std::string(name));
}

std::optional<ZoneClock> ZoneClock::fromTz(std::string_view tz) {
  if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
  if (tz.empty()) {
    ZoneClock utc = fixedMinutesEast(0);
    utc.name_ = "UTC";
    return utc;
  }
  if (std::optional<ZoneClock> zone = load(tz)) return zone;
  const std::optional<PosixZoneRule> rule = parsePosixZoneRule(tz);
  if (!rule) return std::nullopt;
  auto zone = std::make_shared<Zone>();
  const std::vector<ZoneChange> changes = ruleChanges(*rule, kFirstTableYear, kLastTableYear);
  // Before the first change the clock shows what the last change of a year leaves.
  const bool dstFirst = !changes.empty() && !changes.front().daylightSaving;
  zone->periods.push_back(
      {kTableStart, dstFirst ? rule->daylightEast : rule->standardEast, dstFirst});
  for (const ZoneChange& c : changes)
    zone->periods.push_back({c.at, c.offsetEast, c.daylightSaving});
  return ZoneClock(std::move(zone), std::string(tz));
}

ZoneClock ZoneClock::fixedMinutesEast(int minutes) {
  auto zone = std::make_shared<Zone>();
  zone->periods.push_back({kTableStart, minutes * 60, false});
  return ZoneClock(std::move(zone), "");
}

const ZoneClock::Period& ZoneClock::periodAt(std::time_t instant) const {
  const std::vector<Period>& periods = zone_->periods;
  const auto next = std::upper_bound(periods.begin(), periods.end(), instant,
                                     [](std::time_t t, const Period& p) { return t < p.start; });
  return next == periods.begin() ? periods.front() : *(next - 1);
}

int ZoneClock::offsetSecondsAt(std::time_t instant) const {
  if (!zone_) return static_cast<int>(localTime(instant).tm_gmtoff);
  if (zone_->tz && (instant < kTableStart || instant >= kTableEnd))
    return zone_->tz->lookup(timePoint(instant)).offset;
  return periodAt(instant).offset;
}

int ZoneClock::standardOffsetSecondsAt(std::time_t instant) const {
  if (!zone_) return static_cast<int>(-standardSecondsWest());
  if (zone_->tz && (instant < kTableStart || instant >= kTableEnd)) {
    const auto found = zone_->tz->lookup(timePoint(instant));
    return found.is_dst ? found.offset - 3600 : found.offset;
  }
  const std::vector<Period>& periods = zone_->periods;
  const Period& at = periodAt(instant);
  if (!at.dst) return at.offset;
  // The nearest period of standard time, before the instant or else after it.
  const auto index = static_cast<std::size_t>(&at - periods.data());
  for (std::size_t i = index; i-- > 0;)
    if (!periods[i].dst) return periods[i].offset;
  for (std::size_t i = index + 1; i < periods.size(); ++i)
    if (!periods[i].dst) return periods[i].offset;
  return at.offset - 3600;
}

std::optional<std::time_t> ZoneClock::nextChange(std::time_t after) const {
  if (!zone_) return std::nullopt;
  if (zone_->tz && (after < kTableStart || after >= kTableEnd - 1)) {
    cctz::time_zone::civil_transition change;
    std::time_t at = after;
    const int offset = offsetSecondsAt(after);
    for (int guard = 0; guard < 8 && zone_->tz->next_transition(timePoint(at), &change); ++guard) {
      const std::time_t instant =
          static_cast<std::time_t>(change.from - cctz::civil_second(1970, 1, 1, 0, 0, 0)) -
          offsetSecondsAt(at);
      if (instant <= at) return std::nullopt;
      if (offsetSecondsAt(instant) != offset) return instant;
      at = instant;
    }
    return std::nullopt;
  }
  const std::vector<Period>& periods = zone_->periods;
  const Period& at = periodAt(after);
  for (auto i = static_cast<std::size_t>(&at - periods.data()) + 1; i < periods.size(); ++i)
    if (periods[i].offset != at.offset && periods[i].start > after) return periods[i].start;
  return std::nullopt;
}

CivilTime ZoneClock::civil(std::time_t instant) const {
  if (!zone_) return civilOfTm(localTime(instant));
  if (zone_->tz && (instant < kTableStart || instant >= kTableEnd)) {
    const auto found = zone_->tz->lookup(timePoint(instant));
    return civilOf(instant, found.offset, found.is_dst);
  }
  const Period& p = periodAt(instant);
  return civilOf(instant, p.offset, p.dst);
}

std::time_t ZoneClock::instantOf(int year, int month, int day, int hour, int minute,
                                 int second) const {
  if (zone_ && zone_->tz) {
    const cctz::civil_second cs(year, month, day, hour, minute, second);
    // In a gap "pre" uses the offset before the change; in an overlap it is the first instant.
    return instantOfPoint(
        std::chrono::time_point_cast<std::chrono::seconds>(zone_->tz->lookup(cs).pre));
  }
  const std::time_t local =
      static_cast<std::time_t>(daysFromCivil(year, month, 1) + day - 1) * 86400 + hour * 3600 +
      minute * 60 + second;
  // The offsets a day either side: the clock's reading before and after any change near it.
  const int before = offsetSecondsAt(local - 86400);
  const int after = offsetSecondsAt(local + 86400);
  const std::time_t early = local - before, late = local - after;
  const bool earlyFits = offsetSecondsAt(early) == before;
  const bool lateFits = offsetSecondsAt(late) == after;
  if (earlyFits && lateFits) return std::min(early, late);
  if (lateFits) return late;
  return early;  // fits, or lies in a gap: the offset before the change carries past it
}

std::time_t ZoneClock::dayStart(int year, int month, int day) const {
  if (zone_ && zone_->tz) {
    const cctz::civil_second cs(year, month, day, 0, 0, 0);
    const auto found = zone_->tz->lookup(cs);
    const auto point =
        found.kind == cctz::time_zone::civil_lookup::SKIPPED ? found.trans : found.pre;
    return instantOfPoint(std::chrono::time_point_cast<std::chrono::seconds>(point));
  }
  const std::time_t start = instantOf(year, month, day);
  const CivilTime shown = civil(start);
  if (shown.day == day && shown.hour == 0 && shown.minute == 0 && shown.second == 0) return start;
  // Midnight was skipped: the day begins with the change that skipped it.
  const std::optional<std::time_t> change = nextChange(start - 86400);
  return change && *change <= start ? *change : start;
}

}  // namespace pc
