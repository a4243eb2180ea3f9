#include "term/terminal_host.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "display/kitty.h"
#include "display/sixel.h"
#include "pc/machine.h"
#include "term/terminal.h"

namespace term {

namespace {

constexpr int kCtrlC = 3;
// Raw mode turns off the terminal's own suspend key, so Ctrl+Z arrives as a byte.
constexpr int kCtrlZ = 26;
constexpr long kFrameIntervalMs = 50;  // at most about 20 graphics frames a second
constexpr long kBeepIntervalMs = 250;
constexpr long kDetectLimitMs = 1000;
constexpr std::string_view kDeviceAttributesRequest = "\x1b[c";

}  // namespace

TerminalHost::TerminalHost(Terminal& terminal, HostOptions options)
    : terminal_(terminal), options_(std::move(options)) {
  measure();
}

void TerminalHost::measure() {
  size_ = terminal_.size();
  size_.colors = options_.colors;
  size_.charset = options_.charset.get();
  size_.maxImageWidth = maxImageWidth_;
  size_.maxImageHeight = maxImageHeight_;
}

TerminalHost::~TerminalHost() = default;

long TerminalHost::nowMs() const {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
}

bool TerminalHost::readInput(int waitMs) {
  pollfd fds[2];
  nfds_t count = 0;
  if (!inputClosed_) fds[count++] = pollfd{terminal_.inFd(), POLLIN, 0};
  const int wakeFd = signalWakeFd();
  if (wakeFd >= 0) fds[count++] = pollfd{wakeFd, POLLIN, 0};
  const int ready = ::poll(count ? fds : nullptr, count, std::max(waitMs, 0));
  if (ready <= 0 || inputClosed_ || (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
    return false;
  char buffer[4096];
  const long n = terminal_.read(buffer, sizeof buffer);
  if (n > 0) {
    decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), nowMs());
    return true;
  }
  if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
    inputClosed_ = true;
    inputEnded_ = true;
  }
  return false;
}

void TerminalHost::handleSignals(pc::Machine& machine) {
  const SignalFlags flags = takeSignals();
  if (flags.quit || inputEnded_) machine.quitRequested = true;
  if (flags.quit && quitSignal_ == 0) quitSignal_ = flags.quitSignal;
  inputEnded_ = false;
  if (flags.resume) {
    terminal_.reenter();
    redrawAll();
  }
  if (flags.resize || flags.resume) {
    measure();
    redrawAll();
  }
}

bool TerminalHost::deliver(pc::Machine& machine) {
  bool any = false;
  // While only the request to enlarge the terminal is shown, keys and the mouse would act on a
  // screen nobody sees; only Ctrl+C (the break request) still goes through.
  const bool hidden = !inGraphics_ && (size_.cols < pc::kScreenCols || size_.rows < kMinimumRows);
  const auto handle = [&](const InputEvent& e) {
    switch (e.kind) {
      case InputEvent::Kind::Char:
        if (e.code == kCtrlZ && terminal_.isTerminal()) {
          suspend();
          break;
        }
        if (hidden && e.code != kCtrlC) break;
        machine.keyboard.pushChar(static_cast<uint8_t>(e.code));
        any = true;
        break;
      case InputEvent::Kind::Extended:
        if (hidden) break;
        machine.keyboard.pushExtended(static_cast<uint8_t>(e.code));
        any = true;
        break;
      case InputEvent::Kind::Mouse: {
        if (hidden) break;
        // One cell is 8 pixels on the text screen, the picture's own scale in graphics.
        const double perCell = inGraphics_ ? pixelsPerCell_ : 8.0;
        int dx = 0, dy = 0;
        if (mouseCol_ >= 0) {
          dx = static_cast<int>(std::lround(e.col * perCell) - std::lround(mouseCol_ * perCell));
          dy = static_cast<int>(std::lround(e.row * perCell) - std::lround(mouseRow_ * perCell));
        }
        mouseCol_ = e.col;
        mouseRow_ = e.row;
        machine.mouse.setCountsImagePixels(inGraphics_);
        machine.mouse.report(e.condition, e.buttons, dx, dy);
        any = true;
        break;
      }
      case InputEvent::Kind::DeviceAttributes:
      case InputEvent::Kind::KittyGraphics:
      case InputEvent::Kind::GraphicsAttributes:
      case InputEvent::Kind::OperatingSystem:
        break;  // late replies to the start-up queries
    }
  };
  while (!early_.empty()) {
    handle(early_.front());
    early_.pop_front();
  }
  while (decoder_.hasEvents()) handle(decoder_.takeEvent());
  return any;
}

void TerminalHost::poll(pc::Machine& machine, int timeoutMs) {
  handleSignals(machine);
  const long deadline = nowMs() + std::max(timeoutMs, 0);
  readInput(0);
  decoder_.expire(nowMs());
  bool delivered = deliver(machine);
  while (!delivered && !machine.quitRequested && nowMs() < deadline) {
    present(machine, true);
    long wait = deadline - nowMs();
    const long expiry = decoder_.msUntilExpiry(nowMs());
    if (expiry >= 0) wait = std::min(wait, std::max(expiry, 1L));
    readInput(static_cast<int>(wait));
    handleSignals(machine);
    decoder_.expire(nowMs());
    delivered = deliver(machine);
  }
  present(machine);
}

void TerminalHost::delay(pc::Machine& machine, int ms) {
  const long deadline = nowMs() + std::max(ms, 0);
  handleSignals(machine);
  present(machine, true);
  while (!machine.quitRequested && nowMs() < deadline) {
    readInput(static_cast<int>(std::min(deadline - nowMs(), 20L)));
    handleSignals(machine);
    decoder_.expire(nowMs());
    deliver(machine);
    present(machine, true);
  }
}

