/*
 * Turns the byte stream of a terminal into PC key codes, mouse events and terminal replies. feed
 * drives a state machine one byte at a time, and the finish functions interpret a completed
 * sequence and queue the result for takeEvent. An Escape byte is ambiguous, as it may be the key
 * itself or the start of a sequence, so the caller has to use msUntilExpiry and call expire when
 * the wait is over. Times come in as nowMs and must share one clock. A byte that breaks a sequence
 * is mostly handed back to ground, so that a typed key is not lost with it.
 */
#include "term/input_decoder.h"

#include <algorithm>
#include <cstdlib>

#include "display/cp437.h"
#include "display/kitty.h"
#include "pc/keyboard.h"
#include "pc/mouse_driver.h"

namespace term {

namespace {

// Longest parameter string or string body kept; longer ones are still consumed.
constexpr std::size_t kMaxKept = 64;

// Keys before modifiers are applied (scan codes of the plain keys).
enum Base : int {
  kNone = 0,
  kUp = pc::scan::kUp,
  kDown = pc::scan::kDown,
  kLeft = pc::scan::kLeft,
  kRight = pc::scan::kRight,
  kHome = pc::scan::kHome,
  kEnd = pc::scan::kEnd,
  kPgUp = pc::scan::kPgUp,
  kPgDn = pc::scan::kPgDn,
  kInsert = pc::scan::kInsert,
  kDelete = pc::scan::kDelete,
  kF1 = pc::scan::kF1,  // F1..F10 are 59..68
  kF11 = 133,
  kF12 = 134,
};

// The values equal xterm's modifier bits, so modifiersOf can return them without translation.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4;

bool isFunctionKey(int base) {
  return base >= kF1 && base <= kF1 + 9;
}

// The PC's scan code for a key with Shift, Alt or Ctrl held (enhanced keyboard).
int withModifiers(int base, int mods) {
  // Ctrl is tested before Alt and Alt before Shift, and the first match wins: Ctrl+Shift+F1 gives
  // 94, the same as Ctrl+F1. The ten function keys run consecutively in each set: 84..93 with
  // Shift, 94..103 with Ctrl and 104..113 with Alt.
  if (mods & kCtrl) {
    if (isFunctionKey(base)) return 94 + (base - kF1);
    switch (base) {
      case kLeft:
        return pc::scan::kCtrlLeft;
      case kRight:
        return pc::scan::kCtrlRight;
      case kHome:
        return 119;
      case kEnd:
        return 117;
      case kPgUp:
        return 132;
      case kPgDn:
        return 118;
      case kUp:
        return 141;
      case kDown:
        return 145;
      case kInsert:
        return 146;
      case kDelete:
        return 147;
      case kF11:
        return 137;
      case kF12:
        return 138;
    }
    // An unknown key stays kNone here, which pushExtended then drops.
    return base;
  }
  if (mods & kAlt) {
    if (isFunctionKey(base)) return 104 + (base - kF1);
    switch (base) {
      case kUp:
        return 152;
      case kDown:
        return 160;
      case kLeft:
        return 155;
      case kRight:
        return 157;
      case kHome:
        return 151;
      case kEnd:
        return 159;
      case kPgUp:
        return 153;
      case kPgDn:
        return 161;
      case kInsert:
        return 162;
      case kDelete:
        return 163;
      case kF11:
        return 139;
      case kF12:
        return 140;
    }
    return base;
  }
  if (mods & kShift) {
    if (isFunctionKey(base)) return 84 + (base - kF1);
    if (base == kF11) return 135;
    if (base == kF12) return 136;
  }
  // Shift changes only the function keys; Shift+Left is reported as plain Left.
  return base;
}

// The number keys of "CSI n ~" (xterm, VT220, rxvt and the Linux console).
int tildeKey(int n) {
  // The numbering skips 16, which is why F1..F5 and F6..F10 are computed separately: 15 gives 59 +
  // 4 = 63 (F5) and 17 gives 59 + 5 = 64 (F6).
  switch (n) {
    case 1:
    case 7:
      return kHome;
    case 2:
      return kInsert;
    case 3:
      return kDelete;
    case 4:
    case 8:
      return kEnd;
    case 5:
      return kPgUp;
    case 6:
      return kPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return kF1 + (n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return kF1 + 5 + (n - 17);
    case 23:
      return kF11;
    case 24:
      return kF12;
  }
  return kNone;
}

int letterKey(uint8_t final) {
  switch (final) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return kRight;
    case 'D':
      return kLeft;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return kF1 + (final - 'P');
  }
  return kNone;
}

// Splits a parameter string into numbers, with -1 for a field left empty: "1;5" gives 1 and 5,
// ";5" gives -1 and 5, and an empty string gives no fields.
std::vector<int> splitParams(std::string_view s) {
  std::vector<int> out;
  int value = 0;
  bool any = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      // The cap keeps a long run of digits from overflowing: the largest intermediate value is
      // 100000 * 10 + 9.
      value = std::min(value * 10 + (c - '0'), 100000);
      any = true;
    } else if (c == ';' || c == ':') {
      out.push_back(any ? value : -1);
      value = 0;
      any = false;
    }
  }
  // The last field has no separator after it. "1;" still yields a second, empty field, while a
  // string without digits or separators yields none.
  if (any || !out.empty()) out.push_back(any ? value : -1);
  return out;
}

