#include "places/user_profile.h"

namespace places {

// Until the profile is built the program starts with its built-in defaults and saves nothing.
void readUserProfile(const std::string&) {}
std::string userProfileText() { return {}; }

}  // namespace places
