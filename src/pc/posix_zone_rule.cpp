/*
 * Parses a TZ rule string and expands it into the UTC instants at which the clock changes.
 * RuleReader moves one cursor through the text without backtracking, and a helper that fails ends
 * the whole parse. ruleChanges then asks ruleDay for the day of each change, which rests on
 * daysFromCivil. The calendar work is pure integer arithmetic on day numbers, so the process's own
 * time zone plays no part.
 */
#include "pc/posix_zone_rule.h"

#include <algorithm>

namespace pc {

namespace {

// Reads the POSIX TZ syntax: std offset [dst [offset] [,start[/time],end[/time]]].
class RuleReader {
 public:
  explicit RuleReader(std::string_view s) : s_(s) {}

  std::optional<PosixZoneRule> read() {
    PosixZoneRule rule;
    int west = 0;
    if (!name() || !offset(24, west)) return std::nullopt;
    // The text counts west as positive, so "EST5" reads as 18000 and is stored as -18000.
    rule.standardEast = -west;
    if (atEnd()) return rule;
    if (!name()) return std::nullopt;
    rule.daylightSaving = true;
    rule.daylightEast = rule.standardEast + 3600;
    if (!atEnd() && peek() != ',') {
      if (!offset(24, west)) return std::nullopt;
      rule.daylightEast = -west;
    }
    // Without dates, the rule of the United States since 2007.
    rule.start = {RuleDate::Kind::MonthWeekDay, 0, 3, 2, 0, 7200};
    rule.end = {RuleDate::Kind::MonthWeekDay, 0, 11, 1, 0, 7200};
    if (atEnd()) return rule;
    // date() overwrites the defaults as it goes, but a failure discards the rule, so a half-read
    // date never gets out. The final atEnd() rejects trailing text.
    if (take(',') && date(rule.start) && take(',') && date(rule.end) && atEnd()) return rule;
    return std::nullopt;
  }

