#pragma once
// The astronomical arguments of the harmonic method (mean longitudes of the moon, the sun,
// the lunar perigee, the lunar node and the solar perigee, and the mean lunar time) at an
// instant, and the node factors and phase corrections of the lunar constituents they give.

#include <array>

#include "tides/constituents.h"

namespace tides {

/// The arguments at one instant, in degrees (any multiple of 360 added): tau the mean lunar
/// time (hour angle of the mean moon plus 180), s the moon's, h the sun's, p the lunar
/// perigee's, n the ascending lunar node's and p1 the solar perigee's mean longitude.
struct Arguments {
  double tau = 0, s = 0, h = 0, p = 0, n = 0, p1 = 0;
};

/// The arguments at `julianDay` (days of universal time; 2451545.0 = 2000-01-01 12:00).
Arguments argumentsAt(double julianDay);

/// A node correction: the amplitude factor f and the phase u in degrees.
struct NodeCorrection {
  double f = 1;
  double u = 0;
};

/// The node corrections of the lunar node terms (indexed by NodeTerm), by the classical
/// formulas of the moon's orbit inclined to the equator.
using NodeCorrections = std::array<NodeCorrection, 11>;
NodeCorrections nodeCorrectionsAt(const Arguments& a);

/// One constituent's equilibrium argument V in degrees at the arguments.
double equilibriumArgument(const Constituent& c, const Arguments& a);
/// One constituent's speed in degrees per hour.
double speedOf(const Constituent& c);
/// One constituent's node correction, from the terms' corrections.
NodeCorrection nodeCorrectionOf(const Constituent& c, const NodeCorrections& terms);

}  // namespace tides
