#pragma once
// One RAII object that puts every piece of program-wide module state back to start-up: the
// text toolkit (colours, input, windows, menus), the graphics library, and the three program
// states (AppState, ChartState, PrinterState). A test that holds one, as a fixture member
// declared before its machine, starts clean and leaves nothing behind for the next test.

namespace testing_support {

/// Resets all program-wide module state now.
void resetProgramState();

/// Resets all program-wide module state when made and again when it goes.
class ProgramStateReset {
 public:
  ProgramStateReset() { resetProgramState(); }
  ~ProgramStateReset() { resetProgramState(); }
  ProgramStateReset(const ProgramStateReset&) = delete;
  ProgramStateReset& operator=(const ProgramStateReset&) = delete;
};

}  // namespace testing_support
