/*
 * Maps a short port or date file name to a descriptor and pushes raw bytes through it, limiting
 * how long a stalled device can hold the caller. PortDevice::open, portPath and readPrinterStatus
 * resolve port names through the same helper, so they agree on the path. A PortDevice owns its
 * descriptor, and its write() depends on ports being opened non-blocking, so that a full device
 * shows up as EAGAIN and the waiting happens in poll.
 */
#include "pc/port_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace pc {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The device a port name stands for, or empty; an environment override wins.
std::string devicePath(std::string_view name) {
  const std::string variable = "FINNOWCAST_" + std::string(name);
  // A variable that is set but empty counts as unset.
  if (const char* override = std::getenv(variable.c_str()); override != nullptr && *override)
    return override;
  // Callers must have checked the name, since the fourth character is read unconditionally. Ports
  // count from 1 and device nodes from 0, so '1' - 1 gives '0' and COM4 becomes /dev/ttyS3.
  const char number = name[3];
  if (name.substr(0, 3) == "LPT") return std::string("/dev/lp") + static_cast<char>(number - 1);
  return std::string("/dev/ttyS") + static_cast<char>(number - 1);
}

// Serial lines pass every byte unchanged and ignore the modem lines.
void makeRaw(int fd) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) return;
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL;
  tcsetattr(fd, TCSANOW, &t);
}

int openPort(std::string_view name) {
  if (isDateFileName(name)) {
    return ::open(std::string(name).c_str(),
                  O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
  }
  if (!isPortName(name)) return -1;
  const std::string path = devicePath(name);
  // Without O_CREAT a missing device is an error rather than a new file, and O_NOCTTY keeps a
  // serial line from becoming the controlling terminal.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // A port pointed at a file holds one print, as the date file does.
    if (ftruncate(fd, 0) != 0) {
      ::close(fd);
      return -1;
    }
  }
  if (isatty(fd)) makeRaw(fd);
  return fd;
}

}  // namespace

bool isPortName(std::string_view name) {
  if (name.size() != 4) return false;
  const std::string_view kind = name.substr(0, 3);
  if (kind == "LPT") return name[3] >= '1' && name[3] <= '3';
  if (kind == "COM") return name[3] >= '1' && name[3] <= '4';
  return false;
}

bool isDateFileName(std::string_view name) {
  return name.size() == 9 && name[0] == 'F' && isDigit(name[1]) && isDigit(name[2]) &&
         isDigit(name[3]) && isDigit(name[4]) && name.substr(5) == ".DAT";
}

std::string portPath(std::string_view name) {
  if (isDateFileName(name)) return std::string(name);
  if (isPortName(name)) return devicePath(name);
  return {};
}

std::optional<PortDevice> PortDevice::open(std::string_view name, int writeTimeoutMs) {
  const int fd = openPort(name);
  if (fd < 0) return std::nullopt;
  return PortDevice(fd, writeTimeoutMs);
}

PortDevice::PortDevice(PortDevice&& other) noexcept : fd_(other.fd_), timeoutMs_(other.timeoutMs_) {
  other.fd_ = -1;
}

PortDevice& PortDevice::operator=(PortDevice&& other) noexcept {
  // Without this check a self-move would close the descriptor and then lose it.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    timeoutMs_ = other.timeoutMs_;
    other.fd_ = -1;
  }
  return *this;
}

PortDevice::~PortDevice() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t PortDevice::write(const uint8_t* data, std::size_t size) {
  using Clock = std::chrono::steady_clock;
  std::size_t done = 0;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
  while (done < size) {
    const ssize_t n = ::write(fd_, data + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      // Progress restarts the clock, so the limit bounds one stall and not the whole transfer: at
      // 10000 ms, a device taking a byte every 9 seconds never times out.
      deadline = Clock::now() + std::chrono::milliseconds(timeoutMs_);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{fd_, POLLOUT, 0};
    const int r = ::poll(&p, 1, static_cast<int>(left));
    // An interrupted poll goes round again with the old deadline, so signals cannot extend the
    // wait.
    if (r < 0 && errno != EINTR) break;
    if (r == 0) break;
    if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) break;
  }
  return done;
}

std::optional<uint8_t> readPrinterStatus(int number) {
  if (number < 0 || number > 2) return std::nullopt;
  const std::string name = "LPT" + std::to_string(number + 1);
  const int fd = ::open(devicePath(name).c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  int reg = 0;
  const int r = ioctl(fd, LPGETSTATUS, &reg);
  // Saved first because close() may overwrite errno.
  const int err = errno;
  ::close(fd);
  // Register value 0xD8, for example, becomes 0xD8 ^ 0x48 = 0x90.
  if (r == 0) return biosPrinterStatus(static_cast<uint8_t>(reg));
  // No printer status lines behind this path: nothing to wait for.
  if (err == ENOTTY || err == EINVAL) return 0x90;
  return std::nullopt;
}

}  // namespace pc
