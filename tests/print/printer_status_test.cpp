#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "pc/port_device.h"
#include "print/printer_status.h"
#include "print_support.h"

namespace {

// The tests are taken in the given order: ready, off, not on line, out of paper, I/O error.
TEST(PrinterStatus, MessagesForStatusBytes) {
  struct Case {
    uint8_t status;
    const char* message;
  };
  const Case cases[] = {
      {0x90, ""},                                // not busy, selected
      {0x96, ""},                                // bits 1 and 2 do not count
      {0x00, print::kPrinterOffMessage},         // neither time-out nor I/O error
      {0x30, print::kPrinterOffMessage},         // paper out alone is no error
      {0x01, print::kPrinterNotOnLineMessage},   // time-out while busy
      {0x18, print::kPrinterNotOnLineMessage},   // I/O error; bit 4 does not count here
      {0x08, print::kPrinterNotOnLineMessage},   // I/O error, nothing else
      {0x89, print::kPrinterOffMessage},         // not busy wins over the errors
      {0x29, print::kPrinterOutOfPaperMessage},  // busy, out of paper, error
      {0x28, print::kPrinterOutOfPaperMessage},
      {0x48, print::kPrinterIoErrorMessage},  // acknowledge and error
      {0x19 | 0x40, print::kPrinterIoErrorMessage},
  };
  for (const Case& c : cases)
    EXPECT_EQ(print::statusMessageFor(c.status), c.message) << std::hex << int(c.status);
}

TEST(PrinterStatus, IdleReadyPortRegisterReadsReady) {
  // Not busy, no acknowledge, paper in, selected, no error: the register reads 0xDF..0xD8.
  EXPECT_EQ(pc::biosPrinterStatus(0xDF), 0x90);
  EXPECT_EQ(print::statusMessageFor(pc::biosPrinterStatus(0xD8)), "");
  // Busy with the error line low: I/O error bit set, not-busy clear.
  EXPECT_EQ(pc::biosPrinterStatus(0x50), 0x18);
}

TEST(PrinterStatus, OnlyParallelPortsAreTested) {
  setenv("FINNOWCAST_LPT2", "/nonexistent/lp1", 1);
  EXPECT_EQ(print::printerStatusCheck("LPT2"), print::kPrinterOffMessage);
  for (const char* name : {"COM1", "COM4", "F0316.DAT", "LPT4", "LPT0", "L", ""})
    EXPECT_EQ(print::printerStatusCheck(name), "") << name;
  unsetenv("FINNOWCAST_LPT2");
}

class PortDevice : public printtest::ScratchDirTest {};

TEST_F(PortDevice, NamesMapToDevicesOrTheDateFile) {
  EXPECT_EQ(pc::portPath("LPT1"), "/dev/lp0");
  EXPECT_EQ(pc::portPath("LPT3"), "/dev/lp2");
  EXPECT_EQ(pc::portPath("COM1"), "/dev/ttyS0");
  EXPECT_EQ(pc::portPath("COM4"), "/dev/ttyS3");
  EXPECT_EQ(pc::portPath("F0316.DAT"), "F0316.DAT");
  for (const char* name :
       {"LPT4", "COM5", "COM", "F316.DAT", "F0316.TXT", "../F0316.DAT", "x/F0316.DAT"})
    EXPECT_EQ(pc::portPath(name), "") << name;
  setenv("FINNOWCAST_COM2", "/tmp/somewhere", 1);
  EXPECT_EQ(pc::portPath("COM2"), "/tmp/somewhere");
  unsetenv("FINNOWCAST_COM2");
}

TEST_F(PortDevice, OnlyTheDateFileIsCreated) {
  setenv("FINNOWCAST_LPT1", (dir_ / "lp").c_str(), 1);
  EXPECT_FALSE(pc::PortDevice::open("LPT1").has_value());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "lp"));
  EXPECT_EQ(print::printerStatusCheck("LPT1"), print::kPrinterOffMessage);

  // A port pointed at an existing file holds one print and has no status lines to wait for.
  { std::ofstream(dir_ / "lp") << "earlier"; }
  {
    auto port = pc::PortDevice::open("LPT1");
    ASSERT_TRUE(port.has_value());
    const uint8_t b[] = {'n', 'e', 'w'};
    EXPECT_EQ(port->write(b, 3), 3u);
  }
  EXPECT_EQ(printtest::readFile(dir_ / "lp"), (std::vector<uint8_t>{'n', 'e', 'w'}));
  EXPECT_EQ(print::printerStatusCheck("LPT1"), "");
  unsetenv("FINNOWCAST_LPT1");

  EXPECT_TRUE(pc::PortDevice::open("F1225.DAT").has_value());
  EXPECT_TRUE(std::filesystem::exists("F1225.DAT"));
}

// A device that takes no bytes: the write gives up after its time limit with a short count.
TEST_F(PortDevice, StalledDeviceEndsInAShortWrite) {
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  setenv("FINNOWCAST_COM3", (dir_ / "pipe").c_str(), 1);
  auto port = pc::PortDevice::open("COM3", 50);
  unsetenv("FINNOWCAST_COM3");
  ASSERT_TRUE(port.has_value());
  const std::vector<uint8_t> lots(4 << 20, 'x');
  const auto start = std::chrono::steady_clock::now();
  const std::size_t taken = port->write(lots.data(), lots.size());
  EXPECT_LT(taken, lots.size());
  EXPECT_GT(taken, 0u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ::close(reader);
}

// A serial line passes every byte unchanged and does not wait for modem lines.
TEST_F(PortDevice, SerialLineIsPutInRawMode) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  setenv("FINNOWCAST_COM1", ptsname(master), 1);
  auto port = pc::PortDevice::open("COM1");
  ASSERT_TRUE(port.has_value());
  const int probe = ::open(ptsname(master), O_RDWR | O_NOCTTY);
  unsetenv("FINNOWCAST_COM1");
  ASSERT_GE(probe, 0);
  termios t{};
  ASSERT_EQ(tcgetattr(probe, &t), 0);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_NE(t.c_cflag & CLOCAL, 0u);
  const uint8_t bytes[] = {'\n', 0x00, 0xFF};
  EXPECT_EQ(port->write(bytes, 3), 3u);
  uint8_t got[8] = {};
  EXPECT_EQ(::read(master, got, sizeof got), 3);
  EXPECT_EQ(got[0], '\n') << "no carriage return added";
  ::close(probe);
  ::close(master);
}

}  // namespace
