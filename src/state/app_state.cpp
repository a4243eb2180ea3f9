/*
 * Holds the program-wide state in a function-local static, built on first use.
 */
#include "state/app_state.h"

namespace state {

AppState& appState() {
  static AppState s;
  return s;
}

}  // namespace state
