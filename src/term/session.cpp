#include "term/session.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "pc/machine.h"

namespace term {

namespace {

bool envIs(const char* name, std::string_view value) {
  const char* v = std::getenv(name);
  return v && value == v;
}

}  // namespace

Session::Session(SessionOptions options) {
  int inFd = STDIN_FILENO, outFd = STDOUT_FILENO;
  if (!isatty(inFd) || !isatty(outFd)) {
    ownedFd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (ownedFd_ < 0) throw NoTerminal();
    inFd = outFd = ownedFd_;
  }
  terminal_ = std::make_unique<Terminal>(inFd, outFd);

  HostOptions hostOptions;
  hostOptions.framebuffer = std::move(options.framebuffer);
  hostOptions.makeView = std::move(options.makeView);
  hostOptions.trueColor = envIs("COLORTERM", "truecolor") || envIs("COLORTERM", "24bit");
  host_ = std::make_unique<TerminalHost>(*terminal_, std::move(hostOptions));

  terminal_->enter();
  const char* forced = std::getenv("FINNOWCAST_GRAPHICS");
  std::optional<display::Protocol> protocol =
      forced ? display::protocolFromName(forced) : std::nullopt;
  if (!protocol) {
    // tmux does not pass kitty images through, so it is not asked.
    const char* tmux = std::getenv("TMUX");
    protocol = host_->detectGraphics(!(tmux && *tmux));
  }
  host_->setProtocol(*protocol);
  terminal_->setKittyImages(*protocol == display::Protocol::Kitty);
}

Session::~Session() {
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
