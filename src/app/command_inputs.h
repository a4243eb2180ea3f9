#pragma once
// What every command needs beyond its own options: the place and the date, read from the same
// options in every command.

#include <optional>
#include <string>

#include "app/options.h"
#include "places/place_database.h"

namespace app {

/// The place of a command line, or one line saying why there is none.
struct PlaceInput {
  std::optional<places::Place> place;
  std::string error;
};

/// The place named by the options: "--place NAME" looked up in the built-in table (see
/// places::findPlaceByName), with "--lat", "--lon", "--zone" and a non-empty "--name", where
/// given, in place of its items. Without --place, --lat and --lon are needed, and --zone unless
/// the command gives a defaultZone; the name is then --name or empty. A command whose table
/// lacks one of these options simply never has it given.
PlaceInput commandPlace(const OptionValues& values, std::optional<int> defaultZone = {});

/// The date of a command line, or one line saying why there is none.
struct DateInput {
  std::optional<MonthDay> date;
  std::string error;
};

/// "--date" (which the command's table marks mandatory) as a day of the year.
DateInput commandDate(const OptionValues& values, int year);

/// Makes the place and the date (of the year) the program-wide selection, as the menu's dialogs
/// would, for the commands that draw the chart.
void selectPlaceAndDate(const places::Place& place, int year, MonthDay date);

}  // namespace app
