/*
 * Turns an argument vector into checked values, or one error line, against a command's option
 * table, and prints usage from the same table. parse() finds the row for each argument,
 * readValue() converts and range-checks the text by the row's kind, and expectation() words the
 * refusal. rowsOf() adds --help in one place, so lookup, error lists and usage agree on which
 * options exist. Rows are handed around as pointers into the command, which must outlive them.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace app {

namespace {

// Adds the quotes only; characters inside the text are not escaped here.
std::string quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// "a, b or c".
std::string listed(const std::vector<std::string_view>& items, std::string_view lastJoin) {
  // lastJoin stands before the final item only: three items with " or " give "a, b or c", while a
  // single item gets no separator.
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? lastJoin : std::string_view(", ");
    out += items[i];
  }
  return out;
}

// A decimal whole number with an optional sign, read into a type wide enough that the range
// check below sees the value as typed; false for anything else, including overflow of the
// wide type itself.
bool readWide(std::string_view text, long long& value) {
  // std::from_chars takes a leading minus but no plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Both tests matter: "12x" converts without an error but stops before the end, and a value too
  // large for long long sets ec.
  return ec == std::errc() && ptr == end;
}

// Refuses signs and a third digit, which readWide or the range check alone would let through, as
// in "+3" or "003".
bool isDigits(std::string_view text) {
  return !text.empty() && text.size() <= 2 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a value of the row must look like, for its error line.
std::string expectation(const OptionSpec& row) {
  const std::string low = std::to_string(row.low), high = std::to_string(row.high);
  switch (row.kind) {
    case ValueKind::Flag:
      return "takes no value";
    case ValueKind::Text:
      // With a lower limit of zero or less there is no shortest length worth naming, so only the
      // upper one is stated.
      return row.low > 0 ? "expected " + low + " to " + high + " characters"
                         : "expected at most " + high + " characters";
    case ValueKind::WholeNumber:
      return "expected a whole number from " + low + " to " + high;
    case ValueKind::PackedAngle:
      return "expected degrees*100+minutes from " + low + " to " + high + ", minutes 0 to 59";
    case ValueKind::MonthDay:
      return "expected MM-DD, month and day with one or two digits each";
    case ValueKind::OneOf:
      return "expected " + listed(row.choices, " or ");
  }
  return {};
}

// Reads text as the row's value; false when it is not one.
bool readValue(const OptionSpec& row, const std::string& text, OptionValue& out) {
  // The text is stored before any check, so out is meaningful only when the result is true;
  // parse() drops it otherwise.
  out.text = text;
  switch (row.kind) {
    case ValueKind::Flag:
      return false;
    case ValueKind::Text:
      // Clamping at zero keeps a negative limit from becoming a huge number when cast to an
      // unsigned size.
      return text.size() >= static_cast<std::size_t>(std::max(row.low, 0)) &&
             text.size() <= static_cast<std::size_t>(std::max(row.high, 0));
    case ValueKind::WholeNumber:
    case ValueKind::PackedAngle: {
      long long wide = 0;
      // The comparison is made in long long, before narrowing, so an oversized number cannot wrap
      // into the permitted range.
      if (!readWide(text, wide) || wide < row.low || wide > row.high) return false;
      // The sign is removed before the remainder is taken, because -9175 % 100 is -75 and would
      // pass the test. 3959 is accepted; 3960 is refused although it lies between 3900 and 4000.
      if (row.kind == ValueKind::PackedAngle && (wide < 0 ? -wide : wide) % 100 >= 60) {
        return false;
      }
      out.number = static_cast<int>(wide);  // within [low, high], so it fits
      return true;
    }
    case ValueKind::MonthDay: {
      // The split is at the first dash, so "3-1-5" leaves "1-5" as the day and isDigits refuses
      // it.
      const std::size_t dash = text.find('-');
      if (dash == std::string::npos) return false;
      const std::string_view all(text);
      const std::string_view m = all.substr(0, dash), d = all.substr(dash + 1);
      if (!isDigits(m) || !isDigits(d)) return false;
      long long month = 0, day = 0;
      if (!readWide(m, month) || !readWide(d, day)) return false;
      if (month < 1 || month > 12 || day < 1 || day > 31) return false;
      // The month becomes zero-based while the day stays as typed: "3-15" gives month0 2 and day
      // 15.
      out.date = MonthDay{static_cast<int>(month) - 1, static_cast<int>(day)};
      return true;
    }
    case ValueKind::OneOf:
      return std::find(row.choices.begin(), row.choices.end(), text) != row.choices.end();
  }
  return false;
}

// The --help every command takes.
const OptionSpec& helpRow() {
  // Static storage keeps the address valid in the pointer lists that rowsOf() returns.
  static const OptionSpec kRow = flagOption("--help", "show this text").standalone();
  return kRow;
}

// The command's rows, with --help last unless its table has it.
std::vector<const OptionSpec*> rowsOf(const Command& command) {
  std::vector<const OptionSpec*> rows;
  bool help = false;
  for (const OptionSpec& row : command.options) {
    rows.push_back(&row);
    help = help || row.name == helpRow().name;
  }
  // Adding the row only when the table lacks it keeps --help from showing twice in usage and error
  // lists.
  if (!help) rows.push_back(&helpRow());
  return rows;
}

// Matches whole names only, with no abbreviations; null means the name is unknown.
const OptionSpec* findRow(const Command& command, std::string_view name) {
  for (const OptionSpec* row : rowsOf(command))
    if (row->name == name) return row;
  return nullptr;
}

std::string optionNames(const Command& command) {
  std::vector<std::string_view> names;
  for (const OptionSpec* row : rowsOf(command)) names.push_back(row->name);
  return listed(names, ", ");
}

// Brackets round the name mean it may be left out, brackets round the whole mean the option may
// be. An optional positional row reads "[[--query] TEXT]", a required named one "--lat DDMM".
std::string synopsisItem(const OptionSpec& row) {
  std::string item = row.bare ? "[" + std::string(row.name) + "]" : std::string(row.name);
  if (!row.placeholder.empty()) item += " " + std::string(row.placeholder);
  return row.required ? item : "[" + item + "]";
}

}  // namespace

// Works on a copy, as the other two modifiers do, so calls can be chained while building a table
// and the source row stays unchanged.
OptionSpec OptionSpec::mandatory() const {
  OptionSpec row = *this;
  row.required = true;
  return row;
}

OptionSpec OptionSpec::positional() const {
  OptionSpec row = *this;
  row.bare = true;
  return row;
}

OptionSpec OptionSpec::standalone() const {
  OptionSpec row = *this;
  row.alone = true;
  return row;
}

// The initialisers here and in the builders below follow the field order of OptionSpec, ending
// with required, alone and bare; reordering the struct means changing them all.
OptionSpec flagOption(std::string_view name, std::string_view help) {
  return OptionSpec{name, {}, help, ValueKind::Flag, 0, 0, {}, false, false, false};
}

OptionSpec textOption(std::string_view name, std::string_view placeholder, std::string_view help,
                      int minLength, int maxLength) {
  return OptionSpec{name,      placeholder, help,  ValueKind::Text, minLength,
                    maxLength, {},          false, false,           false};
}

OptionSpec numberOption(std::string_view name, std::string_view placeholder, std::string_view help,
                        int low, int high) {
  return OptionSpec{name,  placeholder, help, ValueKind::WholeNumber, low, high, {},
                    false, false,       false};
}

OptionSpec angleOption(std::string_view name, std::string_view placeholder, std::string_view help,
                       int maxDegrees) {
  // The limits are packed as well: maxDegrees 90 gives -9000 to 9000, so 90 degrees and one
  // minute, 9001, is out of range.
  return OptionSpec{
      name,  placeholder, help, ValueKind::PackedAngle, -maxDegrees * 100, maxDegrees * 100, {},
      false, false,       false};
}

OptionSpec monthDayOption(std::string_view name, std::string_view help) {
  return OptionSpec{name, "MM-DD", help, ValueKind::MonthDay, 0, 0, {}, false, false, false};
}

OptionSpec choiceOption(std::string_view name, std::string_view placeholder, std::string_view help,
                        std::vector<std::string_view> choices) {
  // The row owns the vector but not the characters its views point to; those must outlive the row.
  return OptionSpec{name,  placeholder, help, ValueKind::OneOf, 0, 0, std::move(choices),
                    false, false,       false};
}

bool OptionValues::has(std::string_view name) const {
  return given.find(name) != given.end();
}

const OptionValue& OptionValues::at(std::string_view name) const {
  const auto it = given.find(name);
  // Asking for an absent option throws instead of giving a default, so optional ones need has()
  // first.
  if (it == given.end()) throw std::out_of_range("option not given: " + std::string(name));
  return it->second;
}

ParseResult parse(const Command& command, const std::vector<std::string>& args) {
  ParseResult result;
  bool standalone = false;
  const auto fail = [&result](std::string error) {
    // Values read before the mistake are dropped, so a failed result never carries half a command
    // line.
    result.values.given.clear();
    result.error = std::move(error);
    return result;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // Only the first '=' splits, so "--name=a=b" has the value "a=b"; an argument without leading
    // dashes is kept whole even if it contains '='.
    if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "-h") name = "--help";
    const OptionSpec* row = findRow(command, name);
    if (row == nullptr && !name.starts_with("-")) {
      // A bare value: the positional row's, when it has none yet.
      for (const OptionSpec& r : command.options) {
        // Once the positional row has a value, by name or bare, a further bare argument finds no
        // row and is reported as unexpected.
        if (r.bare && !result.values.has(r.name)) {
          row = &r;
          value = args[i];
          name = std::string(r.name);
        }
      }
    }
    if (row == nullptr) {
      return fail((name.starts_with("-") ? "unknown option " : "unexpected argument ") +
                  quoted(args[i]) + " (" + optionNames(command) + ")");
    }
    OptionValue read;
    if (row->kind == ValueKind::Flag) {
      // An empty value counts too: "--json=" is refused, since value is set though it holds no
      // characters.
      if (value) return fail(name + ": takes no value (got " + quoted(*value) + ")");
    } else {
      if (!value) {
        if (i + 1 >= args.size()) return fail(name + ": missing value");
        // The next argument is taken whatever it begins with, which lets "--lon -9112" work.
        // Advancing i here keeps the loop from reading it again as an option.
        value = args[++i];
      }
      if (!readValue(*row, *value, read)) {
        return fail(name + ": " + expectation(*row) + " (got " + quoted(*value) + ")");
      }
    }
    result.values.given[name] = std::move(read);
    standalone = standalone || row->alone || row->name == helpRow().name;
  }
  // Tested after the loop, so --help lifts the demand for required options wherever it stands, but
  // a malformed argument beside it still fails.
  if (standalone) return result;
  for (const OptionSpec& row : command.options) {
    if (row.required && !result.values.has(row.name)) {
      return fail(std::string(row.name) + ": missing (" + std::string(row.placeholder) + ")");
    }
  }
  return result;
}

std::string usage(const Command& command) {
  const std::vector<const OptionSpec*> rows = rowsOf(command);
  std::string out = "usage: finnowcast " + std::string(command.name);
  std::size_t width = 0;
  for (const OptionSpec* row : rows) {
    out += " " + synopsisItem(*row);
    // The 1 is the space between name and placeholder: "--lat DDMM" needs 5 + 1 + 4 = 10 columns.
    // The widest row sets where the help texts begin.
    width = std::max(width, row->name.size() + 1 + row->placeholder.size());
  }
  out += "\n" + std::string(command.summary) + "\n";
  for (const OptionSpec* row : rows) {
    std::string left(row->name);
    if (!row->placeholder.empty()) left += " " + std::string(row->placeholder);
    left.resize(width, ' ');
    out += "  " + left + "  " + std::string(row->help) + "\n";
  }
  return out + std::string(command.notes);
}

}  // namespace app
