/*
 * Settles which clock a command runs on. The first source present (--tz, the place's zone, TZ)
 * decides alone: if its zone cannot be loaded the result is an error, with no fall to the next.
 */
#include "app/command_clock.h"

#include <cstdlib>

#include "pc/time_zone.h"

namespace app {

OptionSpec tzOption() {
  return textOption("--tz", "ZONE",
                    "the clock of an IANA time zone (Europe/Berlin, Asia/Kolkata); else a world "
                    "place's own zone, else TZ",
                    1, 255);
}

ClockInput commandClock(const OptionValues& values, std::optional<std::string_view> placeZone) {
  if (values.has("--tz")) {
    const std::string& name = values.at("--tz").text;
    if (std::optional<pc::ZoneClock> zone = pc::ZoneClock::fromTz(name); zone && !name.empty())
      return {std::move(zone), true, {}};
    return {std::nullopt, false, "--tz: unknown time zone \"" + name + "\""};
  }
  if (placeZone) {
    if (std::optional<pc::ZoneClock> zone = pc::ZoneClock::load(*placeZone))
      return {std::move(zone), true, {}};
    return {std::nullopt, false,
            "the place's time zone \"" + std::string(*placeZone) + "\" cannot be loaded"};
  }
  const char* tz = std::getenv("TZ");
  const std::string value = tz != nullptr ? tz : pc::kDefaultTimeZone;
  // chosen stays false for TZ, so clockZoneMinutes passes no zone on and the observer's zone comes
  // from elsewhere.
  if (std::optional<pc::ZoneClock> zone = pc::ZoneClock::fromTz(value))
    return {std::move(zone), false, {}};
  return {std::nullopt, false, "TZ names an unknown time zone: \"" + value + "\""};
}

int standardZoneMinutes(const pc::ZoneClock& clock, int year, int month0, int day) {
  const std::time_t noon = clock.instantOf(year, month0 + 1, day, 12);
  // The library's offset is seconds east of UTC, the result minutes west, hence the sign: 19800
  // for India gives -330.
  return -clock.standardOffsetSecondsAt(noon) / 60;
}

}  // namespace app
