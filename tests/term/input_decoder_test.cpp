#include "term/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using term::InputDecoder;
using term::InputEvent;

// Keys as text: "c65" a character, "x72" an extended key, "m4@2,3" a mouse report
// (condition, cell), "da62,4" a device-attributes reply, "gfx2,0,9,9" a graphics-attributes
// reply, "kitty:ok", "osc:4;1;rgb:cdcd/0000/0000" an OSC string.
std::string describe(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Char:
      return "c" + std::to_string(e.code);
    case InputEvent::Kind::Extended:
      return "x" + std::to_string(e.code);
    case InputEvent::Kind::Mouse:
      return "m" + std::to_string(e.condition) + "b" + std::to_string(e.buttons) + "@" +
             std::to_string(e.col) + "," + std::to_string(e.row);
    case InputEvent::Kind::DeviceAttributes:
    case InputEvent::Kind::GraphicsAttributes: {
      std::string s = e.kind == InputEvent::Kind::DeviceAttributes ? "da" : "gfx";
      for (std::size_t i = 0; i < e.params.size(); ++i)
        s += (i ? "," : "") + std::to_string(e.params[i]);
      return s;
    }
    case InputEvent::Kind::KittyGraphics:
      return e.ok ? "kitty:ok" : "kitty:no";
    case InputEvent::Kind::OperatingSystem:
      return "osc:" + e.text;
  }
  return "?";
}

std::string drain(InputDecoder& d) {
  std::string out;
  while (d.hasEvents()) out += (out.empty() ? "" : " ") + describe(d.takeEvent());
  return out;
}

// All bytes at once, then long enough for a lone ESC to settle.
std::string decode(const std::string& bytes) {
  InputDecoder d;
  d.feed(bytes, 0);
  d.expire(1000);
  return drain(d);
}

struct Case {
  const char* name;
  std::string bytes;
  std::string expected;
};

