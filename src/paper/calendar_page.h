#pragma once
// What a printed calendar page shows, as plain texts and numbers: the drawing reads only this,
// so whatever computes the forecast fills it in one place.

#include <string>
#include <vector>

namespace paper {

/// Samples of the day's activity curve from 00:00 to 24:00 of the place's clock, evenly
/// spaced, 0 for none and 1 for the top of the model's scale.
using ActivitySamples = std::vector<float>;

/// One high or low water as a cell shows it.
struct TideText {
  bool high = false;
  std::string clock;   ///< its time on the place's clock ("05:40")
  std::string height;  ///< its height with the unit ("2.31 m")
};

/// One day of the month as its cell shows it.
struct CalendarDay {
  int dayOfMonth = 1;
  int weekday = 0;  ///< 0 = Sunday
  int score = 0;    ///< the rating, 0..100
  std::string ratingWord;
  std::vector<std::string> majors;    ///< clock texts of the majors' centres, in time order
  std::vector<std::string> minors;    ///< the same for the minors
  std::vector<std::string> sunrises;  ///< clock texts; none when the sun does not rise that day
  std::vector<std::string> sunsets;
  std::string sunAllDay;      ///< "up all day" or "down all day" when it neither rises nor sets
  std::string moonPhase;      ///< the phase's name ("Waxing Crescent")
  double illumination = 0.0;  ///< the moon-sun angle as a percentage of 180 degrees
  bool waxing = true;
  ActivitySamples activity;
  bool best = false;            ///< one of the month's best days
  std::vector<TideText> tides;  ///< the day's waters in time order, when the page shows tides
};

/// The place as the page's title names it.
struct PagePlace {
  std::string name;         ///< the place's full name
  std::string coordinates;  ///< latitude and longitude as the reports write them
  std::string zone;         ///< the clock the times are on
  bool southern = false;    ///< the moon is drawn as seen from the southern hemisphere
  std::string attribution;  ///< the data's credit line for a world place; empty otherwise
};

/// One month's page.
struct MonthPage {
  PagePlace place;
  int year = 0;
  int month0 = 0;  ///< 0..11
  std::vector<CalendarDay> days;
  std::string ratingScale;  ///< the rating's words and where they begin, for the legend
  /// The tides' station, datum and warning for the legend; empty when the page shows none.
  std::string tideNote;
};

/// The day a week's row starts on.
enum class WeekStart { Sunday, Monday };

/// The page's size in points (1/72 inch), landscape.
struct PaperSize {
  double width = 0;
  double height = 0;
};

/// A year's calendar: its best-days page and one page a month.
struct YearBook {
  PagePlace place;
  int year = 0;
  std::vector<MonthPage> months;
};

/// The footer line every page carries: the program and its version.
std::string footerText();

}  // namespace paper
