#pragma once
// Names compared as people type them: without regard to case, accents or punctuation.

#include <string>
#include <string_view>

namespace names {

/// The text of a UTF-8 name in the form names are compared in: Latin letters in lower case
/// without their accents (é e, ß ss, Ł l, æ ae, combining marks dropped), apostrophes and full
/// stops removed, hyphens, underscores and slashes as spaces, runs of spaces as one, none at
/// either end. Letters of other scripts are kept as written; bytes that are not valid UTF-8
/// are dropped. "São Paulo" and "sao paulo" give "sao paulo", "St. John's" "st johns".
std::string foldName(std::string_view text);

/// The UTF-8 text in ASCII, for a surface without accented letters (the chart's fonts): Latin
/// letters without their accents in their own case (São Paulo, Ærø, Łódź give Sao Paulo, Aero,
/// Lodz), ASCII as it is, every other character "?". Invalid bytes are dropped.
std::string plainLetters(std::string_view text);

/// True when `text`, folded, begins with `prefix` (already folded).
bool startsWithFolded(std::string_view foldedText, std::string_view foldedPrefix);

}  // namespace names
