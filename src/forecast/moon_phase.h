#pragma once
// The moon's phase by name, from the illumination the almanac gives (the moon-sun angle as a
// percentage of 180 degrees) and whether it grows.

#include <string_view>

#include "model/activity_curve.h"

namespace forecast {

/// One of the eight names, each covering an eighth of the moon-sun angle: New below 12.5,
/// then Crescent, Quarter (37.5..62.5), Gibbous, and Full from 87.5; the four middle names
/// are Waxing or Waning as the moon grows or shrinks.
std::string_view moonPhaseName(double illumination, bool growing);

/// The phase of chart day 1 (the chosen day), growing when the next day's illumination is
/// above the day before's.
std::string_view chosenDayPhase(const model::ChartDays& days);

}  // namespace forecast
