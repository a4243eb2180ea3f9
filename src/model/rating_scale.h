#pragma once
// The scale the reports read the model's curve on: the 480-line chart, the program's usual
// screen, whose left scale puts 100 on its "Best" line. The chart's layout table draws that
// chart with the same figures.

namespace model {

/// Pixels of the curve's full scale on the report chart (the curve height smoothAndScale is
/// given).
inline constexpr int kReportCurveHeight = 309;

/// Pixels from the report chart's curve baseline up to its "Best" line, where the left scale
/// reads 100.
inline constexpr int kReportBestHeight = 359;

}  // namespace model