// xterm sends modifiers as 1 + (Shift 1, Alt 2, Ctrl 4) in the second parameter.
int modifiersOf(const std::vector<int>& params, std::size_t index) {
  if (params.size() <= index || params[index] < 2) return 0;
  // A parameter of 5 means 4, Ctrl; 6 means 5, Ctrl+Shift. The mask drops higher modifier bits.
  return (params[index] - 1) & 7;
}

}  // namespace

// Finds the scan code by position in the keyboard row, so 'e', third in its row, gives 16 + 2 =
// 18. Zero means that the character has no Alt code, which the Escape state uses to tell Alt+key
// from Escape followed by a key.
int altScanCode(uint8_t ch) {
  static constexpr char kRows[] = "qwertyuiop";    // 16..25
  static constexpr char kHomeRow[] = "asdfghjkl";  // 30..38
  static constexpr char kBottom[] = "zxcvbnm";     // 44..50
  if (ch >= 'A' && ch <= 'Z') ch = static_cast<uint8_t>(ch - 'A' + 'a');
  for (int i = 0; kRows[i]; ++i)
    if (kRows[i] == ch) return 16 + i;
  for (int i = 0; kHomeRow[i]; ++i)
    if (kHomeRow[i] == ch) return 30 + i;
  for (int i = 0; kBottom[i]; ++i)
    if (kBottom[i] == ch) return 44 + i;
  if (ch >= '1' && ch <= '9') return 120 + (ch - '1');
  if (ch == '0') return 129;
  return 0;
}

void InputDecoder::feed(std::string_view bytes, long nowMs) {
  // Bytes of one call share one time, so a sequence that arrives in one piece cannot time out
  // inside itself.
  for (char c : bytes) byte(static_cast<uint8_t>(c), nowMs);
}

void InputDecoder::expire(long nowMs) {
  // escapeAt_ matters only in the two waiting states; in the others the call does nothing,
  // whatever its value.
  if (nowMs - escapeAt_ < kEscapeWaitMs) return;
  if (state_ == State::Escape) {
    pushChar(27);
    state_ = State::Ground;
  } else if (state_ == State::MaybeString) {
    // Only Alt+P has a PC key; Alt+], Alt+_ and Alt+^ give nothing.
    if (stringKind_ == 'P') pushExtended(altScanCode('p'));
    state_ = State::Ground;
  }
}

long InputDecoder::msUntilExpiry(long nowMs) const {
  // -1 means that no wait is running, while 0 means that expire is already due.
  if (state_ != State::Escape && state_ != State::MaybeString) return -1;
  return std::max(0L, kEscapeWaitMs - (nowMs - escapeAt_));
}

InputEvent InputDecoder::takeEvent() {
  // The queue must not be empty, since front on an empty deque is undefined.
  InputEvent e = std::move(events_.front());
  events_.pop_front();
  return e;
}

