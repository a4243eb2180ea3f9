#pragma once
// A machine with a scripted keyboard and the toolkit, program state and special places reset,
// for the place dialogs' tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/screen_text.h"
#include "../support/watching_host.h"
#include "pc/machine.h"
#include "places/current_place.h"
#include "places/special_places.h"
#include "state/app_state.h"
#include "support/program_reset.h"
#include "textui/pick_list.h"
#include "textui/window_stack.h"

namespace places {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    textui::menuColors(0x70, 0x6E, 0x4E);
    host.emptyPollLimit = 3;
  }
  void TearDown() override { specialPlaces().clear(); }
  void reset() {
    testing_support::resetProgramState();
    specialPlaces().clear();
    redrawn.clear();
  }
  // Stands in for the shell's status-line redraw: the place name and area at each call.
  std::vector<std::string> redrawn;
  const std::function<void()> redraw = [this] {
    redrawn.push_back(state::appState().placeName + ", " + state::appState().areaName);
  };
  void select(int region, int area, int place) {
    state::AppState& s = state::appState();
    s.regionIndex = static_cast<int16_t>(region);
    s.areaIndex = static_cast<int16_t>(area);
    s.placeIndex = static_cast<int16_t>(place);
    loadCurrentPlace();
  }
  std::string cells(int r, int from, int count) {
    return testing_support::rowOf(machine.text, r, from, from + count - 1);
  }
  bool screenShows(const std::string& text) {
    for (int r = 0; r < 25; ++r)
      if (cells(r, 0, 80).find(text) != std::string::npos) return true;
    return false;
  }
  // Whether the screen showed the text at any keyboard poll so far.
  bool wasShown(const std::string& text) {
    for (const auto& screen : host.seen)
      for (int r = 0; r < 25; ++r)
        if (testing_support::rowOf(screen, r, 0, 79).find(text) != std::string::npos) return true;
    return false;
  }

  testing_support::ProgramStateReset programReset;
  testing_support::WatchingHost host;
  pc::Machine machine{&host};
  pc::MachineScope scope{machine};
};

}  // namespace places
