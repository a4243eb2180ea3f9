#pragma once
// "Did you mean": the known name nearest to a misspelt one.

#include <optional>
#include <string_view>
#include <vector>

namespace app {

/// The one candidate that starts with `typed` (three letters or more), else the one candidate
/// within a small number of edits of `typed` (one edit for names up to four
/// letters, two beyond; a swap of two neighbours counts as one), the nearest when several are;
/// nothing when none is near, or when two are equally near. Case is ignored.
std::optional<std::string_view> nearestName(std::string_view typed,
                                            const std::vector<std::string_view>& candidates);

}  // namespace app
