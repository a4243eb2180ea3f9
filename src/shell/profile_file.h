#pragma once
// The profile file's life on disk: a temporary file is created (and kept open) at start-up and
// renamed over the profile at shutdown, so a run that is killed leaves the old profile intact.

#include <string>

namespace shell {

inline constexpr const char* kProfileName = "userpro.fil";

class ProfileFile {
 public:
  explicit ProfileFile(std::string directory = ".");
  ~ProfileFile();
  ProfileFile(const ProfileFile&) = delete;
  ProfileFile& operator=(const ProfileFile&) = delete;

  // Removes temporary files of runs whose process no longer runs, then creates this run's
  // temporary file. False when it cannot be created.
  bool create();
  bool created() const { return fd_ >= 0; }
  // Writes the text into the temporary file, syncs it and renames it over the profile.
  // An empty text leaves the old profile alone. False when any step fails.
  bool commit(const std::string& text);

  std::string profilePath() const;
  const std::string& temporaryPath() const { return tempPath_; }

 private:
  void discard();
  std::string directory_;
  std::string tempPath_;
  int fd_ = -1;
};

}  // namespace shell
