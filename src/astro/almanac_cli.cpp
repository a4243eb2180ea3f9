/*
 * Turns command-line words into an AlmanacRequest and four computed days into text or JSON; it
 * computes no almanac itself. A caller parses first, fills in a place given by name, checks that
 * latitude, longitude and zone are there, and only then computes and formats. Errors travel as
 * one-line strings, empty meaning success, and parsing stops at the first one. Both formatters
 * read the same search flags through dayNotes, so the table and the JSON report the same findings.
 */
#include "astro/almanac_cli.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "astro/clock_text.h"
#include "astro/day_numbers.h"

namespace astro {

namespace {

std::string quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    // Where char is signed, a byte above 0x7F would be negative and pass the test below 0x20. The
    // cast keeps such bytes, UTF-8 text among them, as they are, while a tab becomes \x09 and a
    // newline cannot break the one-line error.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02X", u);
      out += esc;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so comparing ptr with end is what
  // rejects "39x". A number too large for int comes back as an error code, and a leading plus sign
  // or space is refused too.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// A packed angle: |value| <= limit * 100 and the minutes below 60.
bool validPackedAngle(int value, int limitDegrees) {
  // The sign belongs to the whole angle, so the check works on the magnitude: -3952 passes as
  // 3952, 3960 fails on its 60 minutes, and 9001 exceeds a limit of 90 degrees.
  const int a = std::abs(value);
  return a <= limitDegrees * 100 && a % 100 < 60;
}

// The length of month0 of the year: the day after its last day is the 1st of the next month.
int daysInMonth(int year, int month0) {
  const double first =
      dayNumberFromDate(static_cast<std::int16_t>(month0 + 1), 1, static_cast<std::int16_t>(year));
  // December has no following month in its own year, so its length is measured to January 1 of the
  // next year.
  const double next = month0 == 11 ? dayNumberFromDate(1, 1, static_cast<std::int16_t>(year + 1))
                                   : dayNumberFromDate(static_cast<std::int16_t>(month0 + 2), 1,
                                                       static_cast<std::int16_t>(year));
  return static_cast<int>(next - first);
}

std::string argumentError(std::string_view name, std::string_view what, std::string_view got) {
  return "finnowcast almanac: " + std::string(name) + ": " + std::string(what) + " (got " +
         quoted(got) + ")";
}

// MM-DD with one or two digits each, a day of the year.
bool parseDate(std::string_view text, int year, int& month0, int& day) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  const auto digits = [](std::string_view part) {
    // At most two digits and nothing else means parseInt cannot fail on either part, which the
    // unchecked dereferences below rely on. It also rejects "06-21-1", whose second part would be
    // "21-1".
    return !part.empty() && part.size() <= 2 &&
           part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view m = text.substr(0, dash);
  const std::string_view d = text.substr(dash + 1);
  if (!digits(m) || !digits(d)) return false;
  const int month = *parseInt(m);
  const int dayOfMonth = *parseInt(d);
  if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > daysInMonth(year, month - 1)) {
    return false;
  }
  // The outputs are written only once the whole date has passed, so a rejected date leaves them
  // untouched. "06-21" gives month0 5 and day 21.
  month0 = month - 1;
  day = dayOfMonth;
  return true;
}

// The calendar date of day k (0 = the day before the chosen date) as YYYY-MM-DD.
std::string dayDate(const AlmanacRequest& r, int k) {
  const double chosen = dayNumberFromDate(static_cast<std::int16_t>(r.month + 1), r.day,
                                          static_cast<std::int16_t>(r.year));
  // Stepping in day numbers carries across month and year ends: for January 1, k = 0 gives
  // December 31 of the year before.
  const CalendarDate d = dateFromDayNumber(chosen + (k - 1));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, static_cast<int>(d.day));
  return text;
}

std::string chosenDate(const AlmanacRequest& r) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", r.year, r.month + 1, r.day);
  return text;
}

