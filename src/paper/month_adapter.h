#pragma once
// The one place where the forecast becomes a calendar page: the month's table of times and
// ratings, and each day's activity curve from the model, turned into the page's texts.

#include <string>

#include "export/forecast_json.h"
#include "forecast/month.h"
#include "model/model_run.h"
#include "paper/calendar_page.h"

namespace paper {

/// The title's texts of a place: its name, its coordinates ("39°56′ N  91°24′ W") and the
/// clock its times are on (zoneName, when known, is the zone's IANA name).
PagePlace pagePlace(const exporter::ReportPlace& place, const std::string& zoneName,
                    const std::string& attribution);

/// The samples of a model run's chosen day, 00:00 to 24:00 of its clock, as shares of the
/// run's curve height.
ActivitySamples activityOfDay(const model::ModelRun& run, const forecast::DayForecast& day);

/// The page of month0 (0..11) of the year from the month's forecast, with each day's curve
/// from the model run of its chart inputs. The curves share one scale, the month's highest
/// sample at the top.
MonthPage monthPage(const PagePlace& place, int year, int month0,
                    const std::vector<forecast::MonthDay>& month,
                    const forecast::ChartInputsOfDay& inputs);

}  // namespace paper