void InputDecoder::push(InputEvent e) {
  // When the queue is full the newest event is dropped and those already waiting keep their order.
  if (events_.size() < kMaxEvents) events_.push_back(std::move(e));
}

void InputDecoder::pushChar(int code) {
  InputEvent e;
  e.kind = InputEvent::Kind::Char;
  e.code = code;
  push(std::move(e));
}

void InputDecoder::pushExtended(int scanCode) {
  // Lookups that found no key arrive here as 0, so the callers need not check.
  if (scanCode == kNone) return;
  InputEvent e;
  e.kind = InputEvent::Kind::Extended;
  e.code = scanCode;
  push(std::move(e));
}

void InputDecoder::ground(uint8_t b, long nowMs) {
  // The reset comes first because ground is also called to abandon a half-read sequence; the
  // branches below then set a new state if the byte starts one.
  state_ = State::Ground;
  if (b == 0x1B) {
    state_ = State::Escape;
    escapeAt_ = nowMs;
  } else if (b == 0x7F || b == 0x08) {
    pushChar(8);
  } else if (b == 0x00) {
    // Ctrl+Space: no PC character.
  } else if (b < 0x80) {
    pushChar(b);
  } else if (b >= 0xC2 && b <= 0xF4) {
    state_ = State::Utf8;
    // The lead byte tells how many continuation bytes follow and how many of its own bits count.
    // For C3 A9 one byte is left and the bits are 3; the next byte makes (3 << 6) | 0x29 = 0xE9.
    utf8Left_ = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    utf8Point_ = b & (b >= 0xF0 ? 0x07u : b >= 0xE0 ? 0x0Fu : 0x1Fu);
  }
  // Other bytes (stray continuation bytes, invalid leads) are dropped.
}

