// The ways out of the program, on a pseudo-terminal: every one must leave the terminal as it
// was found.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "pc/machine.h"
#include "term/terminal.h"
#include "term/terminal_host.h"

namespace {

struct Pty {
  int master = -1;
  int slave = -1;
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master, 0);
    grantpt(master);
    unlockpt(master);
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    EXPECT_GE(slave, 0);
    fcntl(master, F_SETFL, O_NONBLOCK);
  }
  ~Pty() {
    close(slave);
    close(master);
  }
  std::string drain() {
    std::string out;
    char buf[4096];
    for (;;) {
      pollfd p{master, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) break;
      const ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
  bool cooked() const {
    termios t{};
    tcgetattr(slave, &t);
    return (t.c_lflag & ICANON) && (t.c_lflag & ECHO) && (t.c_lflag & ISIG);
  }
};

const std::string kRestore = term::Terminal::restoreSequence(false);

// The fatal signals, and every other one whose default action ends the process.
TEST(TerminalSignals, FatalSignalsRestoreTheTerminalAndStillKill) {
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                  SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGSYS, SIGTRAP, SIGPOLL, SIGPWR}) {
    Pty pty;
    ASSERT_TRUE(pty.cooked());
    const pid_t child = fork();
    if (child == 0) {
      const rlimit noCore{0, 0};  // several of these signals dump core by default
      setrlimit(RLIMIT_CORE, &noCore);
      term::Terminal t(pty.slave, pty.slave);
      t.enter();
      raise(sig);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << sig;
    EXPECT_EQ(WTERMSIG(status), sig);
    const std::string shown = pty.drain();
    EXPECT_NE(shown.find(term::Terminal::enterSequence()), std::string::npos);
    EXPECT_NE(shown.find(kRestore), std::string::npos) << sig;
    EXPECT_TRUE(pty.cooked()) << sig;
  }
}

// A signal ignored when the program started (by a parent, or SIGXFSZ by the program itself)
// stays ignored: it neither ends the program nor touches the terminal.
TEST(TerminalSignals, IgnoredSignalsStayIgnored) {
  Pty pty;
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGUSR1, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    term::Terminal t(pty.slave, pty.slave);
    t.enter();
    raise(SIGUSR1);
    raise(SIGXFSZ);
    _exit(pty.cooked() ? 2 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(TerminalSignals, ExitRestoresTheTerminal) {
  Pty pty;
  const pid_t child = fork();
  if (child == 0) {
    // Never destroyed: only the exit hook can restore this terminal.
    static term::Terminal* t = new term::Terminal(pty.slave, pty.slave);
    t->enter();
    std::exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(pty.drain().find(kRestore), std::string::npos);
  EXPECT_TRUE(pty.cooked());
}

TEST(TerminalSignals, StopRestoresAndContinueEntersAgain) {
  Pty pty;
  const pid_t child = fork();
  if (child == 0) {
    // A process group of its own, with the parent outside it: such a group is never orphaned.
    // The kernel discards a stop signal in an orphaned group, as the test's own group is when
    // it runs detached from a shell (setsid, some CI runners).
    setpgid(0, 0);
    term::Terminal t(pty.slave, pty.slave);
    term::TerminalHost host(t, {});
    pc::Machine m(&host);
    t.enter();
    raise(SIGTSTP);
    // Continued: the next poll puts raw mode back.
    host.poll(m, 0);
    termios now{};
    tcgetattr(pty.slave, &now);
    _exit((now.c_lflag & ICANON) ? 2 : 0);
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_TRUE(pty.cooked());
  const std::string beforeStop = pty.drain();
  EXPECT_NE(beforeStop.find(kRestore), std::string::npos);
  kill(child, SIGCONT);
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(pty.drain().find(term::Terminal::enterSequence()), std::string::npos);
}

TEST(TerminalSignals, TerminationSignalsAskTheProgramToQuit) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    Pty pty;
    term::Terminal t(pty.slave, pty.slave);
    term::TerminalHost host(t, {});
    pc::Machine m(&host);
    t.enter();
    EXPECT_FALSE(pty.cooked());
    raise(sig);
    const auto start = std::chrono::steady_clock::now();
    host.poll(m, 2000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_TRUE(m.quitRequested) << sig;

    pty.drain();
    t.restore();
    EXPECT_EQ(pty.drain(), kRestore);
    EXPECT_TRUE(pty.cooked());
    t.restore();
    EXPECT_EQ(pty.drain(), "");
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << sig;
  }
}

TEST(TerminalSignals, ResizeRedrawsOrAsksForALargerTerminal) {
  Pty pty;
  const auto resize = [&](unsigned short cols, unsigned short rows) {
    winsize ws{};
    ws.ws_col = cols;
    ws.ws_row = rows;
    ioctl(pty.master, TIOCSWINSZ, &ws);
  };
  resize(100, 30);
  term::Terminal t(pty.slave, pty.slave);
  term::TerminalHost host(t, {});
  pc::Machine m(&host);
  t.enter();
  m.text.at(3, 3) = pc::Cell{'Q', 0x1E};
  host.poll(m, 0);
  EXPECT_NE(pty.drain().find('Q'), std::string::npos);

  resize(70, 20);
  raise(SIGWINCH);
  host.poll(m, 0);
  const std::string request = pty.drain();
  EXPECT_NE(request.find("Please enlarge the terminal to 80x25 (it is 70x20)."), std::string::npos);
  EXPECT_EQ(request.find('Q'), std::string::npos);

  resize(80, 25);
  raise(SIGWINCH);
  host.poll(m, 0);
  const std::string redrawn = pty.drain();
  EXPECT_NE(redrawn.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(redrawn.find('Q'), std::string::npos);
  t.restore();
}

TEST(TerminalSignals, RestoreSequenceUndoesEverything) {
  EXPECT_EQ(kRestore,
            "\x1b[0m\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[0 q\x1b[?25h\x1b[?7h"
            "\x1b[?1049l");
  const std::string withImages = term::Terminal::restoreSequence(true);
  EXPECT_LT(withImages.find("\x1b_Ga=d"), withImages.find("\x1b[?1049l"));
}

}  // namespace
