/*
 * Reads a status byte only for names starting with 'L' whose fourth character is 1 to 3, then
 * tests its bits in a fixed order to pick the message.
 */
#include "print/printer_status.h"

#include "pc/port_device.h"

namespace print {

std::string statusMessageFor(uint8_t status) {
  const unsigned s = status & 0xF9u;  // bits 1 and 2 are unused
  if (s == 0x90) return {};
  const bool timeOut = s & 0x01, ioError = s & 0x08, notBusy = s & 0x80;
  if ((!timeOut && !ioError) || notBusy) return kPrinterOffMessage;
  // Here bit 7 is clear and bit 0 or 3 set: 0x08 gives not on line, 0x28 out of paper, 0x48 an I/O
  // error.
  if ((s & 0xE0) == 0) return kPrinterNotOnLineMessage;
  if (s & 0x20) return kPrinterOutOfPaperMessage;
  return kPrinterIoErrorMessage;
}

std::string printerStatusCheck(std::string_view portName) {
  if (portName.size() < 4 || portName[0] != 'L') return {};
  const int number = portName[3] - '1';
  if (number < 0 || number > 2) return {};
  const auto status = pc::readPrinterStatus(number);
  if (!status) return kPrinterOffMessage;
  return statusMessageFor(*status);
}

}  // namespace print
