#include "term/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "display/kitty.h"

namespace term {

namespace {

constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Every other signal whose default action ends the process: the terminal is restored, then the
// signal takes its default course. One that was ignored when the terminal was entered stays
// ignored (a write past the file size limit, a parent that ignores SIGUSR1 on purpose).
constexpr int kEndingSignals[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                                  SIGXFSZ, SIGSYS,  SIGTRAP, SIGPOLL, SIGSTKFLT, SIGPWR};
// A pipe that breaks under the terminal's output is a hang-up: the program ends in order.
constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
// After a quit signal, how long all writes together may wait for a terminal that takes nothing.
constexpr long long kLeavingWriteMs = 500;

// Everything the signal handlers and the exit hook touch: plain data, constant-initialised,
// filled before the handlers are installed.
static_assert(std::atomic<int>::is_always_lock_free, "signal handlers need lock-free flags");

struct SignalPath {
  volatile sig_atomic_t armed = 0;
  int outFd = -1;
  int termiosFd = -1;
  bool haveTermios = false;
  termios saved{};
  char restoreBytes[256] = {};
  std::size_t restoreLength = 0;
  int wakeRead = -1;
  int wakeWrite = -1;
  std::atomic<int> quit{0};     // the quit signal not yet taken, 0 when none
  std::atomic<int> leaving{0};  // the first quit signal since the terminal was entered
  std::atomic<int> resize{0};
  std::atomic<int> resume{0};
  bool exitHookRegistered = false;
  struct sigaction previous[NSIG];
};
constinit SignalPath gPath{};

// Only async-signal-safe calls from here on.
void restoreFromSignal() {
  if (!gPath.armed) return;
  const int savedErrno = errno;
  // What the terminal takes now: a terminal that stopped reading must not keep a dying
  // process alive.
  const int flags = fcntl(gPath.outFd, F_GETFL);
  if (flags >= 0) fcntl(gPath.outFd, F_SETFL, flags | O_NONBLOCK);
  std::size_t done = 0;
  while (done < gPath.restoreLength) {
    const ssize_t n = ::write(gPath.outFd, gPath.restoreBytes + done, gPath.restoreLength - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (flags >= 0) fcntl(gPath.outFd, F_SETFL, flags);
  if (gPath.haveTermios) tcsetattr(gPath.termiosFd, TCSANOW, &gPath.saved);
  errno = savedErrno;
}

void wake() {
  const int savedErrno = errno;
  if (gPath.wakeWrite >= 0) {
    const char b = 1;
    [[maybe_unused]] const ssize_t n = ::write(gPath.wakeWrite, &b, 1);
  }
  errno = savedErrno;
}

void onQuitSignal(int sig) {
  int none = 0;
  gPath.quit.compare_exchange_strong(none, sig);
  none = 0;
  gPath.leaving.compare_exchange_strong(none, sig);
  wake();
}

void onResize(int) {
  gPath.resize = 1;
  wake();
}

void onContinue(int) {
  gPath.resume = 1;
  wake();
}

void onFatalSignal(int sig) {
  restoreFromSignal();
  gPath.armed = 0;
  // The handler was reset to the default on entry (SA_RESETHAND): die by the same signal.
  raise(sig);
}

void onStop(int sig) {
  restoreFromSignal();
  // Stop with the default action, then take the signal over again after SIGCONT.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  struct sigaction again {};
  again.sa_handler = onStop;
  sigemptyset(&again.sa_mask);
  sigaction(sig, &again, nullptr);
  gPath.resume = 1;
  wake();
}

void exitHook() {
  restoreFromSignal();
}

void install(int sig, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  sigaction(sig, &sa, &gPath.previous[sig]);
}

void installHandlers() {
  // No SA_RESTART: a write blocked on a terminal that stopped reading must return.
  for (int sig : kQuitSignals) install(sig, onQuitSignal, 0);
  constexpr int kFatalFlags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
  for (int sig : kFatalSignals) install(sig, onFatalSignal, kFatalFlags);
  for (int sig : kEndingSignals) {
    sigaction(sig, nullptr, &gPath.previous[sig]);
    if (gPath.previous[sig].sa_handler != SIG_IGN) install(sig, onFatalSignal, kFatalFlags);
  }
  install(SIGWINCH, onResize, SA_RESTART);
  install(SIGCONT, onContinue, SA_RESTART);
  install(SIGTSTP, onStop, SA_RESTART);
}

void removeHandlers() {
  for (int sig : kQuitSignals) sigaction(sig, &gPath.previous[sig], nullptr);
  for (int sig : kFatalSignals) sigaction(sig, &gPath.previous[sig], nullptr);
  for (int sig : kEndingSignals) sigaction(sig, &gPath.previous[sig], nullptr);
  for (int sig : {SIGWINCH, SIGCONT, SIGTSTP}) sigaction(sig, &gPath.previous[sig], nullptr);
}

termios rawFrom(termios t) {
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                      IXON | IXOFF);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

}  // namespace

SignalFlags takeSignals() {
  SignalFlags f;
  if (gPath.wakeRead >= 0) {
    char sink[64];
    while (::read(gPath.wakeRead, sink, sizeof sink) > 0) {
    }
  }
  f.quitSignal = gPath.quit.exchange(0);
  f.quit = f.quitSignal != 0;
  f.resize = gPath.resize.exchange(0) != 0;
  f.resume = gPath.resume.exchange(0) != 0;
  return f;
}

int signalWakeFd() {
  return gPath.armed ? gPath.wakeRead : -1;
}

Terminal::Terminal(int inFd, int outFd) : inFd_(inFd), outFd_(outFd) {
  haveTermios_ = tcgetattr(inFd_, &saved_) == 0;
}

Terminal::~Terminal() {
  restore();
}

std::string Terminal::enterSequence() {
  return std::string("\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[H\x1b[2J") + std::string(kMouseOn);
}

std::string Terminal::restoreSequence(bool kittyImages) {
  std::string s = "\x1b[0m";
  s += kMouseOff;
  s += "\x1b[0 q\x1b[?25h";
  if (kittyImages) s += display::kKittyDeleteAll;
  s += "\x1b[?7h\x1b[?1049l";
  return s;
}

void Terminal::armSignalPath() {
  gPath.armed = 0;
  gPath.outFd = outFd_;
  gPath.termiosFd = inFd_;
  gPath.haveTermios = haveTermios_;
  gPath.saved = saved_;
  const std::string bytes = restoreSequence(kittyImages_);
  gPath.restoreLength = std::min(bytes.size(), sizeof gPath.restoreBytes);
  std::memcpy(gPath.restoreBytes, bytes.data(), gPath.restoreLength);
  if (gPath.wakeRead < 0) {
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
      gPath.wakeRead = fds[0];
      gPath.wakeWrite = fds[1];
    }
  }
  if (!gPath.exitHookRegistered) {
    gPath.exitHookRegistered = true;
    std::atexit(exitHook);
  }
  gPath.armed = 1;
}

void Terminal::enter() {
  if (entered_) return;
  entered_ = true;
  gPath.leaving = 0;
  leaveDeadlineMs_ = -1;
  armSignalPath();
  takeSignals();
  installHandlers();
  reenter();
}

void Terminal::reenter() {
  if (!entered_) return;
  if (haveTermios_) {
    const termios raw = rawFrom(saved_);
    tcsetattr(inFd_, TCSANOW, &raw);
  }
  write(enterSequence());
}

void Terminal::restore() {
  if (!entered_) return;
  entered_ = false;
  gPath.armed = 0;
  write(restoreSequence(kittyImages_));
  if (haveTermios_) tcsetattr(inFd_, TCSANOW, &saved_);
  // Only now: a termination signal in between must not kill a terminal still in raw mode.
  removeHandlers();
}

void Terminal::setKittyImages(bool used) {
  kittyImages_ = used;
  if (entered_) armSignalPath();
}

void Terminal::write(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (gPath.leaving != 0) {
      writeWhileLeaving(bytes.substr(done));
      return;
    }
    const ssize_t n = ::write(outFd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{outFd_, POLLOUT, 0};
      if (::poll(&p, 1, 1000) <= 0) return;
    } else {
      return;  // the terminal is gone
    }
  }
}

void Terminal::writeWhileLeaving(std::string_view bytes) {
  const auto nowMs = [] {
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now().time_since_epoch())
                                      .count());
  };
  if (leaveDeadlineMs_ < 0) leaveDeadlineMs_ = nowMs() + kLeavingWriteMs;
  // A descriptor of our own that never blocks, so the shell's stays as it was; where the
  // output cannot be opened again, its flags are changed for the moment of the write.
  int fd = ::open(("/proc/self/fd/" + std::to_string(outFd_)).c_str(),
                  O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  const bool own = fd >= 0;
  int flags = -1;
  if (!own) {
    fd = outFd_;
    flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) break;
    const long long left = leaveDeadlineMs_ - nowMs();
    if (left <= 0) break;
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0 && errno != EINTR) break;
  }
  if (own) {
    ::close(fd);
  } else if (flags >= 0) {
    fcntl(fd, F_SETFL, flags);
  }
}

long Terminal::read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(inFd_, buffer, size);
    if (n < 0 && errno == EINTR) continue;
    return static_cast<long>(n);
  }
}

display::TerminalSize Terminal::size() const {
  display::TerminalSize s;
  winsize ws{};
  if ((ioctl(outFd_, TIOCGWINSZ, &ws) == 0 || ioctl(inFd_, TIOCGWINSZ, &ws) == 0) &&
      ws.ws_col > 0 && ws.ws_row > 0) {
    s.cols = ws.ws_col;
    s.rows = ws.ws_row;
    if (ws.ws_xpixel > 0 && ws.ws_ypixel > 0) {
      s.cellWidth = ws.ws_xpixel / ws.ws_col;
      s.cellHeight = ws.ws_ypixel / ws.ws_row;
    }
  }
  return s;
}

}  // namespace term
