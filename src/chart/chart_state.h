#pragma once
// What the chart keeps between drawings and between charts: the curve and its work arrays,
// the four days' events, the redraw and species-panel flags, and the screen measures taken
// when graphics starts.

#include <ctime>
#include <string>
#include <vector>

#include "chart/activity_curve.h"

namespace chart {

struct ChartState {
  ActivityCurve curve{};
  SmoothingWork work;
  ChartDays days{};
  // Of the latest chart that was not a redraw: the peaks its scan added, the instant of its
  // column 1 and the curve height it was scaled to, so that its results can be reported.
  std::vector<PeakRecord> peaks;
  std::time_t chartStart = 0;
  int curveHeight = 0;
  int seasonDay = 0;  // of the species ranking
  // Set by 'T': draw again from the stored results without recomputing anything.
  bool redrawOnly = false;
  int speciesPanelHidden = 0;
  // Measured after graphics start.
  int maxX = 639;
  int maxY = 479;
  int letterHeight = 8;  // "H" in the bitmap font
  // The "Working" word is on the screen.
  bool workingShown = false;
  // The texts the terminal also shows beside the picture.
  std::string statusText;
  std::string readoutText;
};

// The one chart state of the program.
ChartState& chartState();

}  // namespace chart
