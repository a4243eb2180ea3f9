#pragma once
// The one place where the forecast becomes a calendar page: the month's solunar table and
// ratings, and each day's activity curve from the model, turned into the page's texts.

#include <functional>
#include <string>
#include <vector>

#include "export/forecast_json.h"
#include "forecast/month.h"
#include "model/model_run.h"
#include "paper/calendar_page.h"
#include "pc/zone_clock.h"

namespace paper {

/// The title's texts of a place: its name, its coordinates ("39°56′ N  91°24′ W") and the
/// clock its times are on (its IANA zone when the place has one).
PagePlace pagePlace(const exporter::ReportPlace& place, const std::string& attribution);

/// The legend's line of a page with tides: what H and L mean, the station, its distance and
/// datum, and that the tides are not for navigation.
std::string tideNote(const forecast::DayTides& tides);

/// The samples of a model run's chosen day, 00:00 to 24:00 of its clock, as shares of the
/// run's curve height.
ActivitySamples activityOfDay(const model::ModelRun& run);

/// The model's run for a day of the month (1..31), whose chosen day is that day.
using ModelRunOfDay = std::function<model::ModelRun(int dayOfMonth)>;

/// The page of month0 (0..11) of the year from the month's table on the place's clock, with
/// each day's curve from its model run and its waters where the table has tides. The curves share
/// one scale, the month's highest sample at the top.
MonthPage monthPage(const PagePlace& place, const pc::ZoneClock& clock, int year, int month0,
                    const std::vector<forecast::MonthDay>& month, const ModelRunOfDay& runOfDay);

}  // namespace paper
