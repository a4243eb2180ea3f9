#pragma once
// The real terminal: raw mode, the alternate screen and mouse reporting while the program
// runs, and the terminal as it was found on every way out.
//
// Exactly one Terminal may be entered at a time. While it is, signal handlers are installed:
// SIGINT, SIGTERM, SIGHUP and SIGPIPE only raise a flag (see takeSignals()) and interrupt a
// write the terminal does not take; from then on writes wait for the terminal for half a
// second in all, so the program can end even when nothing reads its output; SIGTSTP restores
// the terminal before the process stops and SIGCONT asks for raw mode and a full redraw; the
// fatal signals (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL), every other signal whose default
// action ends the process (SIGQUIT, SIGUSR1, SIGALRM, SIGXCPU ..., unless it was ignored) and
// exit() restore it with precomputed bytes and tcsetattr() alone before the process dies.

#include <termios.h>
#include <string>
#include <string_view>

#include "display/frame_view.h"

namespace term {

// What the signal handlers noticed since the last call (each flag is cleared by reading it).
struct SignalFlags {
  bool quit = false;    // SIGINT, SIGTERM, SIGHUP or SIGPIPE
  int quitSignal = 0;   // ... which one (the first, when several came)
  bool resize = false;  // SIGWINCH
  bool resume = false;  // SIGCONT: raw mode and the screen must be set up again
};
SignalFlags takeSignals();
// A descriptor that becomes readable when a signal arrives (so a poll() wakes up); -1 when no
// terminal is entered.
int signalWakeFd();

class Terminal {
 public:
  // Uses inFd and outFd (the same terminal, or pipes in tests); changes nothing yet.
  Terminal(int inFd, int outFd);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Raw mode (no echo, no line editing, no signals from keys), the alternate screen, the
  // cursor hidden, mouse reporting with motion (1000, 1003, 1006); installs the handlers.
  void enter();
  // After SIGCONT: raw mode and the alternate screen again (the caller redraws everything).
  void reenter();
  // Attributes reset, mouse reporting off, cursor shape and visibility back, kitty images
  // deleted, alternate screen left, termios as found; removes the handlers. Idempotent.
  void restore();
  bool entered() const { return entered_; }

  // Include the deletion of kitty images in every restore (when that protocol is used).
  void setKittyImages(bool used);

  // Writes everything, retrying after interruptions; gives up silently when the terminal
  // is gone.
  void write(std::string_view bytes);
  // Reads what is available (after poll() said so); 0 at end of input, -1 on error.
  long read(char* buffer, std::size_t size);

  int inFd() const { return inFd_; }
  int outFd() const { return outFd_; }
  bool isTerminal() const { return haveTermios_; }
  // The size in cells (and cell pixels when known); 80x25 when it cannot be read.
  display::TerminalSize size() const;

  // The byte strings of entering and restoring, for tests and the signal path.
  static std::string enterSequence();
  static std::string restoreSequence(bool kittyImages);

 private:
  void armSignalPath();
  // Writes what the terminal takes before the leaving deadline, without blocking.
  void writeWhileLeaving(std::string_view bytes);
  int inFd_;
  int outFd_;
  bool haveTermios_ = false;
  termios saved_{};
  bool entered_ = false;
  bool kittyImages_ = false;
  long long leaveDeadlineMs_ = -1;  // set once a quit signal was seen during a write
};

}  // namespace term
