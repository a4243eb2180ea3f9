/*
 * Turns the percentage of 180 degrees into a cosine that gives both lit share and terminator: 50
 * means 90 degrees, so half the disc is lit and the terminator is straight.
 */
#include "paper/moon_disc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace paper {

namespace {

double elongation(double illumination) {
  return std::clamp(illumination, 0.0, 100.0) / 100.0 * std::numbers::pi;
}

}  // namespace

double litShare(double illumination) {
  return (1 - std::cos(elongation(illumination))) / 2;
}

Terminator terminatorOf(double illumination) {
  const double c = std::cos(elongation(illumination));
  return {std::abs(c), c > 0};
}

bool litOnRight(bool waxing, bool southern) {
  return waxing != southern;
}

}  // namespace paper
