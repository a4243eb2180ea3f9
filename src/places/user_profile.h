#pragma once
// The user profile: the place selection, the printer and port, and the special places.
// The shell owns the file itself (created at start-up, replaced at shutdown).

#include <string>

namespace places {

// Reads the profile at path and applies it (place selection to AppState, printer and port,
// special places); a missing or damaged file gives the defaults.
void readUserProfile(const std::string& path);
// The profile's text as it is to be written at shutdown.
std::string userProfileText();

}  // namespace places
