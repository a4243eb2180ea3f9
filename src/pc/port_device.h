#pragma once
// The PC's printer ports on Linux. LPT1..LPT3 are /dev/lp0../dev/lp2, COM1..COM4 are
// /dev/ttyS0../dev/ttyS3, and a date file name (F%02d%02d.DAT) is a file in the current
// directory; FINNOWCAST_LPT1=path (likewise for every port) points a port elsewhere. No other
// name reaches the file system, so a name read from outside never names another path.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pc/byte_output.h"

namespace pc {

// True for "LPT1".."LPT3" and "COM1".."COM4".
bool isPortName(std::string_view name);
// True for names of the form F%02d%02d.DAT: 'F', four digits, ".DAT".
bool isDateFileName(std::string_view name);
// The path a port or date file name maps to; empty for any other name.
std::string portPath(std::string_view name);

// An open port or date file, written in raw bytes.
class PortDevice final : public ByteOutput {
 public:
  // How long a write waits for a device that takes no bytes.
  static constexpr int kDefaultWriteTimeoutMs = 10000;

  // Devices are opened non-blocking, without creating anything; a serial line is put in raw
  // mode with modem lines ignored. Only the date file is created (or emptied), and never
  // through a symbolic link: a link planted under its name in a shared directory would send
  // the stream to another file. Empty when the name is no port or the port cannot be opened.
  static std::optional<PortDevice> open(std::string_view name,
                                        int writeTimeoutMs = kDefaultWriteTimeoutMs);

  PortDevice(PortDevice&& other) noexcept;
  PortDevice& operator=(PortDevice&& other) noexcept;
  PortDevice(const PortDevice&) = delete;
  PortDevice& operator=(const PortDevice&) = delete;
  ~PortDevice();

  // Writes the bytes and returns how many were taken; fewer than asked when the device fails
  // or stays full for the whole time limit.
  std::size_t write(const uint8_t* data, std::size_t size) override;

 private:
  PortDevice(int fd, int writeTimeoutMs) : fd_(fd), timeoutMs_(writeTimeoutMs) {}
  int fd_ = -1;
  int timeoutMs_ = kDefaultWriteTimeoutMs;
};

// The PC BIOS status byte of a parallel printer (bit 7 not busy, 5 out of paper, 4 selected,
// 3 I/O error, 0 time-out) from the port's status register.
constexpr uint8_t biosPrinterStatus(uint8_t statusRegister) {
  return static_cast<uint8_t>((statusRegister & 0xF8) ^ 0x48);
}

// The BIOS status byte of LPT1..LPT3 (number 0..2), read through the parallel-port driver.
// A port that cannot be opened gives nothing; a port pointed at something without printer
// status lines (a file, a pipe) reads as idle and ready (0x90).
std::optional<uint8_t> readPrinterStatus(int number);

}  // namespace pc
