#pragma once
// The caller's progress indicator: called while the almanac searches, so that a chart can
// blink "Working" and poll the keyboard. It may throw (a break request ends the chart), so
// nothing that calls it is noexcept. An empty hook does nothing.

#include <functional>

namespace astro {

using ProgressHook = std::function<void()>;

}  // namespace astro
