#pragma once
// What the chart keeps between drawings and between charts: the model run it was drawn from,
// the redraw and species-panel flags, and the screen measures taken when graphics starts.

#include <string>

#include "model/model_run.h"

namespace chart {

struct ChartState {
  // Of the latest chart that was not a redraw: its model run, which a redraw draws again.
  model::ModelRun run;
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
