/*
 * Builds lettered lists in shadowed windows and lets the user choose from them. menuCreate fills a
 * record in a fixed table and returns its index, which the other calls take; a record is in use
 * while its itemCount is above zero. menuRun turns keys from readKey into moves of one highlight
 * through moveHighlight, which passes over items without a hot key. menuClose closes the window
 * and clears the record, so the number can be given out again. All lists share one set of colours.
 */
#include "textui/pick_list.h"

#include <algorithm>
#include <array>

#include "pc/machine.h"
#include "textui/input.h"
#include "textui/window_stack.h"

namespace textui {

namespace {

// Real hot keys start at 'A', so zero can mark disabled items, and dividers simply keep their
// initial zero.
constexpr int kNotChoosable = 0;

struct PickList {
  int itemCount = 0;  // 0 marks a free record
  int highlighted = 0;
  int window = -1;
  // The item moveHighlight must repaint in the normal colour; it differs from highlighted while a
  // choice by letter has not been drawn yet.
  int lastDrawn = 0;
  bool framed = false;
  std::array<int, kMaxMenuItems> hotKeys{};
  std::array<std::string, kMaxMenuItems> itemTexts;
  std::array<bool, kMaxMenuItems> divider{};
};

struct MenuColors {
  uint16_t normal = 0x1F;
  uint16_t frame = 0x71;
  uint16_t highlight = 0x31;
};

struct MenuLayer {
  std::array<PickList, kMaxMenus> menus;
  MenuColors colors;
};

MenuLayer& layer() {
  static MenuLayer s;
  return s;
}

bool isMenu(int m) {
  return m >= 0 && m < kMaxMenus && layer().menus[static_cast<std::size_t>(m)].itemCount > 0;
}

PickList& menu(int m) {
  return layer().menus[static_cast<std::size_t>(m)];
}

bool choosable(const PickList& p, int i) {
  return p.hotKeys[static_cast<std::size_t>(i)] != kNotChoosable;
}

void drawItem(const PickList& p, int i, uint16_t attr) {
  const auto k = static_cast<std::size_t>(i);
  if (p.divider[k]) {
    windowDivider(p.window, i);
    return;
  }
  windowGoto(p.window, i, 0);
  putText(p.itemTexts[k], attr);
}

// Redraws the previous highlight, steps past items that cannot be chosen and highlights n.
void moveHighlight(PickList& p, int n, bool forward) {
  drawItem(p, p.lastDrawn, layer().colors.normal);
  n = std::clamp(n, 0, p.itemCount - 1);
  // The step count ends the search after one round of the list. Going forward from a disabled last
  // item wraps to item 0.
  for (int steps = 0; !choosable(p, n) && steps < p.itemCount; ++steps) {
    if (forward)
      n = n + 1 < p.itemCount ? n + 1 : 0;
    else
      n = n > 0 ? n - 1 : p.itemCount - 1;
  }
  p.highlighted = p.lastDrawn = n;
  drawItem(p, n, layer().colors.highlight);
}

int itemWithHotKey(const PickList& p, int letter) {
  for (int i = 0; i < p.itemCount; ++i)
    if (p.hotKeys[static_cast<std::size_t>(i)] == letter) return i;
  return -1;
}

}  // namespace

void menuColors(uint16_t normal, uint16_t frame, uint16_t highlight) {
  layer().colors = MenuColors{normal, frame, highlight};
}

int menuCreate(int row, int col, std::string_view title, std::span<std::string> items,
               FrameStyle style) {
  const int count = static_cast<int>(items.size());
  if (count < 1 || count > kMaxMenuItems) return -1;
  MenuLayer& s = layer();
  int m = 0;
  while (m < kMaxMenus && s.menus[static_cast<std::size_t>(m)].itemCount > 0) ++m;
  if (m == kMaxMenus) return -1;

  std::size_t longest = 0;
  for (const std::string& item : items) longest = std::max(longest, item.size());
  // The prefix " A. " takes four cells and the text is padded to width - 4, so every lettered item
  // fills the width: a longest text of 10 gives max(15, 20) = 20, with 16 for the text.
  const int width = std::max(static_cast<int>(longest) + 5, 20);

  PickList p;
  p.framed = style > 0;
  bool anyChoosable = false;
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    std::string& item = items[k];
    if (p.framed && !item.empty() && item.front() == '-') {
      p.divider[k] = true;
      p.itemTexts[k] = item;
      continue;
    }
    const bool disabled = !item.empty() && item.front() == '#';
    // This changes the caller's string, so a later list built from the same strings needs the mark
    // put back to disable the item again.
    if (disabled) item.erase(0, 1);
    const char letter = static_cast<char>('A' + i);
    std::string padded;
    padText(item, padded, width - 4);
    p.itemTexts[k] = std::string{' ', letter, '.', ' '} + padded;
    p.hotKeys[k] = disabled ? kNotChoosable : letter;
    anyChoosable = anyChoosable || !disabled;
  }
  // Tested before a window is opened, so nothing has to be undone.
  if (!anyChoosable) return -1;