void InputDecoder::byte(uint8_t b, long nowMs) {
  if (state_ == State::Csi || state_ == State::Ss3 || state_ == State::LinuxFunction ||
      state_ == State::X10Mouse) {
    if (nowMs - sequenceAt_ > kSequenceGapMs) {
      // No terminal pauses a second inside a sequence it sends: this byte was typed, and the
      // broken sequence before it must not swallow it.
      ground(b, nowMs);
      return;
    }
    // The gap is measured from the previous byte, not from the start, so a long sequence may take
    // longer in total than the limit.
    sequenceAt_ = nowMs;
  }
  switch (state_) {
    case State::Ground:
      ground(b, nowMs);
      return;

    case State::Utf8:
      // A byte that does not continue the character drops it and is then read afresh, so an Escape
      // or a letter after a cut character still counts.
      if ((b & 0xC0) != 0x80) {
        ground(b, nowMs);
        return;
      }
      utf8Point_ = (utf8Point_ << 6) | (b & 0x3F);
      if (--utf8Left_ == 0) {
        state_ = State::Ground;
        const int ch = display::unicodeToCp437(utf8Point_);
        // Only results in the upper half of the code page become keys; plain ASCII has already
        // been handled in ground.
        if (ch >= 0x80) pushChar(ch);
      }
      return;

    case State::Escape:
      // Set before the branches so that the ones that only push a key end in the ground state.
      state_ = State::Ground;
      // Both are cleared because the CSI and SS3 states collect into the same buffer and a broken
      // sequence may have left bytes in it.
      seq_.clear();
      privateMark_ = 0;
      // '[' and 'O' are exempt, so a sequence split just after its Escape is still recognised when
      // the rest is read late.
      if (b != '[' && b != 'O' && nowMs - escapeAt_ >= kEscapeWaitMs) {
        // Read late, and not the start of a sequence: Escape, then a key of its own.
        pushChar(27);
        ground(b, nowMs);
      } else if (b == '[') {
        state_ = State::Csi;
        sequenceAt_ = nowMs;
      } else if (b == 'O') {
        state_ = State::Ss3;
        sequenceAt_ = nowMs;
      } else if (b == ']' || b == '_' || b == '^' || b == 'P') {
        // A string (OSC, APC, PM, DCS) from the terminal comes in one burst; the same two
        // bytes with nothing after them are Alt+key.
        state_ = State::MaybeString;
        stringKind_ = b;
        // The wait starts again for the second byte, which lets expire and msUntilExpiry serve
        // both waiting states with one time stamp.
        escapeAt_ = nowMs;
      } else if (b == 0x1B) {
        // The first Escape was a key of its own; the second may still start a sequence, so it
        // waits in turn.
        pushChar(27);
        state_ = State::Escape;
        escapeAt_ = nowMs;
      } else if (altScanCode(b) != 0) {
        pushExtended(altScanCode(b));
      } else {
        // No Alt code exists for this byte, so it counts as Escape followed by a separate key.
        pushChar(27);
        ground(b, nowMs);
      }
      return;

    case State::MaybeString:
      if (nowMs - escapeAt_ >= kEscapeWaitMs) {
        // Read late, but typed late too: the key it was, then this byte on its own.
        expire(nowMs);
        ground(b, nowMs);
        return;
      }
      state_ = State::String;
      string_.clear();
      // Set before the byte is passed on, or the String state would measure the gap from an older
      // string.
      stringAt_ = nowMs;
      // The byte goes through the String state because it may itself be a terminator or an Escape.
      byte(b, nowMs);
      return;

    case State::Csi:
      if (b == 0x1B) {
        ground(b, nowMs);  // an interrupted sequence gives nothing
      } else if (b < 0x20 || b >= 0x80) {
        ground(b, nowMs);
      } else if (seq_.empty() && privateMark_ == 0 && b == '[') {
        // The Linux console sends F1..F5 as ESC [ [ A to ESC [ [ E, with one more byte to come.
        state_ = State::LinuxFunction;
      } else if (seq_.empty() && privateMark_ == 0 &&
                 (b == '<' || b == '=' || b == '>' || b == '?')) {
        // The mark is accepted only as the first byte and is kept out of seq_, so the parameters
        // split cleanly.
        privateMark_ = static_cast<char>(b);
      } else if (b == '$' && privateMark_ == 0 && std::all_of(seq_.begin(), seq_.end(), [](char c) {
                   return c >= '0' && c <= '9';
                 })) {
        // rxvt ends Shift+key sequences with '$'.
        state_ = State::Ground;
        finishCsi(b);
      } else if (b < 0x40) {
        if (seq_.size() < kMaxKept) seq_ += static_cast<char>(b);
      } else {
        // The state is reset before the call because finishCsi may itself switch to X10Mouse; the
        // other way round would undo that.
        state_ = State::Ground;
        finishCsi(b);
      }
      return;

    case State::LinuxFunction:
      state_ = State::Ground;
      // The byte is consumed either way, so an unknown letter does not turn into a typed
      // character.
      if (b >= 'A' && b <= 'E') pushExtended(kF1 + (b - 'A'));
      return;

    case State::X10Mouse:
      seq_ += static_cast<char>(b);
      if (seq_.size() == 3) {
        state_ = State::Ground;
        // Values are sent with an offset of 32, and positions also count from 1, hence 33: a
        // column byte of 33 is column 0.
        const int code = static_cast<uint8_t>(seq_[0]) - 32;
        const int col = static_cast<uint8_t>(seq_[1]) - 33;
        const int row = static_cast<uint8_t>(seq_[2]) - 33;
        // Button bits of 3 mean a release, except with the motion bit 32 set, when they mean
        // movement without a button.
        mouse(code, col, row, (code & 3) == 3 && (code & 32) == 0);
      }
      return;

    case State::Ss3:
      if (b == 0x1B || b < 0x20 || b >= 0x80) {
        ground(b, nowMs);
      } else if ((b >= '0' && b <= '9') || b == ';') {
        if (seq_.size() < kMaxKept) seq_ += static_cast<char>(b);
      } else {
        state_ = State::Ground;
        finishSs3(b);
      }
      return;

    case State::String:
      if (nowMs - stringAt_ > kStringGapMs) {
        // A string that stalled is broken; what comes now is typed.
        ground(b, nowMs);
        return;
      }
      stringAt_ = nowMs;
      if (b == 0x07) {
        state_ = State::Ground;
        finishString();
      } else if (b == 0x1B) {
        state_ = State::StringEscape;
      } else if (b == 0x18 || b == 0x1A) {
        state_ = State::Ground;  // cancelled
      } else if (string_.size() < kMaxKept) {
        string_ += static_cast<char>(b);
      }
      return;

    case State::StringEscape:
      if (nowMs - stringAt_ > kStringGapMs) {
        // The stalled string is given up without an event and the byte is read as typed.
        ground(b, nowMs);
        return;
      }
      state_ = State::Ground;
      // Runs before the byte is examined, so the string is delivered whether a backslash or
      // something else follows the Escape.
      finishString();
      if (b != '\\') {
        // The string ended without its terminator; the ESC starts something new.
        state_ = State::Escape;
        escapeAt_ = nowMs;
        // Replays the byte as the one after an Escape, so "ESC [" right behind an unfinished
        // string still opens a sequence.
        byte(b, nowMs);
      }
      return;
  }
}

