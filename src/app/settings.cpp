/*
 * Checks four environment settings against a table and words the complaint about the first bad
 * one. Each row of the table pairs a name with a test function and the text of what is expected,
 * so settingsError() is one loop without a case for any setting.
 */
#include "app/settings.h"

#include <cstdlib>
#include <string_view>

#include "display/frame_view.h"
#include "state/forecast_year.h"

namespace app {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes above
  // 127 can be in a plain char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The adapters the program knows: three with a built-in driver, two without (choosing the
// chart on them ends in the graphics error that names their missing driver file).
bool knownAdapter(std::string_view value) {
  const std::string v = lower(value);
  return v == "vga" || v == "ega" || v == "cga" || v == "herc" || v == "mda";
}

bool knownVideoMode(std::string_view v) {
  return v == "3" || v == "0" || v == "2" || v == "7";
}

// A null `expected` means that the text comes from state::forecastYearExpectation().
struct Setting {
  const char* name;
  const char* expected;
  bool (*accepts)(std::string_view value);
  bool emptyIsUnset;
};

// The order of the rows decides which setting is reported when several are bad.
const Setting kSettings[] = {
    {"FINNOWCAST_ADAPTER",
     "expected vga, ega or cga (herc or mda: adapters without a built-in driver)", knownAdapter,
     true},
    {"FINNOWCAST_GRAPHICS", "expected kitty, sixel or text",
     [](std::string_view v) { return display::protocolFromName(v).has_value(); }, true},
    {"FINNOWCAST_VIDEO_MODE", "expected 3 (colour), 0 or 2 (black and white) or 7 (monochrome)",
     knownVideoMode, true},
    {"FINNOWCAST_YEAR", nullptr,
     [](std::string_view v) { return state::parseForecastYear(v).has_value(); }, false},
};

}  // namespace

std::optional<std::string> settingsError() {
  for (const Setting& s : kSettings) {
    const char* value = std::getenv(s.name);
    // The null test must come first, as the later ones read the value. An empty year is not
    // skipped here but goes on to its parser.
    if (value == nullptr || (s.emptyIsUnset && *value == '\0') || s.accepts(value)) continue;
    const std::string expected =
        s.expected ? s.expected : std::string(state::forecastYearExpectation());
    return std::string(s.name) + ": " + expected + " (got \"" + value + "\")";
  }
  return std::nullopt;
}

}  // namespace app
