#include "export/calendar_library.h"

#include "pc/on_demand_library.h"

#include <libical/ical.h>

#ifndef FC_LIBICAL_SONAME
#define FC_LIBICAL_SONAME "libical.so.3"
#endif

namespace exporter {

pc::OnDemandLibrary& calendarLibrary() {
  static pc::OnDemandLibrary library(FC_LIBICAL_SONAME, "the iCalendar library");
  return library;
}

}  // namespace exporter

// Every function of the library the exports call: each goes to the library's own, loaded at
// the first call. A new call of the exports needs its line here (the program's link fails
// without it, naming the function).
#define FC_FORWARD(result, name, parameters, arguments) \
  FC_FORWARD_TO(exporter::calendarLibrary, result, name, parameters, arguments)

FC_FORWARD(icalcomponent*, icalcomponent_new_vcalendar, (void), ())
FC_FORWARD(icalcomponent*, icalcomponent_new_vevent, (void), ())
FC_FORWARD(void, icalcomponent_free, (icalcomponent * c), (c))
FC_FORWARD(void, icalcomponent_add_property, (icalcomponent * c, icalproperty* p), (c, p))
FC_FORWARD(void, icalcomponent_add_component, (icalcomponent * parent, icalcomponent* child),
           (parent, child))
FC_FORWARD(char*, icalcomponent_as_ical_string_r, (icalcomponent * c), (c))
FC_FORWARD(void, icalmemory_free_buffer, (void* buffer), (buffer))
FC_FORWARD(icaltimezone*, icaltimezone_get_utc_timezone, (void), ())
FC_FORWARD(struct icaltimetype, icaltime_from_timet_with_zone,
           (const time_t t, const int is_date, const icaltimezone* zone), (t, is_date, zone))
FC_FORWARD(icalproperty*, icalproperty_new_version, (const char* v), (v))
FC_FORWARD(icalproperty*, icalproperty_new_prodid, (const char* v), (v))
FC_FORWARD(icalproperty*, icalproperty_new_calscale, (const char* v), (v))
FC_FORWARD(icalproperty*, icalproperty_new_uid, (const char* v), (v))
FC_FORWARD(icalproperty*, icalproperty_new_summary, (const char* v), (v))
FC_FORWARD(icalproperty*, icalproperty_new_description, (const char* v), (v))
FC_FORWARD(icalproperty*, icalproperty_new_dtstamp, (struct icaltimetype v), (v))
FC_FORWARD(icalproperty*, icalproperty_new_dtstart, (struct icaltimetype v), (v))
FC_FORWARD(icalproperty*, icalproperty_new_dtend, (struct icaltimetype v), (v))
FC_FORWARD(icalproperty*, icalproperty_new_transp, (enum icalproperty_transp v), (v))
