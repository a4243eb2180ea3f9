/*
 * Builds one state object on the first call and hands each caller a reference to it.
 */
#include "shell/app_state.h"

namespace shell {

AppState& appState() {
  static AppState state;
  return state;
}

}  // namespace shell
