#include "pc/zone_clock.h"

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <chrono>

namespace pc {

struct ZoneClock::Zone {
  cctz::time_zone tz;
};

namespace {

using Seconds = std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds>;

Seconds timePoint(std::time_t instant) {
  return Seconds(std::chrono::seconds(instant));
}

std::time_t instantOfPoint(const Seconds& point) {
  return static_cast<std::time_t>(point.time_since_epoch().count());
}

}  // namespace

ZoneClock::ZoneClock(std::shared_ptr<const Zone> zone, std::string name)
    : zone_(std::move(zone)), name_(std::move(name)) {}

std::optional<ZoneClock> ZoneClock::load(std::string_view name) {
  auto zone = std::make_shared<Zone>();
  if (name.empty() || !cctz::load_time_zone(std::string(name), &zone->tz)) return std::nullopt;
  return ZoneClock(std::move(zone), std::string(name));
}

ZoneClock ZoneClock::fixedMinutesEast(int minutes) {
  auto zone = std::make_shared<Zone>();
  zone->tz = cctz::fixed_time_zone(std::chrono::minutes(minutes));
  return ZoneClock(std::move(zone), "");
}

int ZoneClock::offsetSecondsAt(std::time_t instant) const {
  return zone_->tz.lookup(timePoint(instant)).offset;
}

CivilTime ZoneClock::civil(std::time_t instant) const {
  const auto found = zone_->tz.lookup(timePoint(instant));
  const cctz::civil_second cs = found.cs;
  CivilTime t;
  t.year = static_cast<int>(cs.year());
  t.month = cs.month();
  t.day = cs.day();
  t.hour = cs.hour();
  t.minute = cs.minute();
  t.second = cs.second();
  t.weekday = (static_cast<int>(cctz::get_weekday(cctz::civil_day(cs))) + 1) %
              7;  // the library counts from Monday
  t.yearDay = cctz::get_yearday(cctz::civil_day(cs)) - 1;
  t.offsetSeconds = found.offset;
  t.daylightSaving = found.is_dst;
  return t;
}

std::time_t ZoneClock::instantOf(int year, int month, int day, int hour, int minute,
                                 int second) const {
  const cctz::civil_second cs(year, month, day, hour, minute, second);
  const auto found = zone_->tz.lookup(cs);
  // In a gap "pre" uses the offset before the change; in an overlap it is the first instant.
  return instantOfPoint(std::chrono::time_point_cast<std::chrono::seconds>(found.pre));
}

std::time_t ZoneClock::dayStart(int year, int month, int day) const {
  const cctz::civil_second cs(year, month, day, 0, 0, 0);
  const auto found = zone_->tz.lookup(cs);
  const auto point = found.kind == cctz::time_zone::civil_lookup::SKIPPED ? found.trans : found.pre;
  return instantOfPoint(std::chrono::time_point_cast<std::chrono::seconds>(point));
}

}  // namespace pc
