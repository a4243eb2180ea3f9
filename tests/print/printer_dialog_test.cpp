/*
 * Drives the printer and port dialog from a scripted keyboard and checks what it stores in the
 * printer state and what it draws. Each test queues keys and snapshots on the host, then calls
 * run(), which goes through the whole dialog in one call. The dialog's own polls move the script
 * forward, so screens from the middle of it are examined afterwards, in the host's shots. A script
 * has to lead out of the dialog, since run() expects no open window and the old screen back.
 */
#include "print/printer_dialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../support/screen_text.h"
#include "../support/toolkit_reset.h"
#include "pc/machine.h"
#include "print/printer_state.h"
#include "state/app_state.h"
#include "support/scripted_host.h"
#include "textui/input.h"
#include "textui/pick_list.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace {

using testing_support::rowOf;

using pc::scan::kDown;
using pc::scan::kLeft;
using pc::scan::kRight;

// A scripted keyboard that can also take a picture of the screen at a point of the script,
// when the dialog has used every key before it and waits for the next.
class SnapshotHost : public pc::ScriptedHost {
 public:
  SnapshotHost& press(int ch) { return add({Step::kKey, ch}); }
  SnapshotHost& press(const std::string& text) {
    // The cast keeps characters above 0x7F from becoming negative codes where char is signed.
    for (char c : text) press(static_cast<unsigned char>(c));
    return *this;
  }
  SnapshotHost& arrow(int scanCode) { return add({Step::kExtended, scanCode}); }
  SnapshotHost& snapshot() { return add({Step::kSnapshot, 0}); }

  void poll(pc::Machine& m, int timeoutMs) override {
    // Steps wait until the base class has no key left, so a picture shows the effect of the keys
    // before it and none of those after it.
    if (empty()) {
      while (!steps_.empty() && steps_.front().kind == Step::kSnapshot) {
        shots.push_back(m.text);
        steps_.pop_front();
      }
      // At most one key is handed over per poll; a snapshot placed after the last key needs a
      // further poll to be taken.
      if (!steps_.empty()) {
        const Step s = steps_.front();
        steps_.pop_front();
        if (s.kind == Step::kKey)
          key(s.code);
        else
          extended(s.code);
      }
    }
    ScriptedHost::poll(m, timeoutMs);
  }
  std::vector<pc::TextMemory> shots;

 private:
  struct Step {
    enum Kind { kKey, kExtended, kSnapshot } kind;
    int code;
  };
  SnapshotHost& add(Step s) {
    steps_.push_back(s);
    return *this;
  }
  std::deque<Step> steps_;
};

class PrinterDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    host.emptyPollLimit = 5;
    savedPrinter = print::printerState();
    savedApp = state::appState();
    // Months count from 0 here: month 2 and day 16 give the F0316.DAT of the port list.
    state::appState().month = 2;
    state::appState().day = 16;
    // A choice that no test picks, so the Escape tests can tell that nothing was stored.
    print::printerState() = {5, "COM2"};
    // Something under the dialog that must come back.
    for (int r = 0; r < 25; ++r)
      for (int c = 0; c < 80; ++c)
        machine.text.at(r, c) = {static_cast<uint8_t>('a' + (r + c) % 26), 0x17};
    before = machine.text;
  }
  void TearDown() override {
    reset();
    print::printerState() = savedPrinter;
    state::appState() = savedApp;
  }
  void reset() { testing_support::resetToolkit(); }
  void run() {
    print::choosePrinterAndPort();
    EXPECT_EQ(textui::openWindowCount(), 0);
    EXPECT_TRUE(machine.text.cells() == before.cells()) << "the screen comes back as it was";
  }

  SnapshotHost host;
  // Declared after host, whose address it takes, and before scope, which refers to it; destruction
  // runs in reverse.
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
  print::PrinterState savedPrinter;
  state::AppState savedApp;
  pc::TextMemory before;
};

