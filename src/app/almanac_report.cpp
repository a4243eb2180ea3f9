/*
 * Turns a computed four-day almanac into the text the command prints, as a fixed-width table or as
 * a JSON document. Both formatters walk the days and their search flags by one shared index, date
 * each day through dayDate, and let dayNotes sort its flags into failed searches and missing
 * crossings. The table merges those two lists into its last column, while the JSON keeps them as
 * separate arrays. Nothing is written out here: the caller gets a string.
 */
#include "app/almanac_report.h"

#include "app/command_error.h"
#include "export/forecast_json.h"
#include "export/forecast_text.h"

#include <cstdio>
#include <vector>

#include "astro/clock_text.h"
#include "astro/day_numbers.h"

namespace app {

using astro::AlmanacDays;
using astro::DayEvents;
using astro::DaySearchFlags;
using astro::EventFlag;
using astro::EventFlags;

namespace {

// The calendar date of day k (0 = the day before the chosen date) as YYYY-MM-DD.
std::string dayDate(const AlmanacQuery& r, int k) {
  // With 21 June chosen, k = 0 shifts by -1 to 20 June and k = 3 shifts by +2 to 23 June.
  return exporter::isoDate(r.year, r.month0, r.day, k - 1);
}

std::string chosenDate(const AlmanacQuery& r) {
  return exporter::isoDate(r.year, r.month0, r.day);
}

// Names of the searches of one day that did not converge ("moonrise"), and of the bodies
// that did not cross the horizon at all ("sun never rises").
struct DayNotes {
  std::vector<std::string> notConverged;
  std::vector<std::string> noCrossing;
};

DayNotes dayNotes(const DaySearchFlags& f) {
  DayNotes notes;
  // The flags are tested independently, so one body can add several notes, even to both lists.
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
    // An empty result stands for "no item yet", which holds because dayNotes never produces an
    // empty item.
    if (!out.empty()) out += separator;
    out += quote + item + quote;
  }
  return out;
}

}  // namespace

std::string formatAlmanacTable(const AlmanacQuery& r, const AlmanacDays& days,
                               const std::array<DaySearchFlags, 4>& flags) {
  std::string out;
  char line[256];
  // The name goes through printable only here; the JSON gets it unchanged. The zone name and the
  // facts stay empty, so the table's heading does without them.
  out += "Almanac for " +
         exporter::namedPlace(
             {printable(r.name), r.latitude, r.longitude, r.zone, r.zoneMinutes, {}, {}}) +
         ", around " + chosenDate(r) + "\n";
  out +=
      "day  date        sunrise         sunset          moonrise        moonset         "
      "illum%  proximity  not converged\n";
  for (int k = 0; k < 4; ++k) {
    const DayEvents& d = days[static_cast<std::size_t>(k)];
    const DayNotes n = dayNotes(flags[static_cast<std::size_t>(k)]);
    std::vector<std::string> all = n.notConverged;
    all.insert(all.end(), n.noCrossing.begin(), n.noCrossing.end());
    const std::string notes = joined(all, ", ", "");
    // Each time appears twice, as its number and as clock text. With every flag set for both
    // bodies the notes take 126 characters after about 100 of columns, so the line fits its 256
    // bytes; longer notes would be cut and lose the newline.
    std::snprintf(line, sizeof line,
                  "%-3d  %s  %7.4f %5s   %7.4f %5s   %7.4f %5s   %7.4f %5s   %6.2f  %9.3f  %s\n", k,
                  dayDate(r, k).c_str(), d.sunrise, astro::formatClockTime(d.sunrise).c_str(),
                  d.sunset, astro::formatClockTime(d.sunset).c_str(), d.moonrise,
                  astro::formatClockTime(d.moonrise).c_str(), d.moonset,
                  astro::formatClockTime(d.moonset).c_str(),
                  static_cast<double>(d.moonIllumination), static_cast<double>(d.moonProximity),
                  notes.empty() ? "-" : notes.c_str());
    out += line;
  }
  return out;
}

std::string formatAlmanacJson(const AlmanacQuery& r, const AlmanacDays& days,
                              const std::array<DaySearchFlags, 4>& flags) {
  exporter::JsonWriter w;
  w.beginObject();
  exporter::writeHead(
      w, "almanac", {r.name, r.latitude, r.longitude, r.zone, r.zoneMinutes, r.timeZone, r.facts});
  w.key("date");
  w.value(chosenDate(r));
  w.key("days");
  w.beginArray();
  for (int k = 0; k < 4; ++k) {
    w.beginObject();
    w.key("dayIndex");
    w.value(k);
    exporter::writeDayEvents(w, days[static_cast<std::size_t>(k)], dayDate(r, k));
    const DayNotes n = dayNotes(flags[static_cast<std::size_t>(k)]);
    // Both keys are written even for a day without notes, as empty arrays, so a reader can rely on
    // finding them.
    const auto list = [&w](const char* name, const std::vector<std::string>& items) {
      w.key(name);
      w.beginArray();
      for (const std::string& item : items) w.value(item);
      w.endArray();
    };
    list("notConverged", n.notConverged);
    list("noCrossing", n.noCrossing);
    w.endObject();
  }
  w.endArray();
  w.endObject();
  return w.finish();
}

}  // namespace app
