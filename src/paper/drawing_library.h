#pragma once
// The drawing libraries of the printed calendar (cairo with pango, and the glib they stand on)
// are opened when a calendar is first drawn, not when the program starts: every other command
// and the interactive program start without loading them.

#include <stdexcept>
#include <string>

namespace paper {

/// Thrown by the first drawing call when the drawing libraries cannot be loaded.
class DrawingLibraryMissing : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace paper
