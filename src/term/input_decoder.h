#pragma once
// Turning the bytes a terminal sends into PC key codes, mouse reports and the replies to our
// own queries.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace term {

struct InputEvent {
  enum class Kind {
    Char,                // code: a code page 437 character (13 Enter, 27 Escape, 8 Backspace)
    Extended,            // code: the scan code of an extended key
    Mouse,               // an SGR (or X10) mouse report
    DeviceAttributes,    // the reply to a device-attributes request; params as sent
    KittyGraphics,       // a reply of the kitty graphics protocol; ok when it said "OK"
    GraphicsAttributes,  // an XTSMGRAPHICS reply (CSI ? item ; status ; values S); params
    OperatingSystem,     // an OSC string from the terminal (such as a palette reply); text
  };
  Kind kind = Kind::Char;
  int code = 0;
  // Mouse: the driver's condition bits and buttons held, and the cell (0-based).
  uint16_t condition = 0;
  uint16_t buttons = 0;
  int col = 0;
  int row = 0;
  std::vector<int> params;
  bool ok = false;
  std::string text;
};

class InputDecoder {
 public:
  // A lone ESC becomes Escape when nothing follows it within this time.
  static constexpr long kEscapeWaitMs = 50;
  // A string sequence (OSC, DCS, APC) that pauses this long is given up, so a stray string
  // introducer can never swallow the keyboard. CSI and SS3 wait for their final byte always.
  static constexpr long kStringGapMs = 1000;
  // A control sequence (CSI, SS3) waits for its final byte across reads, but a byte that comes
  // this long after the sequence's last one was typed: the sequence is dropped, the byte kept.
  static constexpr long kSequenceGapMs = 1000;
  // The most events held until taken (more than one read of the terminal gives); events
  // beyond are dropped, so that memory stays bounded whatever arrives.
  static constexpr std::size_t kMaxEvents = 4096;

  // Decodes bytes that arrived at nowMs (a monotonic clock in milliseconds).
  void feed(std::string_view bytes, long nowMs);
  // Settles what waited too long: a lone ESC becomes Escape, a lone ESC P becomes Alt+P.
  void expire(long nowMs);
  // Milliseconds until expire() would settle something; -1 when nothing waits on time.
  long msUntilExpiry(long nowMs) const;

  bool hasEvents() const { return !events_.empty(); }
  InputEvent takeEvent();

 private:
  enum class State {
    Ground,
    Escape,
    Csi,
    Ss3,
    LinuxFunction,
    X10Mouse,
    MaybeString,
    String,
    StringEscape,
    Utf8
  };
  void byte(uint8_t b, long nowMs);
  void ground(uint8_t b, long nowMs);
  void finishCsi(uint8_t final);
  void finishSs3(uint8_t final);
  void finishString();
  void mouse(int code, int col, int row, bool release);
  void pushChar(int code);
  void pushExtended(int scanCode);
  void push(InputEvent e);

  State state_ = State::Ground;
  long escapeAt_ = 0;
  std::string seq_;  // parameters and intermediates of the sequence being read
  char privateMark_ = 0;
  std::string string_;  // start of an OSC/DCS/APC body (only a short prefix is kept)
  uint8_t stringKind_ = 0;
  long stringAt_ = 0;    // arrival of the string's latest byte
  long sequenceAt_ = 0;  // arrival of the control sequence's latest byte
  uint32_t utf8Point_ = 0;
  int utf8Left_ = 0;
  uint16_t buttonsHeld_ = 0;
  std::deque<InputEvent> events_;
};

// The scan code of Alt+ch for a letter or digit; 0 for other characters.
int altScanCode(uint8_t ch);

}  // namespace term
