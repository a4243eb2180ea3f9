/*
 * Shows one line of text in a box over the screen and waits for a key. The cells beneath, the
 * cursor position and both colours are saved before drawing and put back afterwards.
 */
#include "textui/notice.h"

#include <algorithm>
#include <vector>

#include "textui/input.h"
#include "textui/screen.h"

namespace textui {

void showNotice(std::string_view text) {
  constexpr std::string_view kFooter = " Strike a key ";
  text = text.substr(0, 70);
  // The footer's 14 characters set the least width, 18; text cut at 70 sets the greatest, 74,
  // which spans columns 3 to 76.
  const int width = static_cast<int>(std::max(text.size(), kFooter.size())) + 4;
  const int left = (80 - width) / 2, right = left + width - 1, top = 10, bottom = 14;
  std::vector<pc::Cell> under;
  saveRect(top, left, bottom, right, under);
  int row = 0, col = 0;
  getCursorPos(row, col);
  const uint16_t savedText = textAttr(), savedFrame = frameAttr();

  setColors(0x4F);
  for (int r = top; r <= bottom; ++r) {
    gotoRowCol(r, left);
    putCells(' ', textAttr(), width);
  }
  drawBox(top, left, bottom, right, 1);
  putTextAt(top + 2, left + (width - static_cast<int>(text.size())) / 2, text);
  putTextAt(bottom, left + (width - static_cast<int>(kFooter.size())) / 2, kFooter);
  readKey(false);

  restoreRect(top, left, bottom, right, under);
  gotoRowCol(row, col);
  setWindowColors(savedText, savedFrame);
}

}  // namespace textui