void InputDecoder::finishCsi(uint8_t final) {
  const std::vector<int> params = splitParams(seq_);
  // The fallback covers both a field that was left out and one that was empty.
  const auto param = [&](std::size_t i, int fallback) {
    return i < params.size() && params[i] >= 0 ? params[i] : fallback;
  };
  if (privateMark_ == '<') {
    // Positions count from 1 in this form, so "<0;10;5M" is a press at column 9, row 4. The case
    // of the final letter separates press from release.
    if ((final == 'M' || final == 'm') && params.size() >= 3)
      mouse(param(0, 0), param(1, 1) - 1, param(2, 1) - 1, final == 'm');
    return;
  }
  if (privateMark_ == '?') {
    if (final == 'c' || final == 'S') {
      InputEvent e;
      e.kind =
          final == 'c' ? InputEvent::Kind::DeviceAttributes : InputEvent::Kind::GraphicsAttributes;
      // The numbers are passed on undigested, with -1 for an empty field.
      e.params = params;
      push(std::move(e));
    }
    return;
  }
  if (privateMark_ != 0) return;
  // Intermediate bytes mean a sequence no key sends.
  if (std::any_of(seq_.begin(), seq_.end(), [](char c) { return c < 0x30; })) return;

  switch (final) {
    case '~':
      // "5;5~" is PgUp with Ctrl and gives 132.
      pushExtended(withModifiers(tildeKey(param(0, 0)), modifiersOf(params, 1)));
      return;
    case '^':  // rxvt: Ctrl
      pushExtended(withModifiers(tildeKey(param(0, 0)), kCtrl));
      return;
    case '@':  // rxvt: Ctrl+Shift
      pushExtended(withModifiers(tildeKey(param(0, 0)), kCtrl | kShift));
      return;
    case '$':  // rxvt: Shift
      pushExtended(withModifiers(tildeKey(param(0, 0)), kShift));
      return;
    case 'a':
    case 'b':
    case 'c':
    case 'd':  // rxvt: Shift+arrow
      // Shift+arrow has no code of its own on the PC, so the plain arrow is sent.
      pushExtended(letterKey(static_cast<uint8_t>(final - 'a' + 'A')));
      return;
    case 'Z':
      if (params.empty()) pushExtended(15);  // Shift+Tab
      return;
    case 'M':
      // With parameters this is not the old mouse report, and reading three raw bytes would
      // swallow typed keys.
      if (params.empty()) {
        state_ = State::X10Mouse;  // three raw bytes follow
        seq_.clear();
      }
      return;
  }
  const int base = letterKey(final);
  // The first parameter has to be 1 or absent: "1;5C" is Ctrl+Right. A report such as "12;40R"
  // ends in the letter of F3 and is kept out by its 12.
  if (base != kNone && (params.empty() || param(0, 1) == 1))
    pushExtended(withModifiers(base, modifiersOf(params, 1)));
}

