#pragma once
// The one writer of the command line's error lines.

#include <string>
#include <string_view>

namespace app {

/// The exit status of a refused command line.
inline constexpr int kUsageErrorStatus = 2;
/// The exit status of a command whose output could not be written whole (the path is then left
/// as it was).
inline constexpr int kOutputErrorStatus = 1;

/// The text with every byte that could command a terminal shown as "\xHH": C0 controls, DEL,
/// and every byte that is not part of a printable UTF-8 character (so C1 controls and stray
/// bytes too). Printable ASCII and printable UTF-8 pass unchanged.
std::string printable(std::string_view text);

/// "finnowcast COMMAND: MESSAGE\n" ("finnowcast: MESSAGE\n" when command is empty), the message
/// made printable: always exactly one line. A value too long to read (a command name over 100
/// bytes, a message over 400) is cut in the middle, where a mark says how many bytes were left
/// out.
std::string errorLine(std::string_view command, std::string_view message);

/// Writes errorLine() to standard error.
void writeError(std::string_view command, std::string_view message);

/// "try 'finnowcast COMMAND --help'" ("try 'finnowcast --help'" without a command): where a
/// refused command line's error points to.
std::string helpHint(std::string_view command);

/// Writes errorLine() of "MESSAGE; " and the help hint to standard error and returns
/// kUsageErrorStatus.
int commandError(std::string_view command, std::string_view message);

/// Writes the error line of an output that failed, 'cannot write "PATH": REASON' (the reason
/// from the errno value; none for 0), and returns kOutputErrorStatus.
int outputError(std::string_view command, std::string_view path, int error);

}  // namespace app
