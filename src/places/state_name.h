#pragma once

namespace places {

// The state of the built-in gazetteer, as the status boxes show it.
inline constexpr const char* kStateName = "Illinoise";

}  // namespace places
