#pragma once
// Local clock times of rising and setting of the sun or the moon on one calendar day: a
// closed-form sidereal time for a fixed position, and an iteration from local noon that
// re-evaluates the body at each estimate until two estimates agree within 15 seconds.

#include <cstdint>

#include "astro/astro_caches.h"
#include "astro/progress.h"

namespace astro {

// Depression of the sun's centre below the horizon at sunrise and sunset: 50 minutes of arc.
inline constexpr double HORIZON_DIP = 0.01454441043328608;

enum class BodyKind : std::uint8_t { Sun, Moon };

enum class RiseSetStatus : std::int8_t {
  RisesAndSets = 0,
  NeverRises = 1,  // below the horizon all day
  NeverSets = -1,  // above the horizon all day
  Undefined = 2,   // body or observer at a pole
};

enum class EventFlag : std::uint8_t {
  RiseNotFound = 1,
  SetNotFound = 2,
  NeverRises = 4,   // the evaluation gave RiseSetStatus::NeverRises
  NoRiseOrSet = 8,  // the evaluation gave NeverSets or Undefined
};

struct EventFlags {
  std::uint8_t bits = 0;

  bool has(EventFlag f) const { return (bits & static_cast<std::uint8_t>(f)) != 0; }
  void add(EventFlag f) { bits = static_cast<std::uint8_t>(bits | static_cast<std::uint8_t>(f)); }
  bool operator==(const EventFlags&) const = default;
};

enum class Event : std::uint8_t { Rise, Set };

/// The working record of one almanac's searches, with the caches they keep: the caller's,
/// one per computation or per thread (two threads never share one).
struct AlmanacContext {
  double latitude = 0.0;       // radians, north positive
  double eastLongitude = 0.0;  // radians, east positive
  double zoneHours = 0.0;      // clock + zoneHours = UT; already less 1 under daylight time
  double sampleDay = 0.0;      // day number selecting the calendar day worked on
  BodyKind body = BodyKind::Sun;
  double lstRise = 0.0;  // local sidereal hours, from the latest evaluation with status 0
  double lstSet = 0.0;
  RiseSetStatus status = RiseSetStatus::RisesAndSets;  // of the latest evaluation
  double declination = 0.0;                            // radians, of the latest evaluation
  std::int16_t step = 0;   // count of the search in progress; found when < 6; 0: none ran
  double offset = 0.0;     // latest clock offset from local noon, hours
  double riseClock = 0.0;  // clock hours of the latest day and body
  double setClock = 24.0;
  EventFlags flags;           // of the latest day and body
  float lastParallax = 0.0f;  // moon's horizontal parallax at the latest lunar evaluation
  AstroCaches caches;
};

struct SiderealRiseSet {
  RiseSetStatus status = RiseSetStatus::Undefined;
  double lstRise = 0.0;  // hours in [0, 24); valid only with RisesAndSets
  double lstSet = 0.0;
};

/// Local sidereal times at which a body at right ascension ra and declination dec crosses
/// the horizon depressed by dip, seen from latitude (all radians). Keeps sin and cos of the
/// latitude in the caches, when handed them.
SiderealRiseSet riseSetSiderealTimes(double ra, double dec, double latitude, double dip,
                                     AstroCaches* caches = nullptr);

/// The context's body at instant t: updates status, declination, lstRise and lstSet (only
/// when the status is RisesAndSets), and for the moon lastParallax.
void evaluateBody(AlmanacContext& context, double t);

/// Iterates from local noon tNoon (a day number) whose local sidereal time is lst0; updates
/// offset and step (found when step < 6) and, on a status other than RisesAndSets, flags.
void searchEvent(AlmanacContext& context, Event which, double lst0, double tNoon,
                 const ProgressHook& progress = {});

/// Rise and set of body on the day chosen by the context's sampleDay, place and zone: sets
/// flags, riseClock and setClock. riseClock is 0.0 and setClock 24.0 for a search that did
/// not converge; a body that is below the horizon all day gets riseClock 24.0 and setClock
/// 0.0, one that is above it all day 0.0 and 24.0, so the chart shows it down or up all day.
void riseSetForDay(AlmanacContext& context, BodyKind body, const ProgressHook& progress = {});

}  // namespace astro
