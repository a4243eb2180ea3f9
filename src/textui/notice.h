#pragma once
// A framed notice in the middle of the screen that waits for a key, for functions that are
// not available yet.

#include <string_view>

namespace textui {

void showNotice(std::string_view text);

}  // namespace textui
