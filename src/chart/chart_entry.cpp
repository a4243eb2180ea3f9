#include "chart/chart_entry.h"

#include <memory>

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
  runChartEntry(currentChartRequest());
}

void runChartEntry(const ChartRequest& request) {
  ChartState& state = chartState();
  BreakHandlerScope breakHandler(state);
  GraphicsSession graphics(state);
  runChart(state, request);
}

ChartPicture drawChartPicture(const ChartRequest& request, std::string_view adapter,
                              bool speciesPanel) {
  struct AdapterScope {
    explicit AdapterScope(std::string_view name) { gfx::setAdapterOverride(name); }
    ~AdapterScope() { gfx::setAdapterOverride(""); }
    AdapterScope(const AdapterScope&) = delete;
    AdapterScope& operator=(const AdapterScope&) = delete;
  } adapterScope(adapter);
  const auto state = std::make_unique<ChartState>();
  GraphicsSession graphics(*state);
  if (!speciesPanel) state->speciesPanelHidden = 1;
  // Nobody watches this screen: the model is computed first, and "Working" blinks once, for
  // the trace the word leaves below its cleared box, which is part of the chart's picture.
  ChartPicture drawn;
  drawn.run =
      computeChartModel(request, chartLayout(layoutClass(state->maxY)).curveHeight, nullptr).run;
  drawChart(*state, request, drawn.run, WorkingBlinks{0, 2});
  drawn.picture = *gfx::activeFramebuffer();
  return drawn;
}

}  // namespace chart
