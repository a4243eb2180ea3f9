#pragma once
// The drawing libraries of the printed calendar (cairo with pango, and the glib they stand on)
// are opened when a calendar is first drawn, not when the program starts: every other command
// and the interactive program start without loading them.

#include "pc/on_demand_library.h"

namespace paper {

/// pango's cairo library with its dependencies; a call that cannot reach it throws
/// pc::LibraryMissing.
pc::OnDemandLibrary& drawingLibrary();

}  // namespace paper