std::string trimmed(std::string s) {
  // formatClockTime pads the hour to two places for the table's columns; JSON wants " 7:15" as
  // "7:15".
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

// Names of the searches of one day that did not converge ("moonrise"), and of the bodies
// that did not cross the horizon at all ("sun never rises").
struct DayNotes {
  std::vector<std::string> notConverged;
  std::vector<std::string> noCrossing;
};

DayNotes dayNotes(const DaySearchFlags& f) {
  DayNotes notes;
  // The flags are tested independently, so one body can add several notes. Failed searches and
  // missing crossings go to separate lists because the JSON prints them as two arrays.
  const auto body = [&notes](const EventFlags& flags, const std::string& name) {
    if (flags.has(EventFlag::RiseNotFound)) notes.notConverged.push_back(name + "rise");
    if (flags.has(EventFlag::SetNotFound)) notes.notConverged.push_back(name + "set");
    if (flags.has(EventFlag::NeverRises)) notes.noCrossing.push_back(name + " never rises");
    if (flags.has(EventFlag::NoRiseOrSet)) {
      notes.noCrossing.push_back(name + " neither rises nor sets");
    }
  };
  body(f.sun, "sun");
  body(f.moon, "moon");
  return notes;
}

std::string joined(const std::vector<std::string>& items, const char* separator,
                   const char* quote) {
  std::string out;
  for (const std::string& item : items) {
    if (!out.empty()) out += separator;
    // Items are not escaped. That holds for JSON because the callers pass only the fixed phrases
    // built in dayNotes.
    out += quote + item + quote;
  }
  return out;
}

std::string describeAngle(int packed, char positive, char negative) {
  char text[48];
  // The letter carries the sign, so the digits come from the magnitude: 3952 with N and S reads
  // "39 deg 52 min N". Zero takes the positive letter.
  const int a = std::abs(packed);
  std::snprintf(text, sizeof text, "%d deg %02d min %c", a / 100, a % 100,
                packed < 0 ? negative : positive);
  return text;
}

}  // namespace

AlmanacParse parseAlmanacArgs(const std::vector<std::string>& args, int year) {
  AlmanacParse out;
  AlmanacRequest& r = out.request;
  r.year = year;
  bool haveDate = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only names starting with two dashes are split at the equals sign, so "--lat=3952" becomes a
    // name and a value. An empty value, as in "--place=", still counts as given and is judged by
    // the option's own check.
    if (const std::size_t eq = name.find('=');
        name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (name == "--json" || name == "--help" || name == "-h") {
      if (value) {
        out.error = argumentError(name, "takes no value", *value);
        return out;
      }
      (name == "--json" ? r.json : r.help) = true;
      // Help does not end the parsing: a bad argument after it is still reported as an error.
      continue;
    }
    if (name != "--lat" && name != "--lon" && name != "--zone" && name != "--date" &&
        name != "--place") {
      out.error = "finnowcast almanac: unknown argument " + quoted(args[i]) +
                  " (--place, --lat, --lon, --zone, --date, --json)";
      return out;
    }
    if (!value) {
      if (i + 1 >= args.size()) {
        out.error = "finnowcast almanac: " + name + ": missing value";
        return out;
      }
      // The next argument is taken whatever it looks like, which lets "--lon -7730" pass a
      // negative number. Advancing i keeps it from being read as an option. When an option is
      // repeated, the last value stands.
      value = args[++i];
    }
    if (name == "--place") {
      if (value->empty()) {
        out.error = argumentError(name, "expected a place name", *value);
        return out;
      }
      r.place = *value;
    } else if (name == "--lat" || name == "--lon") {
      const bool lat = name == "--lat";
      const auto v = parseInt(*value);
      if (!v || !validPackedAngle(*v, lat ? 90 : 180)) {
        out.error = argumentError(name,
                                  lat ? "expected degrees*100+minutes from -9000 to 9000, north "
                                        "positive (3952 is 39 deg 52 min N)"
                                      : "expected degrees*100+minutes from -18000 to 18000, west "
                                        "positive (9112 is 91 deg 12 min W)",
                                  *value);
        return out;
      }
      (lat ? r.latitude : r.longitude) = *v;
    } else if (name == "--zone") {
      // East of -9.6 or west of +14.4 hours the four records would not be consecutive days.
      const auto v = parseInt(*value);
      if (!v || *v < -9 || *v > 14) {
        out.error = argumentError(
            name, "expected whole hours local standard time lags UTC, from -9 to 14", *value);
        return out;
      }
      r.zone = *v;
    } else {
      if (!parseDate(*value, year, r.month, r.day)) {
        out.error = argumentError(name, "expected MM-DD, a day of " + std::to_string(year), *value);
        return out;
      }
      haveDate = true;
    }
  }
  // Only the date is required here. Latitude, longitude and zone may still come from a place
  // lookup, so checkPlaceComplete tests them afterwards.
  if (!r.help && !haveDate) out.error = "finnowcast almanac: --date: missing (MM-DD)";
  return out;
}

std::string checkPlaceComplete(const AlmanacRequest& r) {
  // These test whether a value is present, not whether it is nonzero: latitude 0, the equator, is
  // complete.
  if (!r.latitude) return "finnowcast almanac: --lat: missing";
  if (!r.longitude) return "finnowcast almanac: --lon: missing";
  if (!r.zone) return "finnowcast almanac: --zone: missing";
  return {};
}

