#pragma once
// The one-entry caches of one astronomical computation: a rise/set search asks for the same
// instant, midnight and latitude several times in a row. They belong to the computation that
// owns them (see AlmanacContext), never to the program, so two computations may run at once.
// A cache never changes a result, it only spares the work.

#include "astro/equatorial.h"
#include "astro/one_entry_cache.h"
#include "astro/trig.h"

namespace astro {

/// The caches nutation, meanObliquity, eclipticToEquatorial, siderealBase and
/// riseSetSiderealTimes keep when they are handed them.
struct AstroCaches {
  OneEntryCache<Nutation> nutation;
  OneEntryCache<double> obliquity;
  OneEntryCache<SineCosine> trueObliquity;
  OneEntryCache<double> sidereal;
  OneEntryCache<SineCosine> latitude;
};

}  // namespace astro