void InputDecoder::finishSs3(uint8_t final) {
  const std::vector<int> params = splitParams(seq_);
  // "ESC O 5 C" (a lone modifier parameter) comes from older terminals.
  const int mods = params.size() == 1 ? modifiersOf(params, 0) : modifiersOf(params, 1);
  const int base = letterKey(final);
  // Cursor and function keys are settled first; the letters below are not known to letterKey, so
  // the two sets do not collide.
  if (base != kNone) {
    pushExtended(withModifiers(base, mods));
    return;
  }
  switch (final) {
    case 'a':
      pushExtended(withModifiers(kUp, kCtrl));
      return;  // rxvt: Ctrl+arrow
    case 'b':
      pushExtended(withModifiers(kDown, kCtrl));
      return;
    case 'c':
      pushExtended(withModifiers(kRight, kCtrl));
      return;
    case 'd':
      pushExtended(withModifiers(kLeft, kCtrl));
      return;
    case 'M':
      pushChar(13);
      return;  // keypad Enter
    case 'j':
      pushChar('*');
      return;
    case 'k':
      pushChar('+');
      return;
    case 'l':
      pushChar(',');
      return;
    case 'm':
      pushChar('-');
      return;
    case 'n':
      pushChar('.');
      return;
    case 'o':
      pushChar('/');
      return;
    case 'X':
      pushChar('=');
      return;
  }
  // The keypad digits are sent as 'p' to 'y', so 'r' gives '2'.
  if (final >= 'p' && final <= 'y') pushChar('0' + (final - 'p'));
}

void InputDecoder::finishString() {
  // The text holds at most the first kMaxKept bytes of the string.
  if (stringKind_ == ']') {
    InputEvent e;
    e.kind = InputEvent::Kind::OperatingSystem;
    e.text = string_;
    push(std::move(e));
    return;
  }
  // Other strings were read to their end only so that their bytes would not appear as typed keys.
  if (stringKind_ == '_' && display::isKittyReply(string_)) {
    InputEvent e;
    e.kind = InputEvent::Kind::KittyGraphics;
    e.ok = display::kittyReplyAccepts(string_);
    push(std::move(e));
  }
}

// Turns a button code into a driver condition and keeps buttonsHeld_ in step with it. The low two
// bits name the button and bit 32 marks motion; col and row count from 0.
void InputDecoder::mouse(int code, int col, int row, bool release) {
  namespace mc = pc::mouse_condition;
  if (code & (64 | 128)) return;                     // wheel and extra buttons
  // The driver's button bits put right before middle, so the middle button, 1 in the terminal's
  // count, maps to bit 4 and the right one to bit 2.
  static constexpr uint16_t kHeldBit[] = {1, 4, 2};  // xterm left, middle, right
  static constexpr uint16_t kPressed[] = {mc::kLeftPressed, mc::kMiddlePressed, mc::kRightPressed};
  static constexpr uint16_t kReleased[] = {mc::kLeftReleased, mc::kMiddleReleased,
                                           mc::kRightReleased};
  const int button = code & 3;
  InputEvent e;
  e.kind = InputEvent::Kind::Mouse;
  e.col = std::max(col, 0);
  e.row = std::max(row, 0);
  // Tested first because a drag also carries button bits; it must not count as another press, and
  // the held buttons stay as they are.
  if (code & 32) {
    e.condition = mc::kMoved;
  } else if (button == 3) {
    // X10 release: it does not say which button, so every held one is released.
    for (int i = 0; i < 3; ++i)
      if (buttonsHeld_ & kHeldBit[i]) e.condition |= kReleased[i];
    buttonsHeld_ = 0;
    // A release with nothing held, as when the press went unseen, gives no event.
    if (e.condition == 0) return;
  } else if (release) {
    e.condition = kReleased[button];
    buttonsHeld_ &= static_cast<uint16_t>(~kHeldBit[button]);
  } else {
    e.condition = kPressed[button];
    buttonsHeld_ |= kHeldBit[button];
  }
  // Taken after the update, so a press event already includes its own button and a release event
  // no longer does.
  e.buttons = buttonsHeld_;
  push(std::move(e));
}

}  // namespace term