 private:
  bool atEnd() const { return pos_ == s_.size(); }
  // The '\0' at the end matches no letter, digit or sign, so the scanning helpers stop there
  // without a bounds check of their own.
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
      // The 1 discounts the opening bracket: in "<+05>" the cursor stands at 4, leaving three
      // characters, just enough.
      return pos_ - start - 1 >= 3 && take('>');
    }
    while (isAlpha(peek())) ++pos_;
    return pos_ - start >= 3;
  }
  // A number of at most `digits` digits, within low..high.
  bool number(int digits, int low, int high, int& value) {
    int count = 0;
    value = 0;
    // Digits beyond the limit stay unread and make the next step fail: "EST100" reads 10, then
    // finds "0" where a name must begin.
    while (isDigit(peek()) && count < digits) {
      value = value * 10 + (s_[pos_++] - '0');
      ++count;
    }
    return count > 0 && value >= low && value <= high;
  }
  // [+-]hh[:mm[:ss]] with hours up to the limit, as signed seconds.
  bool offset(int hourLimit, int& seconds) {
    const bool negative = take('-');
    if (!negative) take('+');
    int hours = 0;
    if (!number(hourLimit > 99 ? 3 : 2, 0, hourLimit, hours)) return false;
    seconds = hours * 3600;
    // The scale is 60 for minutes, then 1 for seconds: "5:30" gives 18000 + 1800 = 19800.
    for (int part = 0, scale = 60; part < 2 && take(':'); ++part, scale /= 60) {
      int value = 0;
      if (!number(2, 0, 59, value)) return false;
      seconds += value * scale;
    }
    // Negating last applies the sign to minutes and seconds as well as hours.
    if (negative) seconds = -seconds;
    return true;
  }
  // Jn (1..365), n (0..365) or Mm.w.d, then an optional /time.
  bool date(RuleDate& out) {
    bool ok = false;
    out.seconds = 7200;
    if (take('J')) {
      out.kind = RuleDate::Kind::JulianNoLeap;
      ok = number(3, 1, 365, out.day);
    } else if (take('M')) {
      out.kind = RuleDate::Kind::MonthWeekDay;
      ok = number(2, 1, 12, out.month) && take('.') && number(1, 1, 5, out.week) && take('.') &&
           number(1, 0, 6, out.weekday);
    } else {
      out.kind = RuleDate::Kind::ZeroBased;
      ok = number(3, 0, 365, out.day);
    }
    // The time may be negative or exceed a day, so "/-1" means 23:00 on the day before the date.
    if (ok && take('/')) ok = offset(167, out.seconds);
    return ok;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

bool isLeap(long year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int monthLength(long year, int month) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeap(year) ? 29 : kLengths[month - 1];
}

// Days since 1970 of the rule date in the year.
long ruleDay(const RuleDate& date, long year) {
  const long january1 = daysFromCivil(year, 1, 1);
  switch (date.kind) {
    case RuleDate::Kind::JulianNoLeap:
      // February 29 is never counted: day 60 is always 1 March.
      return january1 + date.day - 1 + (isLeap(year) && date.day >= 60 ? 1 : 0);
    case RuleDate::Kind::ZeroBased:
      // Here 29 February does count: day 59 is 29 February in a leap year and 1 March otherwise.
      return january1 + date.day;
    case RuleDate::Kind::MonthWeekDay:
      break;
  }
  const long first = daysFromCivil(year, date.month, 1);
  // The remainder is negative for days before 1970; adding 11 (4 for Thursday plus 7) keeps the
  // sum positive.
  const int firstWeekday = static_cast<int>(((first % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  // For M3.2.0 in 2024, 1 March is a Friday (5), so the day is 1 + 2 + 7 = 10. Week 5 can
  // overshoot the month, and the loop below steps back to the last such weekday.
  long day = 1 + (date.weekday - firstWeekday + 7) % 7 + 7L * (date.week - 1);
  while (day > monthLength(year, date.month)) day -= 7;
  return first + day - 1;
}

}  // namespace

std::optional<PosixZoneRule> parsePosixZoneRule(std::string_view text) {
  return RuleReader(text).read();
}

long daysFromCivil(long year, int month, int day) {
  // Years are counted from March, which puts the leap day at the very end of a year.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so negative years are shifted first to round down: year -1
  // belongs to era -1.
  const long era = (year >= 0 ? year : year - 399) / 400;
  const long yearOfEra = year - era * 400;
  // Five months from March hold 153 days, so this formula yields the month starts 0, 31, 61 and so
  // on without a table.
  const long dayOfYear = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. For 1970-01-01 the sum is 4 * 146097 + 135080 = 719468,
  // which the offset brings to 0.
  return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(long days) {
  days += 719468;
  const long era = (days >= 0 ? days : days - 146096) / 146097;
  const long dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters only on an era's final
  // day, 146096, where the year would otherwise come out as 400 instead of 399.
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long mp = (5 * dayOfYear + 2) / 153;
  CivilDate d;
  d.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = yearOfEra + era * 400 + (d.month <= 2 ? 1 : 0);
  return d;
}

std::vector<ZoneChange> ruleChanges(const PosixZoneRule& rule, int firstYear, int lastYear) {
  std::vector<ZoneChange> changes;
  if (!rule.daylightSaving) return changes;
  for (long year = firstYear; year <= lastYear; ++year) {
    // Each change happens at the local time of the clock in force before it.
    changes.push_back({static_cast<std::time_t>(ruleDay(rule.start, year) * 86400L +
                                                rule.start.seconds - rule.standardEast),
                       rule.daylightEast, true});
    // With EST5EDT, 02:00 daylight time is 06:00 UTC in November, while the March change at 02:00
    // standard time is 07:00 UTC.
    changes.push_back({static_cast<std::time_t>(ruleDay(rule.end, year) * 86400L +
                                                rule.end.seconds - rule.daylightEast),
                       rule.standardEast, false});
  }
  // Where daylight time spans the new year, the end falls before the start within a calendar year,
  // so the pushed order is not time order.
  std::stable_sort(changes.begin(), changes.end(),
                   [](const ZoneChange& a, const ZoneChange& b) { return a.at < b.at; });
  return changes;
}

}  // namespace pc
