#pragma once
// The interactive program's hold on the terminal, from start-up to the last byte.
//
//   term::SessionOptions options;
//   options.framebuffer = ...;  // the graphics screen, when there is one (app/ wires it)
//   options.makeView = display::makeFrameView;
//   term::Session session(options);  // raw mode, alternate screen, mouse, graphics detection
//   pc::Machine machine;
//   session.attach(machine);         // its host, and the mouse counts as present
//   pc::MachineScope scope(machine);
//   ... run the program (SIGINT/SIGTERM/SIGHUP arrive as machine.quitRequested) ...
//   session.restore();               // before printing anything to the user's screen
//
// restore() is idempotent and also runs from the destructor, from exit() and from the fatal
// signal handlers, so the terminal comes back on every way out.

#include <functional>
#include <memory>
#include <stdexcept>

#include "term/terminal.h"
#include "term/terminal_host.h"

namespace pc {
class Machine;
}

namespace term {

// The program cannot run here: no terminal, or one that cannot address the cursor. Nothing
// has been written to the terminal; what() is the one-line message for the user.
struct NoTerminal : std::runtime_error {
  NoTerminal()
      : std::runtime_error("finnowcast needs a terminal (none on stdin/stdout or /dev/tty)") {}
  explicit NoTerminal(const std::string& message) : std::runtime_error(message) {}
};

struct SessionOptions {
  // The graphics screen and its viewer (gfx::activeFramebuffer, display::makeFrameView);
  // left empty, the graphics screen is never shown.
  std::function<const gfx::Framebuffer*()> framebuffer;
  std::function<std::unique_ptr<display::FrameView>(display::Protocol)> makeView;
};

class Session {
 public:
  // Takes the terminal on stdin/stdout when both are one, else /dev/tty; throws NoTerminal
  // when there is none or when its terminfo entry cannot address the cursor (TERM=dumb). The
  // colours follow terminfo and COLORTERM; the graphics protocol comes from
  // FINNOWCAST_GRAPHICS (kitty|sixel|text) or from asking the terminal.
  explicit Session(SessionOptions options = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  TerminalHost& host() { return *host_; }
  display::Protocol protocol() const { return host_->protocol(); }
  // Makes the machine use this terminal: its host, and a mouse that is present.
  void attach(pc::Machine& machine);
  // Gives the terminal back exactly as it was found.
  void restore();

 private:
  int ownedFd_ = -1;
  std::unique_ptr<Terminal> terminal_;
  std::unique_ptr<TerminalHost> host_;
};

}  // namespace term
