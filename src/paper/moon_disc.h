#pragma once
// The moon as it looks on a night: the lit part of its disc, from the moon-sun angle.

namespace paper {

/// The share of the disc that is lit (0 new .. 1 full) when the moon-sun angle is the given
/// percentage of 180 degrees.
double litShare(double illumination);

/// Half the width of the terminator's ellipse as a share of the radius (1 at new and full
/// moon, 0 at the quarters), and on which side of the centre line it bulges.
struct Terminator {
  double halfWidth = 1;
  bool bulgesToLitSide = true;  ///< a crescent: the lit part is less than half
};
Terminator terminatorOf(double illumination);

/// Whether the lit side is on the right as the observer sees it: waxing in the north and
/// waning in the south.
bool litOnRight(bool waxing, bool southern);

}  // namespace paper
