#pragma once
// The FINNOWCAST_ environment settings, checked before anything runs.

#include <optional>
#include <string>

namespace app {

/// The first FINNOWCAST_ADAPTER, FINNOWCAST_GRAPHICS, FINNOWCAST_VIDEO_MODE or FINNOWCAST_YEAR
/// whose value the program would not take, as "NAME: expected ... (got "VALUE")"; nothing
/// when every one that is set is good. An empty value counts as unset, except for the year.
std::optional<std::string> settingsError();

}  // namespace app