std::string almanacUsage(int year) {
  return "usage: finnowcast almanac --lat DDMM --lon DDDMM --zone HOURS --date MM-DD [--json]\n"
         "  --lat   latitude, degrees*100+minutes, north positive (3952)\n"
         "  --lon   longitude, degrees*100+minutes, west positive (9112)\n"
         "  --zone  hours local standard time lags UTC (6 for US Central)\n"
         "  --date  month and day of " +
         std::to_string(year) +
         "\n"
         "Daylight saving time follows the TZ environment variable.\n";
}

std::string formatAlmanacTable(const AlmanacRequest& r, const AlmanacDays& days,
                               const std::array<DaySearchFlags, 4>& flags) {
  std::string out;
  char line[256];
  std::snprintf(line, sizeof line, "Almanac for %s, %s, zone %d, around %s\n",
                describeAngle(r.latitude.value_or(0), 'N', 'S').c_str(),
                describeAngle(r.longitude.value_or(0), 'W', 'E').c_str(), r.zone.value_or(0),
                chosenDate(r).c_str());
  out += line;
  out +=
      "day  date        sunrise         sunset          moonrise        moonset         "
      "illum%  proximity  not converged\n";
  for (int k = 0; k < 4; ++k) {
    const DayEvents& d = days[static_cast<std::size_t>(k)];
    const DayNotes n = dayNotes(flags[static_cast<std::size_t>(k)]);
    // The table has a single notes column, so missing crossings follow the failed searches under
    // the "not converged" heading.
    std::vector<std::string> all = n.notConverged;
    all.insert(all.end(), n.noCrossing.begin(), n.noCrossing.end());
    const std::string notes = joined(all, ", ", "");
    // The temporary strings behind the c_str() pointers live until this whole statement ends, so
    // they must not be moved into pointers set beforehand. A row has to fit in line with its
    // newline, since snprintf cuts off what does not.
    std::snprintf(line, sizeof line,
                  "%-3d  %s  %7.4f %5s   %7.4f %5s   %7.4f %5s   %7.4f %5s   %6.2f  %9.3f  %s\n", k,
                  dayDate(r, k).c_str(), d.sunrise, formatClockTime(d.sunrise).c_str(), d.sunset,
                  formatClockTime(d.sunset).c_str(), d.moonrise,
                  formatClockTime(d.moonrise).c_str(), d.moonset,
                  formatClockTime(d.moonset).c_str(), static_cast<double>(d.moonIllumination),
                  static_cast<double>(d.moonProximity), notes.empty() ? "-" : notes.c_str());
    out += line;
  }
  return out;
}

std::string formatAlmanacJson(const AlmanacRequest& r, const AlmanacDays& days,
                              const std::array<DaySearchFlags, 4>& flags) {
  std::string out;
  char buf[160];
  std::snprintf(buf, sizeof buf,
                "{\"latitude\": %d, \"longitude\": %d, \"zone\": %d, \"date\": \"%s\", \"days\": [",
                r.latitude.value_or(0), r.longitude.value_or(0), r.zone.value_or(0),
                chosenDate(r).c_str());
  out += buf;
  // Writes into the shared buf and returns a copy, so the next call may overwrite it. Each piece
  // ends with a comma and a space, which is valid only because more members always follow.
  const auto time = [&buf](const char* name, double hours) {
    std::snprintf(buf, sizeof buf, "\"%s\": %.4f, \"%sClock\": \"%s\", ", name, hours, name,
                  trimmed(formatClockTime(hours)).c_str());
    return std::string(buf);
  };
  for (int k = 0; k < 4; ++k) {
    const DayEvents& d = days[static_cast<std::size_t>(k)];
    // The separator goes before each day but the first, so no comma trails the last object.
    out += k == 0 ? "\n  {" : ",\n  {";
    std::snprintf(buf, sizeof buf, "\"dayIndex\": %d, \"date\": \"%s\", ", k,
                  dayDate(r, k).c_str());
    out += buf;
    out += time("sunrise", d.sunrise);
    out += time("sunset", d.sunset);
    out += time("moonrise", d.moonrise);
    out += time("moonset", d.moonset);
    std::snprintf(buf, sizeof buf, "\"moonIllumination\": %.2f, \"moonProximity\": %.3f, ",
                  static_cast<double>(d.moonIllumination), static_cast<double>(d.moonProximity));
    out += buf;
    const DayNotes n = dayNotes(flags[static_cast<std::size_t>(k)]);
    // A search that did not converge leaves a default hour in its time fields, so this array is
    // what tells a real 0.0 from a missing one.
    out += "\"notConverged\": [" + joined(n.notConverged, ", ", "\"") + "], ";
    out += "\"noCrossing\": [" + joined(n.noCrossing, ", ", "\"") + "]}";
  }
  out += "\n]}\n";
  return out;
}

}  // namespace astro