void TerminalHost::suspend() {
  // As the terminal's suspend key would: the whole job stops. The stop handler gives the
  // terminal back first; on continuing, the resume flag brings raw mode and a full redraw.
  ::kill(0, SIGTSTP);
}

void TerminalHost::beep() {
  const long now = nowMs();
  if (now - lastBeepMs_ < kBeepIntervalMs) return;
  lastBeepMs_ = now;
  terminal_.write("\a");
}

void TerminalHost::redrawAll() {
  presenter_.invalidate();
  graphicsStale_ = true;
}

void TerminalHost::present(pc::Machine& machine) {
  present(machine, false);
}

void TerminalHost::present(pc::Machine& machine, bool idle) {
  const gfx::Framebuffer* fb = options_.framebuffer ? options_.framebuffer() : nullptr;
  if (fb && options_.makeView) {
    presentGraphics(machine, *fb, idle);
    return;
  }
  if (inGraphics_) {
    // Leaving graphics: the picture goes, the text screen comes back whole.
    inGraphics_ = false;
    if (view_) terminal_.write(view_->hide());
    presenter_.invalidate();
    mouseCol_ = mouseRow_ = -1;
  }
  RenderOptions render;
  render.colors = options_.colors;
  render.charset = options_.charset.get();
  render.termCols = size_.cols;
  render.termRows = size_.rows;
  const std::string bytes = presenter_.update(machine.text, render);
  if (!bytes.empty()) terminal_.write(bytes);
}

void TerminalHost::presentGraphics(pc::Machine& machine, const gfx::Framebuffer& fb, bool idle) {
  if (!view_) view_ = options_.makeView(options_.protocol);
  if (!inGraphics_) {
    inGraphics_ = true;
    graphicsStale_ = true;
    mouseCol_ = mouseRow_ = -1;
  }
  if (!graphicsStale_ && &fb == shownFrame_ && fb.version == shownVersion_ &&
      machine.graphicsCaption == shownCaption_)
    return;
  // While the program draws, frames go out at most every kFrameIntervalMs; once it waits for
  // input the last one goes out at once, so a finished drawing is never held back.
  const long now = nowMs();
  if (!idle && now - lastFrameMs_ < kFrameIntervalMs) return;
  std::string bytes;
  if (graphicsStale_) {
    bytes = "\x1b[0m\x1b[?25l\x1b[H\x1b[2J";
    view_->invalidate();
  }
  bytes += view_->show(fb, size_, machine.graphicsCaption);
  terminal_.write(bytes);
  shownFrame_ = &fb;
  shownVersion_ = fb.version;
  shownCaption_ = machine.graphicsCaption;
  graphicsStale_ = false;
  lastFrameMs_ = now;
  pixelsPerCell_ = view_->imagePixelsPerCell(fb, size_);
  if (!(pixelsPerCell_ > 0)) pixelsPerCell_ = 8.0;
}

void TerminalHost::takePaletteReply(std::string_view text) {
  const std::optional<display::PaletteReply> reply = display::parsePaletteReply(text);
  if (!reply) return;
  if (reply->index < 16) {
    options_.colors.ansi[static_cast<std::size_t>(reply->index)] = reply->color;
  } else if (reply->index == display::kPaletteProbeEntry &&
             options_.colors.depth == display::ColorDepth::Ansi16) {
    // A terminal that knows entry 255 has the 256-colour palette, whatever TERM says.
    options_.colors.depth = display::ColorDepth::Palette256;
  }
  measure();
}

display::Protocol TerminalHost::detectGraphics(bool askKitty) {
  std::string query;
  if (askKitty) query += display::kKittyQuery;
  // The palette, so that every text can be kept readable on the colours it really shows.
  if (options_.colors.depth != display::ColorDepth::Monochrome) query += display::paletteQuery();
  query += display::kSixelGeometryQuery;
  query += kDeviceAttributesRequest;
  terminal_.write(query);
  const long deadline = nowMs() + kDetectLimitMs;
  bool kitty = false, answered = false;
  std::vector<int> attributes;
  while (!answered && !inputClosed_ && nowMs() < deadline) {
    readInput(static_cast<int>(deadline - nowMs()));
    while (decoder_.hasEvents()) {
      InputEvent e = decoder_.takeEvent();
      if (e.kind == InputEvent::Kind::KittyGraphics) {
        kitty = kitty || e.ok;
      } else if (e.kind == InputEvent::Kind::GraphicsAttributes) {
        if (const auto limit = display::sixelGeometryReply(e.params)) {
          maxImageWidth_ = limit->width;
          maxImageHeight_ = limit->height;
          measure();
        }
      } else if (e.kind == InputEvent::Kind::OperatingSystem) {
        takePaletteReply(e.text);
      } else if (e.kind == InputEvent::Kind::DeviceAttributes) {
        attributes = e.params;
        answered = true;
      } else if (early_.size() < InputDecoder::kMaxEvents) {
        // Keys typed meanwhile wait for the first poll, as many as one read gives at most:
        // a flood of input during the wait must not cost memory without bound.
        early_.push_back(std::move(e));
      }
    }
  }
  inputEnded_ = inputEnded_ || inputClosed_;
  if (kitty) return display::Protocol::Kitty;
  if (display::attributesListSixel(attributes)) return display::Protocol::Sixel;
  return display::Protocol::Text;
}

}  // namespace term
