#pragma once
// What `finnowcast --help` and `finnowcast --version` print.

#include <string>

namespace app {

/// The program's usage: how it is started, the headless commands with what each does (from
/// their tables), and the settings of the interactive program. Ends with a newline.
std::string programUsage();

/// "finnowcast VERSION (forecast year YEAR)\n": the project's version and the build's year.
std::string versionText();

}  // namespace app
