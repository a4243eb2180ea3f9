#pragma once
// The profile file's life on disk: a temporary file is created (and kept open, locked) at
// start-up and renamed over the profile at shutdown, so a run that is killed leaves the old
// profile intact. Copies running at once each write their own temporary file; the last one to
// end replaces the profile, and can tell that another copy changed it meanwhile.

#include <optional>
#include <string>

#include "pc/output_file.h"

namespace shell {

inline constexpr const char* kProfileName = "userpro.fil";

/// The profile's path: FINNOWCAST_PROFILE when set and not empty, else userpro.fil in the
/// current directory.
std::string profilePathFromEnvironment();

class ProfileFile {
 public:
  /// Notes what is on disk at path now, so that commit time can tell whether it changed.
  explicit ProfileFile(std::string path = kProfileName);

  /// Removes the temporary files of runs that were killed (those whose lock nobody holds), then
  /// creates this run's temporary file. False when it cannot be created, or when the profile is
  /// there but cannot be replaced at shutdown (a directory, or a file that is not writable):
  /// such a run could not keep what the user does, so it must not start.
  bool create();
  bool created() const { return file_ && file_->ok(); }
  /// True when the profile on disk is no longer the one that was there at construction (another
  /// copy of the program saved its own meanwhile).
  bool changedOnDisk() const;
  /// Writes the text into the temporary file, syncs it and renames it over the profile, which
  /// keeps its mode. An empty text leaves the old profile alone. False when any step fails.
  bool commit(const std::string& text);

  const std::string& profilePath() const { return path_; }
  std::string temporaryPath() const { return file_ ? file_->temporaryPath() : std::string(); }
  /// The profile's path made absolute (for messages); as given when that fails.
  std::string fullPath() const;

 private:
  struct DiskState {
    bool exists = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, modifiedNs = 0, changedNs = 0;
    bool operator==(const DiskState&) const = default;
  };
  static DiskState diskState(const std::string& path);
  std::string path_;
  DiskState seen_;
  std::optional<pc::OutputFile> file_;
};

}  // namespace shell
