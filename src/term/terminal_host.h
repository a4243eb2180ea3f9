#pragma once
// The emulated PC's outside world on a real terminal: keys and mouse from the terminal's
// input, the text screen (or the graphics picture) drawn on it, the tone as BEL.

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "display/frame_view.h"
#include "gfx/framebuffer.h"
#include "pc/host.h"
#include "term/input_decoder.h"
#include "term/presenter.h"

namespace term {

class Terminal;

struct HostOptions {
  // The graphics screen while graphics mode is on, else null; empty: text only.
  std::function<const gfx::Framebuffer*()> framebuffer;
  // Makes the viewer for the detected protocol; needed when framebuffer is given.
  std::function<std::unique_ptr<display::FrameView>(display::Protocol)> makeView;
  display::Protocol protocol = display::Protocol::Text;
  // What the terminal's colours can show (terminfo, COLORTERM, NO_COLOR), and its palette as
  // far as it reports it (detectGraphics asks).
  display::TerminalColors colors;
  // How characters are written when the locale is not UTF-8; null: UTF-8.
  std::shared_ptr<const display::OutputCharset> charset;
};

class TerminalHost : public pc::Host {
 public:
  TerminalHost(Terminal& terminal, HostOptions options);
  ~TerminalHost() override;

  void poll(pc::Machine& machine, int timeoutMs) override;
  void delay(pc::Machine& machine, int ms) override;
  void beep() override;

  // Draws what changed (text screen or graphics picture) without reading input.
  void present(pc::Machine& machine);
  // The terminal's contents are unknown: the next present() draws everything.
  void redrawAll();

  // Asks the terminal which graphics protocol it understands, how large a sixel image it
  // takes and which colours its palette shows (kitty query unless under tmux, the
  // XTSMGRAPHICS geometry query, the OSC 4 palette query, then a
  // device-attributes request whose reply ends the wait; about a second at most when nothing
  // answers). Keys typed meanwhile are kept for the first poll. Without a geometry answer the
  // limit stays 1000x1000, xterm's default.
  display::Protocol detectGraphics(bool askKitty);
  // The colours as detection left them.
  const display::TerminalColors& colors() const { return options_.colors; }
  // The terminal as the pictures see it: size, colours, graphics limit.
  const display::TerminalSize& terminalSize() const { return size_; }
  void setProtocol(display::Protocol protocol) { options_.protocol = protocol; }
  /// The termination signal (SIGINT, SIGTERM, SIGHUP, SIGPIPE) that asked the program to end,
  /// 0 when none did; the program exits with 128 + it, as a shell reports such an end.
  int quitSignal() const { return quitSignal_; }
  display::Protocol protocol() const { return options_.protocol; }

 private:
  using Clock = std::chrono::steady_clock;
  long nowMs() const;
  // Reads what is waiting (up to waitMs for something to arrive); false when nothing came.
  bool readInput(int waitMs);
  void handleSignals(pc::Machine& machine);
  // Ctrl+Z: stops the program's job, the terminal restored meanwhile.
  void suspend();
  // Hands decoded keys and mouse reports to the machine; true when there was any.
  bool deliver(pc::Machine& machine);
  // idle: the program waits for input, so the frame goes out now, not at the next frame time.
  void present(pc::Machine& machine, bool idle);
  void presentGraphics(pc::Machine& machine, const gfx::Framebuffer& fb, bool idle);
  // The terminal's size read again, with what detection and the options know.
  void measure();
  // Takes one colour of the terminal's palette from its OSC 4 reply (others are ignored).
  void takePaletteReply(std::string_view text);

  Terminal& terminal_;
  HostOptions options_;
  InputDecoder decoder_;
  Presenter presenter_;
  Clock::time_point start_ = Clock::now();
  bool inputClosed_ = false;  // end of input or error: never polled again
  bool inputEnded_ = false;   // ... and the machine has not been told yet
  int quitSignal_ = 0;
  std::deque<InputEvent> early_;  // typed while the start-up queries were answered
  display::TerminalSize size_;
  int maxImageWidth_ = 1000, maxImageHeight_ = 1000;

  std::unique_ptr<display::FrameView> view_;
  bool inGraphics_ = false;
  const gfx::Framebuffer* shownFrame_ = nullptr;
  uint64_t shownVersion_ = 0;
  std::string shownCaption_;
  bool graphicsStale_ = true;
  long lastFrameMs_ = -1000;
  double pixelsPerCell_ = 8.0;

  // The last mouse cell, to turn positions into movement; -1 before the first report.
  int mouseCol_ = -1, mouseRow_ = -1;
  long lastBeepMs_ = -1000;
};

}  // namespace term
