/*
 * Runs the terminal host over pipes, with the test playing both the user and the terminal. Typed
 * bytes go into the input pipe, and poll decodes them into the machine's keyboard and mouse;
 * changes to the text screen or framebuffer come out as bytes on the output pipe. Reading that
 * pipe empties it, so a check sees only what was sent since the previous read. Replies to start-up
 * queries are written before detection begins, because detection blocks the same thread. Timing
 * checks use a monotonic clock with loose bounds.
 */
#include "term/terminal_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define FC_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested because a preprocessor without __has_feature could not parse this call in the condition
// above.
#define FC_HEAP_FROM_SANITIZER 1
#endif
#endif
#ifdef FC_HEAP_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

#include "pc/machine.h"
#include "term/terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

long msSince(Clock::time_point t) {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
}

// A terminal made of two pipes: the test writes what the user "types" and reads what the
// program "shows".
struct PipeTerminal {
  int input[2];
  int output[2];
  PipeTerminal() {
    EXPECT_EQ(pipe(input), 0);
    EXPECT_EQ(pipe(output), 0);
    // Lets shown() return when the pipe is empty instead of waiting for more.
    fcntl(output[0], F_SETFL, O_NONBLOCK);
  }
  // Tests declare the pipes before the terminal, so these descriptors are closed after the
  // terminal and host are destroyed. An end marked -1 was closed earlier; closing its old number
  // again could hit a descriptor reused since.
  ~PipeTerminal() {
    for (int fd : {input[0], input[1], output[0], output[1]})
      if (fd >= 0) close(fd);
  }
  void type(const std::string& bytes) {
    ASSERT_EQ(write(input[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void closeInput() {
    close(input[1]);
    input[1] = -1;
  }
  std::string shown() {
    std::string out;
    char buf[8192];
    ssize_t n;
    while ((n = read(output[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    return out;
  }
};

// Empties the keyboard queue into decimal codes. An extended key yields two, 0 and then its scan
// code, so Up reads "0 72 ".
std::string keysOf(pc::Machine& m) {
  std::string out;
  while (m.keyboard.hasKey()) out += std::to_string(m.keyboard.take()) + " ";
  return out;
}

TEST(TerminalHost, EmptyPollWaitsInsteadOfSpinning) {
  PipeTerminal pipes;
  term::Terminal terminal(pipes.input[0], pipes.output[1]);
  term::TerminalHost host(terminal, {});
  pc::Machine m(&host);
  for (int i = 0; i < 3; ++i) {
    const auto start = Clock::now();
    host.poll(m, 20);
    EXPECT_GE(msSince(start), 15);
  }
  EXPECT_FALSE(m.keyboard.hasKey());
  // A key that arrives ends the wait.
  pipes.type("\x1b[Aq\x03");
  const auto start = Clock::now();
  host.poll(m, 1000);
  EXPECT_LT(msSince(start), 500);
  EXPECT_EQ(keysOf(m), "0 72 113 ");
  EXPECT_TRUE(m.keyboard.breakPending());  // Ctrl+C is the break request, not a key
}

TEST(TerminalHost, LoneEscapeArrivesAfterItsWait) {
  PipeTerminal pipes;
  term::Terminal terminal(pipes.input[0], pipes.output[1]);
  term::TerminalHost host(terminal, {});
  pc::Machine m(&host);
  pipes.type("\x1b");
  const auto start = Clock::now();
  while (!m.keyboard.hasKey() && msSince(start) < 2000) host.poll(m, 20);
  // An escape byte may be the start of a longer sequence, so it becomes a key only after the
  // decoder's wait passes with nothing following. The loop stops at two seconds even if no key
  // comes.
  EXPECT_GE(msSince(start), term::InputDecoder::kEscapeWaitMs - 5);
  EXPECT_EQ(keysOf(m), "27 ");
}

TEST(TerminalHost, EndOfInputAsksTheProgramToQuitOnce) {
  PipeTerminal pipes;
  term::Terminal terminal(pipes.input[0], pipes.output[1]);
  term::TerminalHost host(terminal, {});
  pc::Machine m(&host);
  pipes.closeInput();
  host.poll(m, 20);
  EXPECT_TRUE(m.quitRequested);
  m.quitRequested = false;
  const auto start = Clock::now();
  host.poll(m, 20);
  EXPECT_FALSE(m.quitRequested);
  // A pipe at end of input is always ready to read, so a poll that still watched it would return
  // at once and spin.
  EXPECT_GE(msSince(start), 15);
}

TEST(TerminalHost, DrawsTheTextScreenOnlyWhenItChanges) {
  PipeTerminal pipes;
  term::Terminal terminal(pipes.input[0], pipes.output[1]);
  term::TerminalHost host(terminal, {});
  pc::Machine m(&host);
  m.text.at(1, 1) = pc::Cell{'Z', 0x1E};
  host.poll(m, 0);
  EXPECT_NE(pipes.shown().find("Z"), std::string::npos);
  host.poll(m, 0);
  host.delay(m, 5);
  EXPECT_EQ(pipes.shown(), "");
  m.text.at(2, 2) = pc::Cell{'Y', 0x1E};
  host.delay(m, 5);
  EXPECT_NE(pipes.shown().find("\x1b[3;3H"), std::string::npos);
  host.beep();
  host.beep();
  // The second beep adds no second bell when it follows at once.
  EXPECT_EQ(pipes.shown(), "\a");
}

TEST(TerminalHost, MouseCellsBecomePixelMovement) {
  PipeTerminal pipes;
  term::Terminal terminal(pipes.input[0], pipes.output[1]);
  term::TerminalHost host(terminal, {});
  pc::Machine m(&host);
  m.mouse.setPresent(true);
  m.mouse.reset();
  std::vector<pc::MouseEvent> seen;
  m.mouse.installHandler(0xFF, [&](const pc::MouseEvent& e) { seen.push_back(e); });
  // SGR mouse reports give code, column and row, the last two counted from one. Code 35 is 32 for
  // motion plus 3 for no button held; 0 is the left button.
  pipes.type("\x1b[<35;10;5M\x1b[<35;12;4M\x1b[<0;12;4M");
  host.poll(m, 0);
  while (m.mouse.deliverOne()) {
  }
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].condition, 1);
  EXPECT_EQ(seen[1].x - seen[0].x, 16);  // two cells, 8 pixels each
  EXPECT_EQ(seen[1].y - seen[0].y, -8);
  EXPECT_EQ(seen[2].condition, 4);
  EXPECT_EQ(seen[2].buttons, 1);
}

struct FakeView : display::FrameView {
  // Points at the test's counter because the host owns the view and the test cannot reach it.
  int* shows;
  explicit FakeView(int* counter) : shows(counter) {}
  std::string show(const gfx::Framebuffer& fb, const display::TerminalSize&,
                   std::string_view bottomText) override {
    ++*shows;
    return "<picture " + std::to_string(fb.version) + " " + std::string(bottomText) + ">";
  }
  std::string hide() override { return "<hide>"; }
  double imagePixelsPerCell(const gfx::Framebuffer&, const display::TerminalSize&) const override {
    // A fraction shows whether scaling happens before rounding: four cells must move 18 pixels,
    // while a rounded 4 or 5 would give 16 or 20.
    return 4.5;
  }
};

TEST(TerminalHost, GraphicsPictureWhileAFramebufferIsActive) {
  PipeTerminal pipes;
  term::Terminal terminal(pipes.input[0], pipes.output[1]);
  gfx::Framebuffer fb = gfx::Framebuffer::forAdapter(gfx::Adapter::Ega);
  // Null stands for text mode. The callback captures this variable by reference, so assigning it
  // switches the host at its next poll.
  const gfx::Framebuffer* active = nullptr;
  int shows = 0;
  term::HostOptions options;
  options.framebuffer = [&] { return active; };
  options.makeView = [&](display::Protocol) { return std::make_unique<FakeView>(&shows); };
  term::TerminalHost host(terminal, options);
  pc::Machine m(&host);
  m.mouse.setPresent(true);
  m.text.at(0, 0) = pc::Cell{'T', 0x07};
  host.poll(m, 0);
  pipes.shown();

  active = &fb;
  fb.version = 7;
  m.graphicsCaption = "12:30";
  host.poll(m, 0);
  EXPECT_NE(pipes.shown().find("<picture 7 12:30>"), std::string::npos);
  host.poll(m, 0);
  EXPECT_EQ(shows, 1);  // unchanged picture: nothing sent
  fb.version = 8;
  host.poll(m, 0);  // still drawing, too soon after the last frame
  EXPECT_EQ(shows, 1);
  host.poll(m, 20);  // drawing has ended, the program waits for a key: the frame goes at once
  EXPECT_EQ(shows, 2);
  EXPECT_NE(pipes.shown().find("<picture 8 12:30>"), std::string::npos);

  // Mouse motion counts image pixels.
  m.mouse.reset();
  std::vector<pc::MouseEvent> seen;
  m.mouse.installHandler(0xFF, [&](const pc::MouseEvent& e) { seen.push_back(e); });
  pipes.type("\x1b[<35;10;5M\x1b[<35;14;5M");
  host.poll(m, 0);
  while (m.mouse.deliverOne()) {
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].x - seen[0].x, 18);

  // Leaving graphics removes the picture and draws the whole text screen again.
  active = nullptr;
  host.poll(m, 0);
  const std::string back = pipes.shown();
  // The picture must be removed before the clear and the text; searching from position 0 accepts
  // the sequence only at the very start.
  EXPECT_EQ(back.rfind("<hide>\x1b[0m\x1b[H\x1b[2J", 0), 0u) << back;
  EXPECT_NE(back.find('T'), std::string::npos);
}

TEST(TerminalHost, GraphicsDetectionByQuery) {
  struct Case {
    bool askKitty;
    std::string reply;
    display::Protocol expected;
    int maxWidth = 1000, maxHeight = 1000;  // the graphics limit, xterm's default unless told
  };
  // The kitty answer wins if it is OK. Otherwise a 4 after the first parameter of the device
  // attributes means sixel, as in 62;4;22. The S reply carries item, status, width and height, and
  // status 0 makes 1920 by 1080 the limit.
  const Case cases[] = {
      {true, "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", display::Protocol::Kitty},
      {true, "\x1b_Gi=31;ENOTSUPPORTED\x1b\\\x1b[?62;4;22c", display::Protocol::Sixel},
      {false, "\x1b[?64;1;4c", display::Protocol::Sixel},
      {false, "\x1b[?2;0;1920;1080S\x1b[?64;4c", display::Protocol::Sixel, 1920, 1080},
      {false, "\x1b[?2;3;0S\x1b[?64;4c", display::Protocol::Sixel},  // failure status: no limit
      {true, "\x1b[?62;22c", display::Protocol::Text},
      {true, "\x1b[?4c", display::Protocol::Text},  // class 4 is not the sixel feature
  };
  for (const Case& c : cases) {
    PipeTerminal pipes;
    term::Terminal terminal(pipes.input[0], pipes.output[1]);
    term::TerminalHost host(terminal, {});
    pipes.type("a" + c.reply + "b");
    const auto start = Clock::now();
    EXPECT_EQ(host.detectGraphics(c.askKitty), c.expected) << c.reply;
    EXPECT_LT(msSince(start), 500);
    const std::string sent = pipes.shown();
    EXPECT_EQ(sent.find("\x1b_G") != std::string::npos, c.askKitty);
    // The geometry query goes before the device attributes, whose reply ends the wait.
    EXPECT_NE(sent.find("\x1b[?2;4;0S\x1b[c"), std::string::npos);
    EXPECT_EQ(host.terminalSize().maxImageWidth, c.maxWidth) << c.reply;
    EXPECT_EQ(host.terminalSize().maxImageHeight, c.maxHeight) << c.reply;
    // Keys typed around the reply are kept.
    pc::Machine m(&host);
    host.poll(m, 0);
    EXPECT_EQ(keysOf(m), "97 98 ");
  }
}

// Bytes of the heap in use now.
std::size_t heapInUse() {
#ifdef FC_HEAP_FROM_SANITIZER
  // The sanitizer replaces malloc, so the C library's own figures would not count these blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// Typing (or pasting, or a runaway program on the other end) during the start-up wait and after
// it: what is held for the program stays within a few megabytes however much arrives, and the
// first keys still reach it.
TEST(TerminalHost, InputFloodKeepsMemoryBounded) {
  constexpr std::size_t kLimit = 16u << 20;
  constexpr std::size_t kFlood = 3u << 20;
  PipeTerminal pipes;
  term::Terminal terminal(pipes.input[0], pipes.output[1]);
  term::TerminalHost host(terminal, {});
  pc::Machine m(&host);
  const std::size_t before = heapInUse();
  // A separate thread is needed because 3 MiB exceeds what a pipe holds by default: write blocks
  // until the host reads. The flood is 48 blocks of 64 KiB, and closing the pipe afterwards raises
  // the quit request that ends the loop below.
  std::thread typist([&] {
    const std::string block(1 << 16, 'a');
    for (std::size_t sent = 0; sent < kFlood; sent += block.size())
      if (write(pipes.input[1], block.data(), block.size()) < 0) return;
    pipes.closeInput();
  });
  // No query is answered here, so the part of the flood that arrives during detection must be held
  // as keys.
  host.detectGraphics(false);
  std::size_t peak = heapInUse();
  // The rest of the flood through the keyboard polls.
  for (int i = 0; i < 5000 && !m.quitRequested; ++i) {
    host.poll(m, 1);
    peak = std::max(peak, heapInUse());
  }
  typist.join();
  EXPECT_TRUE(m.quitRequested) << "the flood did not end";
  // The sizes are unsigned; subtracting the smaller one keeps the difference at 0 rather than
  // wrapping when the peak is below the start.
  EXPECT_LT(peak - std::min(peak, before), kLimit) << "held for the input at its peak";
  ASSERT_TRUE(m.keyboard.hasKey());
  EXPECT_EQ(m.keyboard.take(), 'a');
}

TEST(TerminalHost, DetectionTakesThePaletteTheTerminalReports) {
  struct Case {
    std::string reply;
    display::ColorDepth depth;
    display::Rgb yellow;  // ANSI 3, the PC's brown
  };
  const display::Rgb xterm = display::kXtermAnsiPalette[3];
  // Channels scale to eight bits by their number of digits: a single a is 10 of 15, or 0xAA, the
  // same as aaaa. The zz reply is malformed and leaves the earlier value in place.
  const Case cases[] = {
      {"\x1b[?62c", display::ColorDepth::Ansi16, xterm},
      // One to four hex digits a channel, ended by BEL or ST; entry 255 shows 256 colours.
      {"\x1b]4;3;rgb:aaaa/5555/0000\x07\x1b]4;255;rgb:ee/ee/ee\x1b\\\x1b[?62c",
       display::ColorDepth::Palette256,
       {0xAA, 0x55, 0x00}},
      {"\x1b]4;3;rgb:a/5/0\x1b\\\x1b]4;3;rgb:zz/00/00\x07\x1b[?62c",
       display::ColorDepth::Ansi16,
       {0xAA, 0x55, 0x00}},
  };
  for (const Case& c : cases) {
    PipeTerminal pipes;
    term::Terminal terminal(pipes.input[0], pipes.output[1]);
    term::TerminalHost host(terminal, {});
    pipes.type(c.reply);
    host.detectGraphics(false);
    EXPECT_NE(pipes.shown().find("\x1b]4;0;?;1;?"), std::string::npos);
    EXPECT_EQ(host.colors().depth, c.depth) << c.reply;
    const display::Rgb got = host.colors().ansi[3];
    EXPECT_TRUE(got.r == c.yellow.r && got.g == c.yellow.g && got.b == c.yellow.b) << c.reply;
    EXPECT_EQ(host.terminalSize().colors.depth, c.depth);
  }
}

TEST(TerminalHost, DetectionGivesUpWhenNothingAnswers) {
  PipeTerminal pipes;
  term::Terminal terminal(pipes.input[0], pipes.output[1]);
  term::TerminalHost host(terminal, {});
  const auto start = Clock::now();
  EXPECT_EQ(host.detectGraphics(true), display::Protocol::Text);
  // The input stays open but silent, so only the timeout, about a second, can end detection.
  EXPECT_GE(msSince(start), 900);
  EXPECT_LT(msSince(start), 3000);
}

}  // namespace
