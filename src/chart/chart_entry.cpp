#include "chart/chart_entry.h"

#include "chart/chart_drawing.h"
#include "chart/chart_layout.h"
#include "chart/chart_run.h"
#include "chart/chart_state.h"
#include "chart/chart_status.h"
#include "gfx/graphics.h"
#include "pc/machine.h"

namespace chart {

namespace {

// Makes Ctrl+C a return to the menu while the chart runs, and undoes what a broken-off chart
// leaves behind.
class BreakHandlerScope {
 public:
  explicit BreakHandlerScope(ChartState& state) : state_(state) {
    pc::machine().chartBreakEnabled = true;
  }
  ~BreakHandlerScope() {
    state_.workingShown = false;
    state_.redrawOnly = false;
    state_.statusText.clear();
    state_.readoutText.clear();
    pc::machine().graphicsCaption.clear();
    pc::machine().chartBreakEnabled = false;
  }
  BreakHandlerScope(const BreakHandlerScope&) = delete;
  BreakHandlerScope& operator=(const BreakHandlerScope&) = delete;

 private:
  ChartState& state_;
};

}  // namespace

GraphicsFailure::GraphicsFailure(std::string text, int status)
    : std::runtime_error(text.empty() ? "graphics refused" : text),
      line(std::move(text)),
      exitStatus(status) {}

GraphicsFailure GraphicsFailure::forCode(int code) {
  return GraphicsFailure(" Graphics System Error: " + gfx::errorText(code) + "\n", 1);
}

GraphicsSession::GraphicsSession(ChartState& state) {
  // The library refusing its own built-in drivers or fonts is not something a user can mend:
  // end without a message.
  const bool refused =
      gfx::registerDriver(gfx::Driver::EgaVga) < 0 || gfx::registerDriver(gfx::Driver::Cga) < 0 ||
      gfx::registerFont(gfx::kTriplexFont) < 0 || gfx::registerFont(gfx::kSansSerifFont) < 0 ||
      gfx::registerFont(gfx::kSmallFont) < 0;
  if (refused) throw GraphicsFailure("", 1);
  gfx::startGraphics();
  const int result = gfx::graphResult();
  if (result != gfx::kOk) {
    // The text names the file the library was missing: take it before closing.
    GraphicsFailure failure = GraphicsFailure::forCode(result);
    gfx::closeGraphics();
    throw failure;
  }
  try {
    gfx::clearDevice();
    setTextStyleChecked(gfx::kBitmapFont, gfx::kHorizontal, 1);
    state.letterHeight = gfx::textHeight("H");
    state.maxX = gfx::maxX();
    state.maxY = gfx::maxY();
    state.speciesPanelHidden = 0;
  } catch (...) {
    gfx::closeGraphics();
    throw;
  }
}

GraphicsSession::~GraphicsSession() {
  gfx::closeGraphics();
}

void runChartEntry() {
  ChartState& state = chartState();
  BreakHandlerScope breakHandler(state);
  GraphicsSession graphics(state);
  runChart(state, currentChartRequest());
}

gfx::Framebuffer drawChartPicture(std::string_view adapter, bool speciesPanel) {
  ChartState& state = chartState();
  gfx::setAdapterOverride(adapter);
  GraphicsSession graphics(state);
  if (!speciesPanel) state.speciesPanelHidden = 1;
  state.redrawOnly = false;
  // Nobody watches this screen: the model is computed first, and no "Working" blinks.
  const ChartRequest request = currentChartRequest();
  state.run =
      computeChartModel(request, chartLayout(layoutClass(state.maxY)).curveHeight, nullptr).run;
  drawChart(state, request, state.run, WorkingBlinks{0, 2});
  gfx::Framebuffer picture = *gfx::activeFramebuffer();
  return picture;
}

}  // namespace chart
