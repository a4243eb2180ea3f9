/*
 * Answers the request with a notice alone, leaving the stored model and port unchanged.
 */
#include "print/printer_dialog.h"
#include "textui/notice.h"

namespace print {

void choosePrinterAndPort() {
  textui::showNotice("Printer selection is not available yet.");
}

}  // namespace print
