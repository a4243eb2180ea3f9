#pragma once
// The chart's entry point from the main menu: starts graphics, draws and runs the chart,
// closes graphics. A break request leaves it as pc::ChartBreak, which the caller catches.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "gfx/framebuffer.h"
#include "pc/zone_clock.h"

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

/// The clock a headless chart is drawn on, and the observer's zone in minutes when it is not
/// the selection's whole hours. The defaults draw exactly the interactive program's chart.
struct ChartClock {
  pc::ZoneClock clock;
  std::optional<int> zoneMinutes;
};

/// The chart of the current selection drawn on the adapter's screen ("vga", "ega", "cga"),
/// without the key loop, for exporting it; graphics are closed again afterwards. Throws
/// GraphicsFailure.
gfx::Framebuffer drawChartPicture(std::string_view adapter, bool speciesPanel,
                                  const ChartClock& clock = {});

}  // namespace chart
