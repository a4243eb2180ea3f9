#include "shell/profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace shell {

namespace {

constexpr std::string_view kTempPrefix = ".userpro.fil.";
constexpr std::string_view kTempSuffix = ".tmp";

// The pid in a temporary file's name, or 0 when the name is not one of ours.
long pidOfTemporary(std::string_view name) {
  if (name.substr(0, kTempPrefix.size()) != kTempPrefix) return 0;
  if (name.size() <= kTempPrefix.size() + kTempSuffix.size()) return 0;
  if (name.substr(name.size() - kTempSuffix.size()) != kTempSuffix) return 0;
  const std::string digits(
      name.substr(kTempPrefix.size(), name.size() - kTempPrefix.size() - kTempSuffix.size()));
  if (digits.empty() || digits.size() > 9) return 0;
  for (char c : digits)
    if (c < '0' || c > '9') return 0;
  return std::strtol(digits.c_str(), nullptr, 10);
}

bool processGone(long pid) {
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A profile the user cannot write, or one nobody may write (a file made read-only on
// purpose, which root could otherwise overwrite), is not to be replaced.
bool replaceable(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (S_ISDIR(st.st_mode)) return false;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  return (st.st_mode & 0222) != 0 && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

ProfileFile::ProfileFile(std::string directory) : directory_(std::move(directory)) {}

std::string ProfileFile::profilePath() const {
  return directory_ + "/" + kProfileName;
}

bool ProfileFile::create() {
  const long ownPid = getpid();
  if (DIR* dir = opendir(directory_.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      // A file with this run's own pid is a leftover too: the run that made it was killed and
      // its pid has come round again (always so for pid 1 in a container).
      const long pid = pidOfTemporary(entry->d_name);
      if (pid > 0 && (pid == ownPid || processGone(pid)))
        unlink((directory_ + "/" + entry->d_name).c_str());
    }
    closedir(dir);
  }
  if (!replaceable(profilePath())) return false;
  file_.emplace(profilePath(),
                std::string(kTempPrefix) + std::to_string(ownPid) + std::string(kTempSuffix),
                pc::OutputFile::Special::Replace);
  return file_->ok();
}

bool ProfileFile::commit(const std::string& text) {
  if (!created()) return false;
  if (text.empty()) {
    file_->discard();
    return true;
  }
  return file_->write(text) && file_->commit();
}

}  // namespace shell
