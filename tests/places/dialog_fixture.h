#pragma once
// A machine with a scripted keyboard and the toolkit, program state and special places reset,
// for the place dialogs' tests.

#include <gtest/gtest.h>

#include <string>

#include "pc/machine.h"
#include "pc/scripted_host.h"
#include "places/current_place.h"
#include "places/special_places.h"
#include "shell/app_state.h"
#include "textui/input.h"
#include "textui/pick_list.h"
#include "textui/screen.h"
#include "textui/window_stack.h"

namespace places {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    textui::menuColors(0x70, 0x6E, 0x4E);
    host.emptyPollLimit = 3;
  }
  void TearDown() override { reset(); }
  void reset() {
    textui::resetScreenState();
    textui::resetInputState();
    textui::resetWindowStack();
    textui::resetMenus();
    shell::appState() = shell::AppState{};
    specialPlaces().clear();
  }
  void select(int region, int area, int place) {
    shell::AppState& s = shell::appState();
    s.regionIndex = static_cast<int16_t>(region);
    s.areaIndex = static_cast<int16_t>(area);
    s.placeIndex = static_cast<int16_t>(place);
    loadCurrentPlace();
  }
  std::string cells(int r, int from, int count) {
    std::string s;
    for (int c = from; c < from + count; ++c) s += static_cast<char>(machine.text.at(r, c).ch);
    return s;
  }
  bool screenShows(const std::string& text) {
    for (int r = 0; r < 25; ++r)
      if (cells(r, 0, 80).find(text) != std::string::npos) return true;
    return false;
  }

  pc::ScriptedHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
};

}  // namespace places
