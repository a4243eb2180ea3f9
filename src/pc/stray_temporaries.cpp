#include "pc/stray_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace pc {

namespace {

// Signals whose default action ends the process and that can be caught.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,   SIGTRAP,   SIGABRT,
                                  SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV,  SIGUSR2,   SIGPIPE,
                                  SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ,  SIGVTALRM, SIGPROF,
                                  SIGPOLL, SIGPWR,  SIGSYS,  SIGSTKFLT};

constexpr int kSlots = 8;
constexpr std::size_t kPathRoom = 4096;

// The signal handler reads this table, so it is plain, constant-initialised data: a slot is
// free (0), being filled (1) or holds a path to remove (2).
struct Slot {
  std::atomic<int> state{0};
  char path[kPathRoom] = {};
};
static_assert(std::atomic<int>::is_always_lock_free, "signal handlers need lock-free flags");
constinit Slot gSlots[kSlots]{};

// Only async-signal-safe calls: unlink, sigaction, raise.
void onEndingSignal(int sig) {
  const int savedErrno = errno;
  for (Slot& slot : gSlots)
    if (slot.state.load() == 2) unlink(slot.path);
  errno = savedErrno;
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  raise(sig);
}

// Takes over only the signals nobody else handles or ignores: the terminal's own handlers
// end the interactive program in order, and an ignored signal stays ignored. Done at every
// registration, so a signal set back to its default in between is covered again.
void installHandlers() {
  for (int sig : kEndingSignals) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
    struct sigaction sa {};
    sa.sa_handler = onEndingSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = static_cast<int>(SA_NODEFER);
    sigaction(sig, &sa, nullptr);
  }
}

}  // namespace

int registerTemporary(const std::string& path) {
  if (path.size() >= kPathRoom) return -1;
  installHandlers();
  for (int i = 0; i < kSlots; ++i) {
    int expected = 0;
    if (!gSlots[i].state.compare_exchange_strong(expected, 1)) continue;
    std::memcpy(gSlots[i].path, path.c_str(), path.size() + 1);
    gSlots[i].state.store(2);
    return i;
  }
  return -1;
}

void forgetTemporary(int slot) {
  if (slot >= 0 && slot < kSlots) gSlots[slot].state.store(0);
}

bool removeIfStale(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened {
  }, named{};
  bool removed = false;
  if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino) {
    // Holding the lock: a writer that created this file after all waits for it, then sees
    // that its file has no name any more and makes another.
    removed = unlink(path.c_str()) == 0;
  }
  ::close(fd);
  return removed;
}

}  // namespace pc
