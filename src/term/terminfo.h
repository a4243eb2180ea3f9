#pragma once
// What the terminal's terminfo entry says about it, read through libtinfo.

#include <string>

// Not in namespace term: the terminfo header declares a global struct of that name.
namespace terminfo {

struct TerminalCapabilities {
  // The entry for TERM was found; when not, the rest is what an ANSI terminal can do.
  bool known = false;
  // It can put the cursor anywhere (cup); a full-screen program needs that.
  bool addressesCursor = true;
  // Its colour count (colors); -1 when the entry does not say.
  int colorCount = -1;
  // Its line-drawing set: pairs of (VT100 character, the terminal's character) (acsc), and
  // the sequences that enter and leave it (smacs, rmacs).
  std::string lineDrawing;
  std::string enterLineDrawing;
  std::string exitLineDrawing;
};

// Reads the entry named by TERM (for the terminal on fd). TERM=dumb, or an entry without cursor
// addressing, gives addressesCursor false; a TERM terminfo does not know gives the defaults.
TerminalCapabilities readTerminalCapabilities(int fd);

}  // namespace terminfo
