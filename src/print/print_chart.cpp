#include "print/print_chart.h"

#include <sys/stat.h>

#include "pc/port_device.h"

#include "print/printer_state.h"
#include "print/printer_status.h"
#include "print/raster_engine.h"

namespace print {

namespace {

// The engine keeps its description, options and maps between prints, and the C value a
// column print leaves for the next.
RasterEngine& engine() {
  static RasterEngine e;
  return e;
}

// Loads the model as the chart prints: turned, with page end and final reset, bright colours
// as ink (on a two-colour screen, the drawing colour).
RasterEngine& loadForChart(const gfx::Framebuffer& screen, int printerIndex,
                           std::string outputName) {
  RasterEngine& e = engine();
  // An index outside the list selects the empty slot: nothing is printed.
  const int index =
      printerIndex >= 0 && printerIndex < kPrinterModelCount ? printerIndex : kPrinterModelCount;
  e.loadDescription(printerDescriptions[static_cast<std::size_t>(index)].identifier,
                    std::move(outputName));
  e.setOptions(kNoEffect | kSendPageEnd | kSendFinalReset);
  e.setInkMap(screen.colors == 2 ? kTwoColourInkMap : kChartInkMap);
  return e;
}

// The whole screen, 8 inches along its x axis, one inch in from the edges.
PrintJob chartJob(const gfx::Framebuffer& screen) {
  return {0, 0, screen.width - 1, screen.height - 1, 800, 0, 100, 100};
}

// The engine's view of a file: what a failed write did not take counts as a short write.
class FileOutput final : public pc::ByteOutput {
 public:
  explicit FileOutput(pc::OutputFile& file) : file_(file) {}
  std::size_t write(const uint8_t* data, std::size_t size) override {
    return file_.write(data, size) ? size : 0;
  }

 private:
  pc::OutputFile& file_;
};

}  // namespace

std::string printerStatusMessage() {
  return printerStatusCheck(printerState().portName);
}

std::string printCurrentScreen(const gfx::Framebuffer& screen) {
  const PrinterState& state = printerState();
  RasterEngine& e = loadForChart(screen, state.printerIndex, state.portName);
  // The empty slot of the printer list prints nothing, and that is no failure.
  if (e.engineError() == kUnknownPrinterError) return {};
  if (!pc::isDateFileName(state.portName)) {
    e.printScreen(screen, chartJob(screen));
    return e.engineError() == 0 ? std::string() : std::string(kPrinterIoErrorMessage);
  }
  // The date file is replaced only by a complete print, so a failed one (a full disk) leaves
  // the earlier print as it was. A link planted under its name is never written through.
  struct stat st {};
  if (lstat(state.portName.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return kPrinterIoErrorMessage;
  pc::OutputFile file(state.portName, {}, pc::OutputFile::Special::Replace);
  if (!file.ok()) return kPrinterIoErrorMessage;
  FileOutput output(file);
  e.printScreen(screen, chartJob(screen), output);
  if (e.engineError() != 0 || !file.commit()) return kPrinterIoErrorMessage;
  return {};
}

uint16_t printScreenTo(const gfx::Framebuffer& screen, int printerIndex, pc::OutputFile& output) {
  RasterEngine& e = loadForChart(screen, printerIndex, {});
  FileOutput file(output);
  e.printScreen(screen, chartJob(screen), file);
  return e.engineError();
}

}  // namespace print
