#include "export/calendar_library.h"

#include <dlfcn.h>
#include <libical/ical.h>

#include <mutex>

#ifndef FC_LIBICAL_SONAME
#define FC_LIBICAL_SONAME "libical.so.3"
#endif

namespace exporter {

namespace {

/// The library's handle, opened once and kept for the life of the process (a loaded library
/// is never unloaded here: its functions may be called until exit).
class CalendarLibrary {
 public:
  static CalendarLibrary& instance() {
    static CalendarLibrary library;
    return library;
  }

  void* handle() {
    std::call_once(once_, [this] {
      handle_ = dlopen(FC_LIBICAL_SONAME, RTLD_NOW | RTLD_LOCAL);
      if (handle_ == nullptr) {
        const char* reason = dlerror();
        error_ = std::string("cannot load the iCalendar library ") + FC_LIBICAL_SONAME + ": " +
                 (reason != nullptr ? reason : "unknown reason");
      }
    });
    if (handle_ == nullptr) throw CalendarLibraryMissing(error_);
    return handle_;
  }

 private:
  std::once_flag once_;
  void* handle_ = nullptr;
  std::string error_;
};

/// The library's function of that name, looked up once; throws CalendarLibraryMissing.
template <typename Function>
Function* lookUp(Function*& cached, const char* name) {
  if (Function* f = __atomic_load_n(&cached, __ATOMIC_ACQUIRE)) return f;
  void* symbol = dlsym(CalendarLibrary::instance().handle(), name);
  if (symbol == nullptr)
    throw CalendarLibraryMissing(std::string("the iCalendar library ") + FC_LIBICAL_SONAME +
                                 " has no " + name);
  auto* f = reinterpret_cast<Function*>(symbol);
  __atomic_store_n(&cached, f, __ATOMIC_RELEASE);
  return f;
}

}  // namespace

void loadCalendarLibrary() {
  CalendarLibrary::instance().handle();
}

}  // namespace exporter

// Every function of the library the exports call: each goes to the library's own, loaded at
// the first call. A new call of the exports needs its line here (the program's link fails
// without it, naming the function).
#define FC_FORWARD(result, name, parameters, arguments) \
  extern "C" result name parameters {                   \
    static decltype(&name) target = nullptr;            \
    return exporter::lookUp(target, #name) arguments;   \
  }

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
