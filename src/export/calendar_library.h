#pragma once
// The iCalendar library, loaded when an export first calls it rather than when the program
// starts: it and the Unicode libraries it pulls in cost most of a headless command's start-up,
// and only the iCalendar exports use it. The program is not linked with it; the functions the
// exports call are defined here and go to the library, loaded at the first call.

#include "pc/on_demand_library.h"

namespace exporter {

/// The iCalendar library; a call that cannot reach it throws pc::LibraryMissing.
pc::OnDemandLibrary& calendarLibrary();

}  // namespace exporter
