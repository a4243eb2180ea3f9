#pragma once
// Small pieces the headless commands share for their arguments and error lines.

#include <optional>
#include <string>

namespace app {

// A whole number within [low, high] and nothing else in the text.
std::optional<int> wholeNumber(const std::string& text, int low, int high);

// MM-DD of a day of the forecast year: month 0..11 and day 1..31.
bool parseMonthDay(const std::string& text, int& month, int& day);

// The argument in double quotes, for error lines.
std::string quoted(const std::string& text);

// Writes "finnowcast COMMAND: message" as one line on stderr and returns exit status 2.
// Control bytes are shown as '?', so an argument can never send terminal commands.
int commandError(const char* command, std::string message);

}  // namespace app
