// The JSON writer's text, and the iCalendar export read back with the calendar library.

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/calendar_export.h"
#include "export/json_writer.h"
#include "forecast/month.h"

namespace {

TEST(JsonString, EscapesWhatJsonForbidsAndKeepsValidUtf8) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Quincy", "\"Quincy\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"tab\tbell\x07", "\"tab\\u0009bell\\u0007\""},
      {"esc\x1b[2J", "\"esc\\u001B[2J\""},
      {"M\xC3\xBCnchen \xE2\x80\x94", "\"M\xC3\xBCnchen \xE2\x80\x94\""},  // kept as they are
      {"bad \xFF\xC3", "\"bad \xEF\xBF\xBD\xEF\xBF\xBD\""},                // stray bytes replaced
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate is not UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(exporter::jsonString(c.in), c.out) << c.in;
}

// The layout depends on the content: an array of plain values stays on one line, while an array
// holding an object puts each element on lines of its own, indented two spaces a level.
TEST(JsonWriter, NestsObjectsAndArraysAndKeepsPlainArraysOnOneLine) {
  exporter::JsonWriter w;
  w.beginObject();
  w.key("version");
  w.value(1);
  w.key("curve");
  w.beginArray();
  // The float must print as 225.00241, without the longer tail of digits it would show once
  // widened to double.
  for (float f : {0.0f, 1.5f, 225.00241f}) w.exact(f);
  w.endArray();
  w.key("empty");
  w.beginArray();
  w.endArray();
  w.key("notes");
  w.beginArray();
  w.value("sun never rises");
  w.value(false);
  w.endArray();
  w.key("events");
  w.beginArray();
  w.beginObject();
  w.key("hours");
  // A fixed value keeps its trailing zeros, so 23.9 with 4 places is 23.9000.
  w.fixed(23.9, 4);
  w.key("clipped");
  w.value(true);
  w.endObject();
  w.endArray();
  w.endObject();
  EXPECT_EQ(w.finish(),
            "{\n"
            "  \"version\": 1,\n"
            "  \"curve\": [0, 1.5, 225.00241],\n"
            "  \"empty\": [],\n"
            "  \"notes\": [\"sun never rises\", false],\n"
            "  \"events\": [\n"
            "    {\n"
            "      \"hours\": 23.9000,\n"
            "      \"clipped\": true\n"
            "    }\n"
            "  ]\n"
            "}\n");
}

// The parsed tree belongs to libical and must go back through icalcomponent_free, which also frees
// the events inside it.
struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

struct ReadBack {
  std::string uid, summary;
  std::time_t start, end;
};

// Copies what the tests compare out of the parsed tree, because the tree is freed on return. Text
// that does not parse gives an empty list.
std::vector<ReadBack> readBack(const std::string& text) {
  std::unique_ptr<icalcomponent, ComponentFree> calendar(icalparser_parse_string(text.c_str()));
  std::vector<ReadBack> events;
  if (!calendar) return events;
  EXPECT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
  for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
       e != nullptr; e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(e);
    // icaltime_as_timet converts no time zone, so the seconds compared later are right only for a
    // time in UTC.
    EXPECT_TRUE(icaltime_is_utc(start));
    events.push_back({icalcomponent_get_uid(e), icalcomponent_get_summary(e),
                      icaltime_as_timet(start), icaltime_as_timet(icalcomponent_get_dtend(e))});
  }
  return events;
}

TEST(CalendarExport, ReadsBackAsOneEventAPeriodAtItsWholeSpanWithStableUids) {
  const pc::ZoneClock clock = *pc::ZoneClock::load("America/Chicago");
  const forecast::RatedDay day = forecast::rateDayAt({3952, 9112, 6}, clock, 1994, 6, 21);
  const exporter::ReportPlace adams{"Adams", 3952, 9112, 6, "America/Chicago", {}};
  // The month here counts from 0, unlike the 6 given to rateDayAt: 5 is June, as the 19940621 in
  // the UID shows. The entry points at day, which must outlive the export.
  const std::vector<exporter::CalendarDay> days = {{1994, 5, 21, &day}};
  const std::string text = exporter::calendarText(adams, clock, days, 1700000000);
  EXPECT_NE(text.find("\r\n"), std::string::npos);

  std::vector<forecast::TableEvent> periods;
  // Sun events get no calendar entry, so they are dropped here to let the two lists match index by
  // index.
  for (const auto& e : day.table.events)
    if (e.kind != forecast::PeriodKind::Sun) periods.push_back(e);
  const std::vector<ReadBack> events = readBack(text);
  ASSERT_EQ(events.size(), 4u);  // moonset, underfoot, moonrise, overhead
  ASSERT_EQ(periods.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].start, periods[i].start) << i;
    EXPECT_EQ(events[i].end, periods[i].end) << i;
  }
  // The overhead of 23:5x keeps its hour after midnight.
  EXPECT_TRUE(periods.back().endsDayAfter);
  // The last period is not cut at midnight: its end minus its start is still a full major period.
  EXPECT_EQ(events.back().end - events.back().start, forecast::kMajorSeconds);
  const std::string rating(day.rating.word);
  EXPECT_EQ(events[0].summary, "Minor period (" + rating + ") \xE2\x80\x94 Adams");
  EXPECT_EQ(events[1].summary, "Major period (" + rating + ") \xE2\x80\x94 Adams");
  // The UID is built from the day, the event and the place, with the longitude padded to five
  // digits: 9112 becomes 09112W.
  EXPECT_EQ(events[0].uid, "19940621-moonset-1-3952N-09112W@finnowcast");
  std::set<std::string> uids;
  for (const ReadBack& e : events) uids.insert(e.uid);
  // A set drops duplicates, so equal sizes mean that no two events share a UID.
  EXPECT_EQ(uids.size(), events.size());

  // Another export later gives the same UIDs, so a calendar updates its events.
  const std::vector<ReadBack> again =
      readBack(exporter::calendarText(adams, clock, days, 1800000000));
  ASSERT_EQ(again.size(), events.size());
  for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].uid, events[i].uid);
  // Another place does not.
  const exporter::ReportPlace south{"", -3352, -15112, -10, "", {}};
  // Negative angles are south and east, so -3352 and -15112 become 3352S and 15112E. The days are
  // the same as before, which leaves the place to make the difference.
  EXPECT_EQ(readBack(exporter::calendarText(south, clock, days, 0))[0].uid,
            "19940621-moonset-1-3352S-15112E@finnowcast");
}

}  // namespace