  setWindowColors(s.colors.normal, s.colors.frame);
  // A frame adds a line on each side: 3 items at row 5 end at row 9 framed, at row 7 unframed.
  const int w = p.framed ? openShadowWindow(row, col, row + count + 1, col + width + 1, style)
                         : openShadowWindow(row, col, row + count - 1, col + width - 1, style);
  if (w < 0) return -1;
  p.window = w;
  p.itemCount = count;
  if (p.framed && !title.empty()) windowTitle(w, title, 0);
  for (int i = 0; i < count; ++i) drawItem(p, i, s.colors.normal);
  p.highlighted = p.lastDrawn = 0;
  // The table is filled only after the window has opened, so a failed call leaves the number free.
  s.menus[static_cast<std::size_t>(m)] = std::move(p);
  return m;
}

int menuRun(int m, int start) {
  if (!isMenu(m)) return kMenuEscaped;
  PickList& p = menu(m);
  // A start of 2 highlights item 2, 27 chooses it at once, and -3 highlights it with paging, as 3
  // - 1 = 2. An index outside the list becomes 0.
  const bool automatic = start >= kMenuAutomatic;
  const bool paging = start < 0;
  int initial = automatic ? start - kMenuAutomatic : paging ? -start - 1 : start;
  if (initial < 0 || initial >= p.itemCount) initial = 0;

  hideCursor();
  moveHighlight(p, initial, true);
  // Drops an event from before the run, so that an old click cannot choose an item.
  mouseEvent().condition = 0;

  // Letters follow item positions, so counting up from the wanted letter finds the next choosable
  // item: with item 2 disabled, C fails and D gives item 3. After Z the search goes on at A.
  if (automatic) {
    int letter = 'A' + initial;
    int found = -1;
    for (int tries = 0; tries < 26 && found < 0; ++tries) {
      found = itemWithHotKey(p, letter);
      letter = letter == 'Z' ? 'A' : letter + 1;
    }
    p.highlighted = found >= 0 ? found : p.highlighted;
  } else {
    for (;;) {
      const int code = readKey(true);
      // Has to come before the letter test: scan codes 72 and 80 are also the characters H and P.
      if (extendedKey()) {
        if (code == 72) {
          moveHighlight(p, p.highlighted > 0 ? p.highlighted - 1 : p.itemCount - 1, false);
        } else if (code == 80) {
          moveHighlight(p, p.highlighted + 1 < p.itemCount ? p.highlighted + 1 : 0, true);
        } else if (paging && code == 77) {
          return kMenuRight;
        } else if (paging && code == 75) {
          return kMenuLeft;
        }
        continue;
      }
      if (code == kEscape) {
        drawItem(p, p.highlighted, layer().colors.normal);
        p.highlighted = -1;
        break;
      }
      if (code == kEnter) break;
      const int upper = code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
      const int item = upper >= 'A' && upper <= 'Z' ? itemWithHotKey(p, upper) : -1;
      if (item >= 0) {
        p.highlighted = item;
        break;
      }
    }
  }
  // A letter changes only the index, so the highlight moves to the chosen item here.
  if (p.highlighted != -1) moveHighlight(p, p.highlighted, true);
  normalCursor();
  return p.highlighted;
}

void menuClose(int m) {
  if (!isMenu(m)) return;
  // The window goes first, since clearing the record loses its number.
  closeShadowWindow(menu(m).window);
  menu(m) = PickList{};
}

void menuConfineMouse(int row, int col, int count, std::span<const std::string> items) {
  std::size_t longest = 0;
  for (const std::string& item : items) longest = std::max(longest, item.size());
  const int l = static_cast<int>(longest);
  pc::MouseDriver& driver = pc::machine().mouse;
  driver.setHorizontalLimits((col + 1) * 8, (col + l + 2) * 8);
  driver.setVerticalLimits((row + 1) * 8, (row + count) * 8);
}

// The column comes before the row here. Attribute 0xEE has the blink bit set and 0x6F does not:
// stage 0 blinks only the second arrow, stage 1 both, stage 2 only the first.
void drawPagingArrows(int col, int row, int stage) {
  gotoRowCol(row, col);
  putCell(0x1B, stage != 0 ? 0xEE : 0x6F);
  gotoRowCol(row, col + 7);
  putCell(0x1A, stage < 2 ? 0xEE : 0x6F);
}

int menuWindow(int m) {
  return isMenu(m) ? menu(m).window : -1;
}

int menuHighlighted(int m) {
  return isMenu(m) ? menu(m).highlighted : -1;
}

// The reference points into the table, so closing the list changes the text behind it; a bad
// number or index gives a shared empty string.
const std::string& menuItemText(int m, int item) {
  static const std::string none;
  if (!isMenu(m) || item < 0 || item >= menu(m).itemCount) return none;
  return menu(m).itemTexts[static_cast<std::size_t>(item)];
}

void resetMenus() {
  layer() = MenuLayer{};
}

}  // namespace textui
