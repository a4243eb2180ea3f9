#pragma once
// Usage texts folded to the width of a terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

/// The width every usage text keeps to.
inline constexpr std::size_t kUsageWidth = 80;

/// The text with each line longer than `width` characters (UTF-8 counted as characters) folded
/// at spaces into lines that fit. A continuation starts under the second column of a two-column
/// row ("  --lat DDMM  latitude ..." continues under "latitude"), under the first option of a
/// "usage: finnowcast COMMAND ..." synopsis, else at the line's own indentation. A synopsis is
/// never broken inside brackets, so "[--lat DDMM]" stays whole. A word longer than the room
/// stays whole on a line of its own. Ends with a newline when text does.
std::string wrapText(std::string_view text, std::size_t width = kUsageWidth);

}  // namespace app
