#include "app/suggestion.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace app {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Edits (insert, delete, replace, swap of neighbours) that turn a into b.
std::size_t editDistance(const std::string& a, const std::string& b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[n][m];
}

}  // namespace

std::optional<std::string_view> nearestName(std::string_view typed,
                                            const std::vector<std::string_view>& candidates) {
  // Names are short and typed input is bounded by what a command line holds; a very long
  // argument is no misspelling.
  if (typed.empty() || typed.size() > 64) return std::nullopt;
  const std::string t = lower(typed);
  // A name cut short is what it starts, when it starts only one.
  std::optional<std::string_view> started;
  int starts = 0;
  for (std::string_view c : candidates)
    if (c.size() > t.size() && lower(c).starts_with(t) && t.size() >= 3) started = c, ++starts;
  if (starts == 1) return started;
  std::optional<std::string_view> best;
  std::size_t bestDistance = 0;
  bool tie = false;
  for (std::string_view c : candidates) {
    const std::size_t d = editDistance(t, lower(c));
    const std::size_t limit = c.size() <= 4 ? 1 : 2;
    if (c == typed || d > limit) continue;
    if (!best || d < bestDistance) {
      best = c, bestDistance = d, tie = false;
    } else if (d == bestDistance) {
      tie = true;
    }
  }
  if (tie) return std::nullopt;
  return best;
}

}  // namespace app
