#include "print/print_chart.h"

namespace print {

std::string printerStatusMessage() { return {}; }

void printCurrentScreen(const gfx::Framebuffer&) {}

}  // namespace print
