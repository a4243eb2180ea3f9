#pragma once
// Four-character sound codes of names (a capital letter and three digits), so that a search
// finds names typed slightly wrong.

#include <string>
#include <string_view>

namespace names {

// The code of a text: its first character in capitals, then the digits of the following
// consonant sounds, "0" where there are no more. Only the first 30 characters count.
std::string soundexCode(std::string_view text);

// True when the name, from its first letter on, has the search code's letter and its digits
// up to the code's first "0".
bool soundsLike(std::string_view name, std::string_view searchCode);

}  // namespace names
