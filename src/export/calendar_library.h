#pragma once
// The iCalendar library, loaded when an export first calls it rather than when the program
// starts: it and the Unicode libraries it pulls in cost most of a headless command's start-up,
// and only the iCalendar exports use it. The program is not linked with it; the functions the
// exports call are defined here and go to the library, loaded at the first call.

#include <stdexcept>
#include <string>

namespace exporter {

/// The iCalendar library could not be loaded (or lacks a function): what(), one line, names
/// the library and the loader's reason.
struct CalendarLibraryMissing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Loads the library if it is not loaded yet (once a process, safe from any thread). Throws
/// CalendarLibraryMissing when it cannot be loaded.
void loadCalendarLibrary();

}  // namespace exporter
