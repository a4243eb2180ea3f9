/*
 * Finds output options that would write over each other. Each path is reduced to a Destination, by
 * device and inode if it exists and by resolved directory and name if not, and given options are
 * compared in pairs.
 */
#include "app/output_targets.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "pc/output_file.h"

namespace app {

namespace {

// Only one half is filled: device and inode when known is true, name otherwise.
struct Destination {
  bool known = false;  // an existing file or an open descriptor
  dev_t device = 0;
  ino_t inode = 0;
  std::string name;  // for a file still to be made: its directory resolved, then its name
};

Destination destinationOf(const std::string& path) {
  Destination d;
  struct stat st {};
  const int stream = pc::streamDescriptor(path);
  // A stream is examined through its descriptor, so "-" matches the file that standard output is
  // redirected to.
  if (stream >= 0 ? fstat(stream, &st) == 0 : stat(path.c_str(), &st) == 0) {
    d.known = true;
    d.device = st.st_dev;
    d.inode = st.st_ino;
    return d;
  }
  const std::string directory = pc::directoryOf(path);
  char resolved[PATH_MAX];
  // The file does not exist yet, so only its directory can be resolved; failing that, the
  // directory stays as spelled.
  d.name = (realpath(directory.c_str(), resolved) != nullptr ? std::string(resolved) : directory) +
           "/" + pc::baseOf(path);
  return d;
}

}  // namespace

bool sameDestination(const std::string& a, const std::string& b) {
  if (a == b) return true;
  const Destination x = destinationOf(a), y = destinationOf(b);
  // An existing file and a new name cannot be one destination.
  if (x.known != y.known) return false;
  if (x.known) return x.device == y.device && x.inode == y.inode;
  return x.name == y.name;
}

std::string sharedOutputError(const OptionValues& values,
                              std::initializer_list<std::string_view> options) {
  std::vector<std::string_view> given;
  // Filtering by has() also keeps at() below from throwing.
  for (std::string_view option : options)
    if (values.has(option)) given.push_back(option);
  for (std::size_t i = 0; i < given.size(); ++i)
    for (std::size_t j = i + 1; j < given.size(); ++j)
      if (sameDestination(values.at(given[i]).text, values.at(given[j]).text))
        return std::string(given[j]) + ": \"" + values.at(given[j]).text +
               "\" is also the output of " + std::string(given[i]) + "; give each its own";
  return {};
}

}  // namespace app
