#pragma once
// The interactive program from start-up to shutdown, on the installed machine.

#include <string>

namespace shell {

struct ProgramOutcome {
  int exitStatus = 0;
  // Printed on the standard output once the user's screen is back (empty: nothing).
  std::string message;
};

// Saves the user's screen, draws the main screen, reads the profile at profilePath, runs the
// main menu until Quit, Escape or a quit request, then restores the screen and saves the
// profile (saying so when another copy saved it meanwhile).
ProgramOutcome runProgram(const std::string& profilePath = "userpro.fil");

}  // namespace shell
