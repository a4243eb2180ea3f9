// A small program on the real terminal for the tmux tests of the terminal layer: it shows a
// few colours and box characters, lists the key codes and mouse events it receives on row 3
// and 4, shows a graphics screen on 'g' until the next key, and ends on Escape (or aborts on
// '!', to try the fatal-signal path).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/graphics_screen.h"
#include "display/frame_view.h"
#include "gfx/graphics.h"
#include "pc/break_request.h"
#include "pc/machine.h"
#include "term/session.h"

namespace {

void put(pc::TextMemory& t, int row, int col, const std::string& s, uint8_t attr) {
  for (std::size_t i = 0; i < s.size() && col + static_cast<int>(i) < pc::kScreenCols; ++i)
    t.at(row, col + static_cast<int>(i)) = pc::Cell{static_cast<uint8_t>(s[i]), attr};
}

// A few lines and a frame, shown until a key is pressed.
void showPicture() {
  gfx::registerDriver(gfx::Driver::EgaVga);
  gfx::startGraphics();
  if (gfx::graphResult() != gfx::kOk) return;
  gfx::setColor(14);
  gfx::rectangle(0, 0, gfx::maxX(), gfx::maxY());
  gfx::setColor(12);
  gfx::line(0, 0, gfx::maxX(), gfx::maxY());
  gfx::line(0, gfx::maxY(), gfx::maxX(), 0);
  gfx::setColor(15);
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::outTextXY(gfx::maxX() / 2, 100, "probe picture, any key");
  if (pc::readChar() == 0) pc::readChar();
  gfx::closeGraphics();
}

}  // namespace

int main() {
  term::Session session(app::showingGraphicsScreen());
  pc::Machine machine(&session.host());
  session.attach(machine);
  pc::MachineScope scope(machine);
  pc::TextMemory& t = machine.text;
  for (auto& c : t.cells()) c = pc::Cell{' ', 0x1F};
  put(t, 0, 0, "\xC9\xCD\xCD\xBB term probe \x10\x11 ", 0x1E);
  put(t, 1, 0, "Escape ends, ! aborts", 0x17);
  std::string keys = "keys:", mouse = "mouse:";
  machine.mouse.reset();
  machine.mouse.installHandler(0x7F, [&](const pc::MouseEvent& e) {
    mouse +=
        " " + std::to_string(e.condition) + "@" + std::to_string(e.x) + "," + std::to_string(e.y);
    if (mouse.size() > 70) mouse = "mouse:" + mouse.substr(mouse.size() - 40);
  });
  t.setCursor(5, 0);
  int status = 0;
  try {
    for (;;) {
      put(t, 3, 0, keys + std::string(80, ' '), 0x1F);
      put(t, 4, 0, mouse + std::string(80, ' '), 0x1F);
      if (!pc::keyWaiting()) continue;
      int c = pc::readChar();
      std::string code = std::to_string(c);
      if (c == 0) code = "x" + std::to_string(pc::readChar());
      keys += " " + code;
      if (keys.size() > 70) keys = "keys:" + keys.substr(keys.size() - 40);
      if (c == 27) break;
      if (c == '!') std::abort();
      if (c == 'g') showPicture();
    }
  } catch (const pc::QuitRequest&) {
    status = 3;
  }
  session.restore();
  std::printf("term probe ended (%d)\n", status);
  return status;
}
