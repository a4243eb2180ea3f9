#pragma once
// A civil clock of one time zone: the UTC offset in force at any instant, with the zone's
// whole history (daylight saving, changes of standard time, zones of half and quarter hours),
// read from the system's zone database through the time-zone library. The offsets between
// the zone's changes are read once, when the zone is loaded, into a table shared by every
// copy and never changed afterwards: an instant costs a binary search, and two threads may
// use one clock at once.

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

/// A local date and time of a zone's clock, and the offset in force then.
struct CivilTime {
  int year = 0;
  int month = 1;  ///< 1..12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;        ///< 0 = Sunday
  int yearDay = 0;        ///< 0 = 1 January
  int offsetSeconds = 0;  ///< east of UTC (-21600 for US Central standard time)
  bool daylightSaving = false;
};

/// One zone's clock. A value: copies share the loaded zone, which is never changed.
class ZoneClock {
 public:
  /// The process's own clock: TZ through the C library's local time, exactly as the
  /// interactive program reads it (a fallback for code that has no zone of its own).
  ZoneClock() = default;

  /// The zone an IANA name ("Europe/Berlin", links included) or the absolute path of a zone
  /// file names, or nothing when the library cannot load it (unknown name, damaged file, a
  /// path that is not a regular file).
  static std::optional<ZoneClock> load(std::string_view name);
  /// The zone a value of TZ names, as the C library reads it: empty is UTC, a leading ':' is
  /// dropped, then a zone of the database (see load), else a POSIX rule such as
  /// "EST5EDT,M3.2.0,M11.1.0". Nothing when it is none of these.
  static std::optional<ZoneClock> fromTz(std::string_view tz);
  /// A clock a fixed number of minutes east of UTC, without daylight saving.
  static ZoneClock fixedMinutesEast(int minutes);

  /// The IANA name, path or rule the zone was loaded by; "UTC" for an empty TZ; "" for a
  /// fixed offset and for the process's clock.
  const std::string& name() const { return name_; }
  /// True for the default-constructed clock (the process's TZ through the C library).
  bool isProcessClock() const { return zone_ == nullptr; }

  /// Seconds east of UTC in force at the instant.
  int offsetSecondsAt(std::time_t instant) const;
  /// Seconds east of UTC of the zone's standard time at the instant (its offset less any
  /// daylight saving in force then).
  int standardOffsetSecondsAt(std::time_t instant) const;
  /// The first instant after `after` at which the offset changes, if the zone knows one.
  std::optional<std::time_t> nextChange(std::time_t after) const;
  /// The local date and time at the instant.
  CivilTime civil(std::time_t instant) const;
  /// The instant the local clock shows year-month-day hour:minute:second. A time skipped by a
  /// change of the clock is taken with the offset in force before the change (so it maps past
  /// the gap); a time that occurs twice gives its first occurrence.
  std::time_t instantOf(int year, int month, int day, int hour = 0, int minute = 0,
                        int second = 0) const;
  /// The first instant of the local day (00:00, or the first time after midnight on a day
  /// whose midnight the clock skips).
  std::time_t dayStart(int year, int month, int day) const;

 private:
  struct Zone;
  struct Period;
  ZoneClock(std::shared_ptr<const Zone> zone, std::string name);
  const Period& periodAt(std::time_t instant) const;
  std::shared_ptr<const Zone> zone_;
  std::string name_;
};

}  // namespace pc
