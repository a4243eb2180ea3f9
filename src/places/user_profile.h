#pragma once
// The user profile: the place selection, the printer and port, and the special places.
// The shell owns the file itself (created at start-up, replaced at shutdown).

#include <optional>
#include <string>

namespace places {

// Reads the profile at path and applies it (place selection to AppState, printer and port,
// special places); a missing or damaged file gives the defaults. Only a regular file is read:
// anything else of that name (a pipe, a device, a directory) counts as no profile.
void readUserProfile(const std::string& path);
// Applies a profile's contents; nothing (no file) and any damage give the defaults.
void applyUserProfile(const std::optional<std::string>& contents);
// The profile's text as it is to be written at shutdown.
std::string userProfileText();

}  // namespace places
