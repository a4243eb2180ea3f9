#pragma once
// The profile file's life on disk: a temporary file is created (and kept open) at start-up and
// renamed over the profile at shutdown, so a run that is killed leaves the old profile intact.

#include <optional>
#include <string>

#include "pc/output_file.h"

namespace shell {

inline constexpr const char* kProfileName = "userpro.fil";

class ProfileFile {
 public:
  explicit ProfileFile(std::string directory = ".");

  // Removes temporary files of runs whose process no longer runs, then creates this run's
  // temporary file. False when it cannot be created, or when the profile is there but cannot
  // be replaced at shutdown (a directory, or a file that is not writable): such a run could
  // not keep what the user does, so it must not start.
  bool create();
  bool created() const { return file_ && file_->ok(); }
  // Writes the text into the temporary file, syncs it and renames it over the profile, which
  // keeps its mode. An empty text leaves the old profile alone. False when any step fails.
  bool commit(const std::string& text);

  std::string profilePath() const;
  std::string temporaryPath() const { return file_ ? file_->temporaryPath() : std::string(); }

 private:
  std::string directory_;
  std::optional<pc::OutputFile> file_;
};

}  // namespace shell
