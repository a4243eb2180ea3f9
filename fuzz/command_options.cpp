// The command-line option parser of every headless command on arbitrary argument vectors: a
// line that parses gives only values inside their rows' ranges and every mandatory option;
// one that does not gives one error line, which the error writer keeps free of controls.
// The place and date readers then take the values as the commands would.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "app/options.h"
#include "state/app_state.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// No byte of the line below a blank, DEL or a C1 control: nothing that commands a terminal.
void checkPrintableLine(const std::string& line) {
  check(!line.empty() && line.back() == '\n');
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    check(b >= 0x20 && b != 0x7F);
    if (b == 0xC2 && i + 2 < line.size()) {
      const auto next = static_cast<unsigned char>(line[i + 1]);
      check(next < 0x80 || next > 0x9F);
    }
  }
}

void checkValues(const app::Command& command, const app::OptionValues& values) {
  // A request of its own (--list-models) is the one line that may leave mandatory rows out.
  bool standalone = false;
  for (const app::OptionSpec& row : command.options)
    standalone = standalone || (row.alone && values.has(row.name));
  for (const app::OptionSpec& row : command.options) {
    if (row.required && !standalone) check(values.has(row.name));
    if (!values.has(row.name)) continue;
    const app::OptionValue& v = values.at(row.name);
    switch (row.kind) {
      case app::ValueKind::WholeNumber:
      case app::ValueKind::PackedAngle:
        check(v.number >= row.low && v.number <= row.high);
        break;
      case app::ValueKind::Text:
        check(v.text.size() >= static_cast<std::size_t>(row.low) &&
              v.text.size() <= static_cast<std::size_t>(row.high));
        break;
      case app::ValueKind::MonthDay:
        check(v.date.month0 >= 0 && v.date.month0 <= 11 && v.date.day >= 1 && v.date.day <= 31);
        break;
      default:
        break;
    }
  }
  for (const auto& [name, value] : values.given) {
    bool known = false;
    for (const app::OptionSpec& row : command.options) known = known || row.name == name;
    check(known);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the command; the rest is the arguments, separated by NUL bytes.
  if (size == 0) return 0;
  const auto& commands = app::headlessCommands();
  const app::Command& command = commands[data[0] % commands.size()].command;
  std::vector<std::string> args(1);
  for (size_t i = 1; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  if (size == 1) args.clear();

  const app::ParseResult result = app::parse(command, args);
  if (!result.ok()) {
    checkPrintableLine(app::errorLine(command.name, result.error));
    return 0;
  }
  if (result.values.has("--help")) {
    // A help request needs nothing else: the command shows its usage text.
    check(app::usage(command).starts_with("usage: finnowcast "));
    return 0;
  }
  checkValues(command, result.values);
  const int year = state::appState().year;
  if (result.values.has("--date")) {
    const app::DateInput date = app::commandDate(result.values, year);
    check(date.date.has_value() != !date.error.empty());
    if (!date.date) checkPrintableLine(app::errorLine(command.name, date.error));
  }
  const app::PlaceInput place = app::commandPlace(result.values, 6);
  check(place.place.has_value() != !place.error.empty());
  if (!place.place) checkPrintableLine(app::errorLine(command.name, place.error));
  return 0;
}
