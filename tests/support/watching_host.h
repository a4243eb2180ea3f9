#pragma once
// A scripted host that keeps a copy of the screen at every keyboard poll, so that a test can
// look at what a dialog showed while it waited for a key.

#include <cstddef>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "pc/scripted_host.h"

namespace testing_support {

struct WatchingHost : pc::ScriptedHost {
  void poll(pc::Machine& m, int timeoutMs) override {
    seen.push_back(m.text.cells());
    ScriptedHost::poll(m, timeoutMs);
  }
  std::vector<pc::TextMemory::Cells> seen;
};

inline std::string rowOf(const pc::TextMemory::Cells& cells, int r, int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c)
    s += static_cast<char>(cells[static_cast<std::size_t>(r * pc::kScreenCols + c)].ch);
  return s;
}

inline uint8_t attrOf(const pc::TextMemory::Cells& cells, int r, int c) {
  return cells[static_cast<std::size_t>(r * pc::kScreenCols + c)].attr;
}

}  // namespace testing_support
