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
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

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
  EXPECT_NE(request.find("Please enlarge the terminal to 80x20 (it is 70x20)."), std::string::npos);
  EXPECT_EQ(request.find('Q'), std::string::npos);

  resize(80, 25);
  raise(SIGWINCH);
  host.poll(m, 0);
  const std::string redrawn = pty.drain();
  EXPECT_NE(redrawn.find("\x1b[2J"), std::string::npos);
  EXPECT_NE(redrawn.find('Q'), std::string::npos);
  t.restore();
}

// A tmux pane of its own server, for reading the modes a byte stream leaves it in.
class TmuxPane {
 public:
  // The pane shows the file `first`, then, after the Enter key, the file `second`.
  TmuxPane(const std::string& first, const std::string& second)
      : socket_("finnowcast-restore-" + std::to_string(getpid())) {
    run("new-session -d -x 80 -y 25 \"cat '" + first + "'; read x; cat '" + second +
        "'; exec sleep 60\"");
  }
  ~TmuxPane() {
    run("kill-server");
    // tmux leaves its socket file behind.
    const char* base = std::getenv("TMUX_TMPDIR");
    std::filesystem::remove(std::string(base != nullptr ? base : "/tmp") + "/tmux-" +
                            std::to_string(getuid()) + "/" + socket_);
  }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  void pressEnter() { run("send-keys -t 0 Enter"); }
  // A pane format variable, as tmux reports it.
  std::string flag(const std::string& name) {
    std::string out;
    if (FILE* p = popen(command("display-message -p -t 0 '#{" + name + "}'").c_str(), "r")) {
      char buf[64];
      while (fgets(buf, sizeof buf, p) != nullptr) out += buf;
      pclose(p);
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  // Waits up to five seconds for the flag to read `value`.
  bool waitFor(const std::string& name, const std::string& value) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (flag(name) != value) {
      if (std::chrono::steady_clock::now() > limit) return false;
      usleep(20000);
    }
    return true;
  }

 private:
  std::string command(const std::string& args) const {
    return "tmux -L " + socket_ + " -f /dev/null " + args + " 2>/dev/null";
  }
  void run(const std::string& args) const {
    if (std::system(command(args).c_str()) != 0) ADD_FAILURE() << "tmux " << args;
  }
  std::string socket_;
};

// What the terminal is left with, read from the terminal itself: after the program's entering
// bytes every mode is on, after the restore bytes every one is off again.
TEST(TerminalSignals, RestoreSequenceUndoesEverything) {
  char pattern[] = "/tmp/finnowcast-restore-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  const std::string enter = dir + "/enter", restore = dir + "/restore";
  std::ofstream(enter, std::ios::binary) << term::Terminal::enterSequence();
  std::ofstream(restore, std::ios::binary) << kRestore;
  {
    TmuxPane pane(enter, restore);
    const std::pair<const char*, const char*> modes[] = {
        {"alternate_on", "1"}, {"mouse_any_flag", "1"}, {"mouse_sgr_flag", "1"},
        {"cursor_flag", "0"},  {"wrap_flag", "0"},
    };
    for (const auto& [name, on] : modes) EXPECT_TRUE(pane.waitFor(name, on)) << name;
    pane.pressEnter();
    for (const auto& [name, on] : modes) {
      const std::string off = std::string(on) == "1" ? "0" : "1";
      EXPECT_TRUE(pane.waitFor(name, off)) << name << " left as " << pane.flag(name);
    }
    for (const char* name : {"mouse_button_flag", "mouse_standard_flag"})
      EXPECT_EQ(pane.flag(name), "0") << name;
  }
  std::filesystem::remove_all(dir);

  // Kitty images go while the alternate screen is still shown.
  const std::string withImages = term::Terminal::restoreSequence(true);
  EXPECT_LT(withImages.find("\x1b_Ga=d"), withImages.find("\x1b[?1049l"));
}

}  // namespace
