#pragma once
// The command line's options: each command describes its options in a table, one parser reads
// an argument vector against that table, and the usage text is built from the same table.
//
// Adding an option is adding a row to a command's table; adding a command is adding a
// Command and a row of app/commands.cpp. Values are checked here, before anyone narrows them:
// a number outside its row's range never reaches the program.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// How an option's value is read and checked.
enum class ValueKind {
  Flag,         ///< no value; "--json=yes" is refused
  Text,         ///< any text whose length lies in [low, high]
  WholeNumber,  ///< a decimal whole number in [low, high]
  PackedAngle,  ///< degrees * 100 + minutes in [low, high], minutes 0..59 ("3952", "-9112")
  MonthDay,     ///< "M-D", one or two digits each: month 1..12, day 1..31
  OneOf,        ///< exactly one of `choices`
};

/// One row of a command's option table.
struct OptionSpec {
  std::string_view name;         ///< "--lat"
  std::string_view placeholder;  ///< the value in the usage text ("DDMM"); empty for a flag
  std::string_view help;         ///< one line of the usage text
  ValueKind kind = ValueKind::Flag;
  int low = 0;   ///< Text: shortest length; WholeNumber, PackedAngle: least value
  int high = 0;  ///< Text: longest length; WholeNumber, PackedAngle: greatest value
  std::vector<std::string_view> choices;  ///< OneOf: the accepted values, in usage order
  bool required = false;                  ///< the command is refused without it
  bool alone = false;  ///< given, the command needs none of its other options (--list-models)
  bool bare = false;   ///< its value may also be given alone, without the option's name

  /// The same row, marked as needed.
  OptionSpec mandatory() const;
  /// The same row, marked as a request of its own that the mandatory options do not concern.
  OptionSpec standalone() const;
  /// The same row, whose value may also stand alone ("places Berlin" for "places --query
  /// Berlin"); a command has at most one such row.
  OptionSpec positional() const;
};

/// Rows of the kinds above, written as one call each.
OptionSpec flagOption(std::string_view name, std::string_view help);
OptionSpec textOption(std::string_view name, std::string_view placeholder, std::string_view help,
                      int minLength, int maxLength);
OptionSpec numberOption(std::string_view name, std::string_view placeholder, std::string_view help,
                        int low, int high);
/// A packed angle of at most maxDegrees either side of zero.
OptionSpec angleOption(std::string_view name, std::string_view placeholder, std::string_view help,
                       int maxDegrees);
OptionSpec monthDayOption(std::string_view name, std::string_view help);
OptionSpec choiceOption(std::string_view name, std::string_view placeholder, std::string_view help,
                        std::vector<std::string_view> choices);

/// A command of the command line: its name, what it does and its option table.
struct Command {
  std::string_view name;     ///< "almanac"
  std::string_view summary;  ///< one line: what the command does
  std::vector<OptionSpec> options;
  std::string_view notes;  ///< further lines of the usage text, each ending in '\n'; may be empty
};

/// A month and a day as read from MM-DD: month 0..11, day 1..31 (not yet checked against the
/// length of the month; see commandDate in app/command_inputs.h).
struct MonthDay {
  int month0 = 0;
  int day = 1;
};

/// One option as given, already checked against its row.
struct OptionValue {
  std::string text;  ///< the value as typed (empty for a flag)
  int number = 0;    ///< WholeNumber, PackedAngle: the value, within the row's range
  MonthDay date;     ///< MonthDay: the month and day
};

/// The options of one command line, by name; an option given twice keeps its last value.
struct OptionValues {
  std::map<std::string, OptionValue, std::less<>> given;

  /// True when the option was given.
  bool has(std::string_view name) const;
  /// The option's value; the option must have been given (check has() or mark it mandatory).
  const OptionValue& at(std::string_view name) const;
};

/// What parse() found: the values, or one line saying what is wrong with the arguments (naming
/// the option, and quoting the argument as typed; the error writer escapes it).
struct ParseResult {
  OptionValues values;
  std::string error;  ///< empty when the arguments are good

  bool ok() const { return error.empty(); }
};

/// Reads the arguments after the command name against the command's table. Options are
/// "--name VALUE" or "--name=VALUE", in any order; an argument that does not begin with '-' is
/// the value of the table's positional row, once. Every command takes "--help" (or "-h"),
/// whether its table lists it or not; like any standalone row it needs no mandatory option.
/// Pure: no output, no program state, any argument vector is safe.
ParseResult parse(const Command& command, const std::vector<std::string>& args);

/// The usage text of the command, built from its table (and --help): a synopsis line, one line
/// per option and the notes. Ends with a newline.
std::string usage(const Command& command);

}  // namespace app
