#include "app/command_error.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace app {

namespace {

// The length of the printable UTF-8 character at the start of text, or 0 when the bytes there
// are not one (malformed, overlong, a surrogate, beyond U+10FFFF, or a C1 control).
std::size_t printableCharacter(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  std::size_t length = 0;
  char32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  if (code >= 0x80 && code <= 0x9F) return 0;
  return length;
}

// Longest command name and message shown in an error line; longer ones keep their start and
// their end (where the help hint is) around a mark that says how much was left out.
constexpr std::size_t kMaxShownCommand = 100;
constexpr std::size_t kMaxShownMessage = 400;
constexpr std::size_t kShownTail = 120;

// Moves a cut position back to the start of a UTF-8 character.
std::size_t characterStart(std::string_view text, std::size_t at) {
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u) --at;
  return at;
}

std::string shortened(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  const std::size_t tail = std::min(kShownTail, limit / 3);
  const std::size_t headEnd = characterStart(text, limit - tail);
  const std::size_t tailStart = characterStart(text, text.size() - tail);
  return text.substr(0, headEnd) + "[... " + std::to_string(tailStart - headEnd) +
         " bytes cut ...]" + text.substr(tailStart);
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    if (const std::size_t n = printableCharacter(text); n > 0) {
      out.append(text.substr(0, n));
      text.remove_prefix(n);
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text.front()));
    out += escaped;
    text.remove_prefix(1);
  }
  return out;
}

std::string errorLine(std::string_view command, std::string_view message) {
  std::string line = "finnowcast";
  if (!command.empty()) line += " " + shortened(printable(command), kMaxShownCommand);
  return line + ": " + shortened(printable(message), kMaxShownMessage) + "\n";
}

void writeError(std::string_view command, std::string_view message) {
  std::fputs(errorLine(command, message).c_str(), stderr);
}

std::string helpHint(std::string_view command) {
  std::string hint = "try 'finnowcast ";
  if (!command.empty()) hint += printable(command) + " ";
  return hint + "--help'";
}

int commandError(std::string_view command, std::string_view message) {
  writeError(command, std::string(message) + "; " + helpHint(command));
  return kUsageErrorStatus;
}

int outputError(std::string_view command, std::string_view path, int error) {
  std::string message = "cannot write \"" + std::string(path) + "\"";
  if (error != 0) message += std::string(": ") + std::strerror(error);
  writeError(command, message);
  return kOutputErrorStatus;
}

}  // namespace app