TEST_F(PrinterDialog, ModelThenDateFile) {
  host.snapshot().press('C').snapshot().press('J');
  run();
  EXPECT_EQ(print::printerState().printerIndex, 2);
  EXPECT_EQ(print::printerState().portName, "F0316.DAT");

  ASSERT_EQ(host.shots.size(), 2u);
  const pc::TextMemory& models = host.shots[0];
  // Page 0 at column 0: 22 names of 29 columns inside the frame, title and footer centred.
  EXPECT_EQ(rowOf(models, 0, 0, 30), "\xDA\xB4 'Enter' Keeps 'ESC' Exits \xC3\xBF");
  EXPECT_EQ(rowOf(models, 1, 1, 29), " A. AMT Office Printer       ");
  EXPECT_EQ(rowOf(models, 22, 1, 29), " V. C. Itoh Prowriter II     ");
  EXPECT_EQ(rowOf(models, 23, 10, 19), " \x1B More \x1A ");
  // The footer starts at column 10, which puts its arrows at columns 11 and 18.
  EXPECT_EQ(models.at(23, 11).attr, 0x6F) << "nothing before page 0";
  EXPECT_EQ(models.at(23, 18).attr, 0xEE) << "more pages to the right";
  EXPECT_EQ(models.at(1, 2).attr, 0x4E) << "first item highlighted";

  const pc::TextMemory& ports = host.shots[1];
  // Twenty columns inside, the narrowest a list is.
  EXPECT_EQ(rowOf(ports, 4, 23, 44),
            "\xDA\xC4\xC4\xC4\xC4\xB4"
            "Connect to\xC3\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(rowOf(ports, 5, 24, 33), " A. LPT1  ");
  EXPECT_EQ(rowOf(ports, 8, 23, 44), "\xC3" + std::string(20, '\xC4') + "\xB4") << "a divider";
  EXPECT_EQ(rowOf(ports, 9, 24, 33), " E. COM1  ");
  // Row 5 is letter A, so row 14 is J. The divider on row 8 uses up D, which makes COM1 E.
  EXPECT_EQ(rowOf(ports, 14, 24, 38), " J. F0316.DAT  ");
  EXPECT_NE(rowOf(ports, 15, 23, 44)
                .find("\xB4"
                      "ESC Aborts\xC3"),
            std::string::npos);
}

TEST_F(PrinterDialog, LastPageHoldsFourteenNamesAndPagesNoFurther) {
  for (int i = 0; i < 6; ++i) host.arrow(kRight);  // the sixth does nothing
  host.snapshot().press('N').press('A');
  run();
  // Five full pages of 22 and then N, the fourteenth item: 5 * 22 + 13 = 123.
  EXPECT_EQ(print::printerState().printerIndex, 123);
  EXPECT_EQ(print::printerState().portName, "LPT1");
  ASSERT_EQ(host.shots.size(), 1u);
  const pc::TextMemory& t = host.shots[0];
  EXPECT_EQ(rowOf(t, 1, 46, 74), " A. TI 850                   ");
  EXPECT_EQ(rowOf(t, 14, 46, 74), " N. Toshiba PageLaser 12     ");
  EXPECT_EQ(t.at(15, 45).ch, 0xC0) << "bottom frame on row 15";
  EXPECT_EQ(t.at(15, 56).attr, 0xEE);
  EXPECT_EQ(t.at(15, 63).attr, 0x6F) << "no page after the last";
  // The pages below stay on the screen, each nine columns to the left.
  EXPECT_EQ(rowOf(t, 1, 37, 45), " A. Okid\xB3") << "page 4 shows at column 36";
  EXPECT_EQ(t.at(1, 38).attr, 0x70) << "its highlight was taken off when page 5 opened";
}

TEST_F(PrinterDialog, EscapeOnAnyPageLeavesEverything) {
  host.arrow(kRight).arrow(kRight).arrow(kRight).press(27);
  run();
  EXPECT_EQ(print::printerState().printerIndex, 5);
  EXPECT_EQ(print::printerState().portName, "COM2");
}

TEST_F(PrinterDialog, EscapeInThePortListKeepsTheEarlierChoice) {
  // Enter accepts the highlighted model, the first Escape leaves the port list and the second the
  // model list. The accepted model must not be stored without a port.
  host.press(13).press(27).snapshot().press(27);
  run();
  EXPECT_EQ(print::printerState().printerIndex, 5);
  EXPECT_EQ(print::printerState().portName, "COM2");
  ASSERT_EQ(host.shots.size(), 1u);
  EXPECT_EQ(rowOf(host.shots[0], 1, 1, 4), " A. ") << "back in the model list";
  // Column 40 lies inside the port list but right of page 0, so the fill shows again: 45 % 26 =
  // 19, a 't'.
  EXPECT_EQ(host.shots[0].at(5, 40).ch, 'a' + (5 + 40) % 26) << "the port list is gone";
}

// Left on page 0 does nothing; Left from a page returns to the page below with its highlight
// where it was.
TEST_F(PrinterDialog, PagingBackKeepsTheHighlight) {
  host.arrow(kLeft).arrow(kRight).arrow(kDown).arrow(kDown).arrow(kRight).arrow(kLeft).snapshot();
  host.press(13).press(13);
  run();
  // Item C of page 1: 22 + 2 = 24.
  EXPECT_EQ(print::printerState().printerIndex, 24);
  EXPECT_EQ(print::printerState().portName, "LPT1");
  ASSERT_EQ(host.shots.size(), 1u);
  const pc::TextMemory& t = host.shots[0];
  EXPECT_EQ(t.at(3, 11).attr, 0x4E) << "page 1, item C highlighted";
  EXPECT_EQ(t.at(1, 11).attr, 0x70);
  // Page 1 ends at column 39, so column 45 was covered by page 2 alone.
  EXPECT_EQ(t.at(1, 45).ch, 'a' + (1 + 45) % 26) << "page 2 is closed";
}

}  // namespace