TEST(InputDecoder, TerminalSequencesGivePcKeyCodes) {
  const std::vector<Case> cases = {
      // Plain characters and the control keys.
      {"letters", "aZ1", "c97 c90 c49"},
      {"enter", "\r", "c13"},
      {"backspace DEL", "\x7f", "c8"},
      {"backspace BS", "\x08", "c8"},
      {"tab", "\t", "c9"},
      {"ctrl+c", "\x03", "c3"},
      {"utf-8 letter", "\xc3\xa4", "c132"},              // ä
      {"utf-8 box", "\xe2\x95\x90", "c205"},             // ═
      {"utf-8 with no cp437 form", "\xe2\x82\xac", ""},  // €
      // xterm, normal and application cursor keys.
      {"arrows", "\x1b[A\x1b[B\x1b[D\x1b[C", "x72 x80 x75 x77"},
      {"ss3 arrows", "\x1bOA\x1bOB\x1bOD\x1bOC", "x72 x80 x75 x77"},
      {"xterm home end", "\x1b[H\x1b[F\x1bOH\x1bOF", "x71 x79 x71 x79"},
      {"ctrl arrows", "\x1b[1;5D\x1b[1;5C", "x115 x116"},
      {"shift arrow is the arrow", "\x1b[1;2C", "x77"},
      {"f1-f4 ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", "x59 x60 x61 x62"},
      {"f5-f10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "x63 x64 x65 x66 x67 x68"},
      {"ctrl+pgdn", "\x1b[6;5~", "x118"},
      // VT220 and rxvt editing keys.
      {"vt220 keys", "\x1b[1~\x1b[2~\x1b[3~\x1b[4~\x1b[5~\x1b[6~", "x71 x82 x83 x79 x73 x81"},
      {"rxvt home end", "\x1b[7~\x1b[8~", "x71 x79"},
      {"vt220 f1-f5", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", "x59 x60 x61 x62"},
      {"rxvt ctrl arrows", "\x1bOd\x1bOc", "x115 x116"},
      {"rxvt shift arrows", "\x1b[a\x1b[d", "x72 x75"},
      {"rxvt shift and ctrl keys", "\x1b[2$\x1b[5^\x1b[7^", "x82 x132 x119"},
      {"linux console f1", "\x1b[[A\x1b[[E", "x59 x63"},
      // Alt+letter from ESC + letter.
      {"alt letters",
       "\x1bq\x1b"
       "e\x1bh\x1bx\x1b"
       "d",
       "x16 x18 x35 x45 x32"},
      {"alt capital", "\x1bQ", "x16"},
      {"alt+p after a pause", "\x1bP", "x25"},
      // Escape.
      {"lone escape", "\x1b", "c27"},
      {"double escape", "\x1b\x1b", "c27 c27"},
      {"escape then a non-letter", "\x1b ", "c27 c32"},
      // Unknown or foreign sequences give nothing, however they end.
      {"unknown csi", "\x1b[99~x", "c120"},
      {"csi with intermediates", "\x1b[1 qx", "c120"},
      {"private csi", "\x1b[?1;2$yx", "c120"},
      {"focus events", "\x1b[I\x1b[O", ""},
      {"bracketed paste markers", "\x1b[200~hi\x1b[201~", "c104 c105"},
      {"osc with bel", "\x1b]11;rgb:0000/0000/0000\x07x", "osc:11;rgb:0000/0000/0000 c120"},
      {"osc with st", "\x1b]10;?\x1b\\x", "osc:10;? c120"},
      {"dcs", "\x1bP1$r0m\x1b\\x", "c120"},
      {"interrupted csi", "\x1b[1;\x1b[A", "x72"},
      // Replies to the start-up queries.
      {"device attributes", "\x1b[?62;4;22c", "da62,4,22"},
      {"sixel geometry (XTSMGRAPHICS)", "\x1b[?2;0;1000;800S", "gfx2,0,1000,800"},
      {"kitty ok", "\x1b_Gi=31;OK\x1b\\", "kitty:ok"},
      {"kitty error", "\x1b_Gi=31;EINVAL:bad\x1b\\", "kitty:no"},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.expected) << c.name;
}

TEST(InputDecoder, SgrMouseReports) {
  const std::vector<Case> cases = {
      {"left press and release", "\x1b[<0;10;5M\x1b[<0;10;5m", "m4b1@9,4 m2b0@9,4"},
      {"right", "\x1b[<2;1;1M\x1b[<2;1;1m", "m16b2@0,0 m8b0@0,0"},
      {"middle", "\x1b[<1;3;3M\x1b[<1;3;3m", "m64b4@2,2 m32b0@2,2"},
      {"motion without buttons", "\x1b[<35;20;7M", "m1b0@19,6"},
      {"drag keeps the held button", "\x1b[<0;1;1M\x1b[<32;2;1M", "m4b1@0,0 m1b1@1,0"},
      {"wheel is ignored", "\x1b[<64;5;5M\x1b[<65;5;5M", ""},
      {"x10 report", std::string("\x1b[M") + char(32) + char(33 + 4) + char(33 + 2), "m4b1@4,2"},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.expected) << c.name;
}

TEST(InputDecoder, SplitSequencesWaitForTheirFinalByte) {
  // An SSH connection may cut a sequence anywhere; after ESC [ or ESC O nothing is guessed
  // while the rest comes within a second.
  const std::string seq = "\x1b[1;5C\x1bOA\x1b[<0;10;5M";
  for (std::size_t cut = 1; cut < seq.size(); ++cut) {
    InputDecoder d;
    d.feed(seq.substr(0, cut), 0);
    d.expire(900);  // a long pause between the parts, yet under a second
    d.feed(seq.substr(cut), 900);
    d.expire(10000);
    // A cut right after a lone ESC (before its '[' or 'O') turns into Escape: that is the
    // timing rule for a lone ESC, not a mistake of the decoder.
    if (seq[cut - 1] != '\x1b') {
      EXPECT_EQ(drain(d), "x116 x72 m4b1@9,4") << "cut at " << cut;
    }
  }
  // Byte by byte, a few milliseconds apart, a string reply among them.
  const std::string mixed = seq + "\x1b_Gi=31;OK\x1b\\";
  InputDecoder d;
  long t = 0;
  for (char c : mixed) {
    d.feed(std::string(1, c), t += 3);
    d.expire(t);
  }
  EXPECT_EQ(drain(d), "x116 x72 m4b1@9,4 kitty:ok");
}

TEST(InputDecoder, LateOrStalledIntroducersNeverSwallowKeys) {
  struct Timed {
    std::string bytes;
    long at;
  };
  struct StringCase {
    const char* name;
    std::vector<Timed> parts;
    std::string expected;
  };
  const std::vector<StringCase> cases = {
      {"alt+] then typing", {{"\x1b]", 0}, {"ab", 200}}, "c97 c98"},
      {"alt+p read late with the next key", {{"\x1bP", 0}, {"x", 100}}, "x25 c120"},
      {"escape read late with the next key", {{"\x1b", 0}, {"q", 100}}, "c27 c113"},
      {"a late [ still starts a sequence", {{"\x1b", 0}, {"[D", 100}}, "x75"},
      {"stalled osc", {{"\x1b]11;rgb:", 0}, {"x", 2000}}, "c120"},
      {"stalled dcs terminator", {{"\x1bP1$r\x1b", 0}, {"y", 2000}}, "c121"},
      // A control sequence cut short (a broken connection, a stray ESC [) does not take the
      // key typed a second later as its final byte.
      {"stalled csi", {{"\x1b[1;", 0}, {"q", 1500}}, "c113"},
      {"stalled ss3", {{"\x1bO", 0}, {"q", 1500}}, "c113"},
      {"stalled x10 mouse", {{"\x1b[M ", 0}, {"ab", 1500}}, "c97 c98"},
      {"csi resumed within the second", {{"\x1b[1;5", 0}, {"C", 900}}, "x116"},
  };
  for (const StringCase& c : cases) {
    InputDecoder d;
    // Fed without expire() in between: the bytes alone tell how late they came.
    for (const Timed& part : c.parts) d.feed(part.bytes, part.at);
    d.expire(100000);
    EXPECT_EQ(drain(d), c.expected) << c.name;
  }
}

TEST(InputDecoder, LoneEscapeSettlesAfterItsWait) {
  InputDecoder d;
  d.feed("\x1b", 100);
  EXPECT_EQ(d.msUntilExpiry(100), InputDecoder::kEscapeWaitMs);
  d.expire(100 + InputDecoder::kEscapeWaitMs - 1);
  EXPECT_FALSE(d.hasEvents());
  EXPECT_EQ(d.msUntilExpiry(120), InputDecoder::kEscapeWaitMs - 20);
  d.expire(100 + InputDecoder::kEscapeWaitMs);
  EXPECT_EQ(drain(d), "c27");
  EXPECT_EQ(d.msUntilExpiry(200), -1);

  // A letter within the wait is Alt+letter; '[' within it starts a sequence that then waits.
  d.feed("\x1b", 300);
  d.feed("x", 310);
  EXPECT_EQ(drain(d), "x45");
  d.feed("\x1b", 400);
  d.feed("[", 420);
  EXPECT_EQ(d.msUntilExpiry(420), -1);
  d.expire(1400);
  d.feed("D", 1400);
  EXPECT_EQ(drain(d), "x75");
}

}  // namespace
