/*
 * Takes the time from the installed machine's host, or from the system without one, and converts
 * it by the C library's zone rules.
 */
#include "pc/clock.h"

#include <cstdio>

#include "pc/machine.h"

namespace pc {

std::time_t clockNow() {
  Host* host = machine().host();
  return host ? host->now() : std::time(nullptr);
}

std::tm localTime(std::time_t t) {
  // localtime_r need not read TZ itself, so this makes a changed zone take effect.
  tzset();
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

std::time_t makeLocalTime(std::tm local) {
  tzset();
  return mktime(&local);
}

std::string dateText(std::time_t t) {
  return dateText(localTime(t));
}

std::string dateText(const std::tm& tm) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buf[64];
  // The padded day keeps the width fixed: day 5 gives "Mar  5". The names are fixed English,
  // whatever the locale.
  std::snprintf(buf, sizeof buf, "%s %s %2d %02d:%02d:%02d %d", kDays[tm.tm_wday % 7],
                kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                tm.tm_year + 1900);
  return buf;
}

long standardSecondsWest() {
  tzset();
  return timezone;
}

}  // namespace pc
