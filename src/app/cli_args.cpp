/*
 * Reads numbers and dates from argument text and reports errors; parseMonthDay relies on
 * wholeNumber for both its parts.
 */
#include "app/cli_args.h"

#include <cstdio>
#include <cstdlib>

#include "state/app_state.h"

namespace app {

std::optional<int> wholeNumber(const std::string& text, int low, int high) {
  // Six characters cannot overflow a long. Empty text must stop here, as strtol would read it as
  // 0.
  if (text.empty() || text.size() > 6) return std::nullopt;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || v < low || v > high) return std::nullopt;
  return static_cast<int>(v);
}

bool parseMonthDay(const std::string& text, int& month, int& day) {
  if (text.size() != 5 || text[2] != '-') return false;
  const auto m = wholeNumber(text.substr(0, 2), 1, 12);
  const auto d = wholeNumber(text.substr(3, 2), 1, 31);
  if (!m || !d) return false;
  // "02-30" passes both ranges and fails here, with the outputs untouched.
  if (*d > state::appState().daysInMonth(*m - 1)) return false;
  month = *m - 1;
  day = *d;
  return true;
}

std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

int commandError(const char* command, std::string message) {
  // The cast keeps bytes from 0x80 up, as in UTF-8 names, from comparing as negative.
  for (char& c : message)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  std::fprintf(stderr, "finnowcast %s: %s\n", command, message.c_str());
  return 2;
}

}  // namespace app
