/*
 * Picks the terminal descriptors, checks what the terminal can do, then builds the terminal and
 * the host that draws through it. The checks come before enter(), so a refused terminal keeps its
 * modes and screen. Graphics detection comes after, as its result decides what restore() has to
 * clean up.
 */
#include "term/session.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "pc/machine.h"
#include "term/terminfo.h"

namespace term {

namespace {

std::string unusableTerminalMessage() {
  const char* name = std::getenv("TERM");
  std::string shown = name && *name ? std::string("TERM=") + name : "TERM unset";
  // Control and non-ASCII bytes become '?', so the message cannot itself drive the terminal: ESC
  // in "a\x1b[m" gives "TERM=a?[m".
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) c = '?';
  return "finnowcast: this terminal (" + shown + ") cannot move the cursor";
}

}  // namespace

Session::Session(SessionOptions options) {
  int inFd = STDIN_FILENO, outFd = STDOUT_FILENO;
  if (!isatty(inFd) || !isatty(outFd)) {
    ownedFd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (ownedFd_ < 0) throw NoTerminal();
    inFd = outFd = ownedFd_;
  }
  const terminfo::TerminalCapabilities caps = terminfo::readTerminalCapabilities(outFd);
  if (!caps.addressesCursor) {
    // A throwing constructor never reaches ~Session(), so the descriptor is closed here.
    if (ownedFd_ >= 0) ::close(ownedFd_);
    throw NoTerminal(unusableTerminalMessage());
  }
  terminal_ = std::make_unique<Terminal>(inFd, outFd);

  HostOptions hostOptions;
  hostOptions.framebuffer = std::move(options.framebuffer);
  hostOptions.makeView = std::move(options.makeView);
  hostOptions.colors.depth =
      display::colorDepthFor(caps.colorCount, std::getenv("COLORTERM"), std::getenv("NO_COLOR"));
  const std::string codeset = display::localeCodeset();
  const display::OutputCharset charset = display::OutputCharset::forLocale(
      codeset, caps.lineDrawing, caps.enterLineDrawing, caps.exitLineDrawing);
  if (!charset.utf8) hostOptions.charset = std::make_shared<display::OutputCharset>(charset);
  host_ = std::make_unique<TerminalHost>(*terminal_, std::move(hostOptions));

  // Raw mode must be on before the queries: with echo and line buffering, replies would show on
  // screen and wait for a newline.
  terminal_->enter();
  const char* forced = std::getenv("FINNOWCAST_GRAPHICS");
  std::optional<display::Protocol> protocol =
      forced ? display::protocolFromName(forced) : std::nullopt;
  // Asked even when the protocol is forced: the answers also give the palette. tmux does not
  // pass kitty images through, so it is not asked for them.
  const char* tmux = std::getenv("TMUX");
  const display::Protocol detected = host_->detectGraphics(!protocol && !(tmux && *tmux));
  if (!protocol) protocol = detected;
  host_->setProtocol(*protocol);
  // Rebuilds the bytes the signal handlers write, so that a fatal signal also deletes kitty
  // images.
  terminal_->setKittyImages(*protocol == display::Protocol::Kitty);
}

Session::~Session() {
  // Must precede the close, since it writes through ownedFd_; ~Terminal() later finds nothing left
  // to restore.
  restore();
  if (ownedFd_ >= 0) ::close(ownedFd_);
}

void Session::attach(pc::Machine& machine) {
  machine.setHost(host_.get());
  machine.mouse.setPresent(true);
}

void Session::restore() {
  terminal_->restore();
}

}  // namespace term
