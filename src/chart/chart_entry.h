#pragma once
// The chart's entry point from the main menu: starts graphics, draws and runs the chart,
// closes graphics. A break request leaves it as pc::ChartBreak, which the caller catches.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "chart/chart_drawing.h"
#include "gfx/framebuffer.h"
#include "model/model_run.h"

namespace chart {

struct ChartState;

// Graphics could not be started, or a text style was refused: the program ends. The caller
// restores the terminal first, then writes line (possibly empty) to standard output and ends
// with exitStatus.
struct GraphicsFailure : std::runtime_error {
  GraphicsFailure(std::string line, int exitStatus);
  // " Graphics System Error: <text of code>\n", exit status 1.
  static GraphicsFailure forCode(int code);

  std::string line;
  int exitStatus;
};

// Graphics for one chart: registers the built-in drivers and fonts, starts graphics and takes
// the chart's screen measures (maxX, maxY, the height of "H"; the species panel shown again).
// Throws GraphicsFailure. Graphics are closed when it ends, however the chart was left.
class GraphicsSession {
 public:
  explicit GraphicsSession(ChartState& state);
  ~GraphicsSession();
  GraphicsSession(const GraphicsSession&) = delete;
  GraphicsSession& operator=(const GraphicsSession&) = delete;
};

// The menu's "Graphically display the predictions".
void runChartEntry();
/// The same for a chart of the request's own place, day and clock (the view command's).
void runChartEntry(const ChartRequest& request);

/// A chart drawn for a file: the picture and the model run it was drawn from.
struct ChartPicture {
  gfx::Framebuffer picture;
  model::ModelRun run;
};

/// The chart of the request drawn on the adapter's screen ("vga", "ega", "cga"), without the
/// key loop, for exporting it. It has a chart state of its own and reads nothing of the
/// interactive program's; graphics are closed and the adapter choice undone afterwards.
/// Throws GraphicsFailure.
ChartPicture drawChartPicture(const ChartRequest& request, std::string_view adapter,
                              bool speciesPanel);

}  // namespace chart
