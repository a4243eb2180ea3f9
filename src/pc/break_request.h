#pragma once
// The two ways a keyboard poll can leave the normal flow.

#include <stdexcept>

namespace pc {

// Ctrl+C while the chart runs: caught by the main menu's chart entry.
struct ChartBreak : std::runtime_error {
  ChartBreak() : std::runtime_error("chart broken off") {}
};

// Ctrl+C elsewhere, or a termination signal: the program shuts down in order, as after Quit.
struct QuitRequest : std::runtime_error {
  QuitRequest() : std::runtime_error("quit requested") {}
};

}  // namespace pc
