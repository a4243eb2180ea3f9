#pragma once
// The solunar table of a local day, from the astronomy: the moon overhead and underfoot (its
// local hour angle passing 0 h and 12 h), moonrise and moonset, sunrise and sunset, each found
// by a root search to the second within the day of the place's own clock, with the majors and
// minors the solunar tables give them.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astro/almanac.h"
#include "forecast/sky_track.h"
#include "pc/zone_clock.h"

namespace forecast {

/// What happens at an event of the table.
enum class SkyEvent { Overhead, Underfoot, Moonrise, Moonset, Sunrise, Sunset };
/// Majors at the moon overhead and underfoot, minors at moonrise and moonset; sun events are
/// instants.
enum class PeriodKind { Major, Minor, Sun };
/// A body that neither rises nor sets within the day: above or below the horizon all day.
enum class AllDay { Up, Down };

/// Major, Minor or Sun for the event.
PeriodKind periodKindOf(SkyEvent event);
/// "overhead", "underfoot", "moonrise", "moonset", "sunrise", "sunset".
std::string_view eventName(SkyEvent event);
/// "major", "minor", "sun".
std::string_view kindName(PeriodKind kind);
/// "up" or "down".
std::string_view allDayName(AllDay allDay);

/// How long majors and minors last, centred on their event.
inline constexpr std::time_t kMajorSeconds = 2 * 3600;
inline constexpr std::time_t kMinorSeconds = 3600;

/// One event of the day and its period.
struct TableEvent {
  SkyEvent event = SkyEvent::Sunrise;
  PeriodKind kind = PeriodKind::Sun;
  std::time_t at = 0;  ///< the instant, to the second
  /// The whole period (a sun event's is its instant), which may begin on the day before or
  /// end on the day after: the flags say so.
  std::time_t start = 0;
  std::time_t end = 0;
  bool startsDayBefore = false;
  bool endsDayAfter = false;
};

/// The table of one local day.
struct SolunarDay {
  int year = 0;
  int month = 1;  ///< 1..12
  int day = 1;
  int weekday = 0;                 ///< 0 = Sunday
  std::time_t dayStart = 0;        ///< the day's first instant on the place's clock
  std::time_t dayEnd = 0;          ///< the next day's first instant (23, 24 or 25 hours later)
  std::vector<TableEvent> events;  ///< in time order; each at in [dayStart, dayEnd)
  std::optional<AllDay> moonAllDay;
  std::optional<AllDay> sunAllDay;
  /// The moon at the middle of the day: its elongation from the sun as a percentage of 180
  /// degrees (0 new, 100 full, as the almanac gives it), whether it grows, its horizontal
  /// parallax (radians) and how many days it is from the nearest new or full moon.
  double moonIllumination = 0.0;
  bool moonGrowing = false;
  double moonParallax = 0.0;
  double daysFromNewOrFull = 0.0;
};

/// The table of year-month-day (month 1..12) at the observer's latitude and longitude (its
/// zone hours are not used: the clock gives the day and its offsets), from a sky track that
/// covers the day.
SolunarDay solunarDay(const astro::Observer& observer, const pc::ZoneClock& clock, int year,
                      int month, int day, const SkyTrack& sky);
/// The same with a sky track of its own.
SolunarDay solunarDay(const astro::Observer& observer, const pc::ZoneClock& clock, int year,
                      int month, int day);

/// The moon's phase by name (New, Waxing Crescent, First Quarter, ...) at the day's middle.
std::string_view moonPhaseOf(const SolunarDay& day);

/// "HH:MM" of an instant on the clock, rounded to the nearest minute, except that an instant
/// of [dayStart, dayEnd) never shows a time of another day (23:59:40 stays "23:59").
std::string clockText(const pc::ZoneClock& clock, std::time_t instant, std::time_t dayStart,
                      std::time_t dayEnd);
/// ISO 8601 local time with the offset in force, to the second: 2027-03-14T00:23:10-06:00.
std::string isoLocalTime(const pc::ZoneClock& clock, std::time_t instant);

}  // namespace forecast
