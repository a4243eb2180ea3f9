#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/command_error.h"
#include "app/commands.h"
#include "pc/time_zone.h"

namespace {

// Every built-in place keeps US Central time; a machine kept in UTC would show the chart's
// clock labels off by hours. An explicit TZ, even an empty one, is respected, but it must name
// a zone the C library knows: an unknown one would silently be UTC.
bool setUpTimeZone() {
  if (std::getenv("TZ") == nullptr) setenv("TZ", pc::kDefaultTimeZone, 1);
  const std::string tz = std::getenv("TZ");
  if (!pc::knownTimeZone(tz)) {
    app::writeError("", "TZ names an unknown time zone: \"" + tz + "\"");
    return false;
  }
  tzset();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit (ulimit -f) fails with EFBIG and is reported like any
  // failed write, instead of the signal killing the process half way through a file.
  signal(SIGXFSZ, SIG_IGN);
  if (!setUpTimeZone()) return app::kUsageErrorStatus;
  if (argc < 2) return app::runInteractive();
  return app::runCommand(argv[1], app::Args(argv + 2, argv + argc));
}
