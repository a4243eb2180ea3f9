#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/commands.h"

namespace {

// Every built-in place keeps US Central time; a machine kept in UTC would show the chart's
// clock labels off by hours. An explicit TZ, even an empty one, is respected.
void defaultTimeZone() {
  if (std::getenv("TZ") == nullptr) setenv("TZ", "America/Chicago", 1);
  tzset();
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit (ulimit -f) fails with EFBIG and is reported like any
  // failed write, instead of the signal killing the process half way through a file.
  signal(SIGXFSZ, SIG_IGN);
  defaultTimeZone();
  if (argc < 2) return app::runInteractive();
  return app::runCommand(argv[1], app::Args(argv + 2, argv + argc));
}
