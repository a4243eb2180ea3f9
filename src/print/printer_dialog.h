#pragma once
// The printer model and output port dialog of the main menu.

namespace print {

void choosePrinterAndPort();

}  // namespace print
