#pragma once
// A scripted host that keeps a copy of the screen at every keyboard poll, so that a test can
// look at what a dialog showed while it waited for a key.

#include <vector>

#include "pc/machine.h"
#include "screen_text.h"
#include "support/scripted_host.h"

namespace testing_support {

struct WatchingHost : pc::ScriptedHost {
  void poll(pc::Machine& m, int timeoutMs) override {
    seen.push_back(m.text.cells());
    ScriptedHost::poll(m, timeoutMs);
  }
  std::vector<pc::TextMemory::Cells> seen;
};

}  // namespace testing_support
