#pragma once
// The information screen of the main menu: what the program computes and how it is used.

namespace shell {

// A full-screen window with the text; any key or mouse button closes it.
void showInformation();

}  // namespace shell
