/*
 * Finds the profile's path, clears leftovers of killed runs and replaces the profile through a
 * temporary file. The constructor records the file's identity, create opens the temporary file,
 * and commit writes and renames it. changedOnDisk compares against the recorded identity, so it
 * has to be asked before commit, whose rename changes the file too.
 */
#include "shell/profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "pc/stray_temporaries.h"

namespace shell {

namespace {

constexpr std::string_view kTempSuffix = ".tmp";

// Earlier versions named the temporary file by the process id alone ('.' base '.' pid ".tmp");
// such a file is removed like any other leftover once nobody holds its lock.
bool isPidTemporary(std::string_view name, std::string_view prefix) {
  // The size test demands at least one character between prefix and suffix, so the digits below
  // are never empty. With the prefix ".userpro.fil.", the name ".userpro.fil.123.tmp" matches and
  // leaves "123".
  if (name.size() <= prefix.size() + kTempSuffix.size() ||
      name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - kTempSuffix.size()) != kTempSuffix)
    return false;
  const std::string_view digits =
      name.substr(prefix.size(), name.size() - prefix.size() - kTempSuffix.size());
  if (digits.size() > 9) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  return true;
}

void removeStalePidTemporaries(const std::string& path) {
  const std::string directory = pc::directoryOf(path);
  const std::string prefix = "." + pc::baseOf(path) + ".";
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return;
  // A matching name only makes a file a candidate; removeIfStale decides whether it goes.
  while (const dirent* entry = readdir(dir))
    if (isPidTemporary(entry->d_name, prefix)) pc::removeIfStale(directory + "/" + entry->d_name);
  closedir(dir);
}

// A profile the user cannot write, or one nobody may write (a file made read-only on
// purpose, which root could otherwise overwrite), is not to be replaced.
bool replaceable(const std::string& path) {
  struct stat st {};
  // lstat sees a dangling link as present. Failures other than a missing file, such as a directory
  // that may not be searched, count as not replaceable.
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (S_ISDIR(st.st_mode)) return false;
  // A dangling link or a target that is not a regular file skips the permission test, which
  // applies to regular files only.
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  return (st.st_mode & 0222) != 0 && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

std::string profilePathFromEnvironment() {
  const char* chosen = std::getenv("FINNOWCAST_PROFILE");
  return chosen != nullptr && *chosen != '\0' ? std::string(chosen) : std::string(kProfileName);
}

// path_ is declared before seen_ and so is initialised first; swapping the members would make
// diskState read an unbuilt string.
ProfileFile::ProfileFile(std::string path) : path_(std::move(path)), seen_(diskState(path_)) {}

ProfileFile::DiskState ProfileFile::diskState(const std::string& path) {
  DiskState state;
  struct stat st {};
  // Any stat failure gives the default state, so a profile absent both times compares as
  // unchanged.
  if (stat(path.c_str(), &st) != 0) return state;
  state.exists = true;
  state.device = st.st_dev;
  state.inode = st.st_ino;
  state.size = st.st_size;
  state.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  // The change time also catches a rewrite that kept the size and set the modification time back.
  state.changedNs = static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
  return state;
}

std::string ProfileFile::fullPath() const {
  if (!path_.empty() && path_[0] == '/') return path_;
  char cwd[PATH_MAX];
  std::string directory;
  if (getcwd(cwd, sizeof cwd) != nullptr) {
    directory = cwd;
  } else {
    // A current directory that was removed still has the name it had.
    const ssize_t n = readlink("/proc/self/cwd", cwd, sizeof cwd - 1);
    if (n <= 0) return path_;
    // readlink adds no terminator, so the length has to come from n.
    directory.assign(cwd, static_cast<std::size_t>(n));
    constexpr std::string_view kDeleted = " (deleted)";
    if (directory.size() > kDeleted.size() &&
        directory.compare(directory.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0)
      directory.resize(directory.size() - kDeleted.size());
  }
  // Leading "./" pairs are dropped for display: "./userpro.fil" in /tmp becomes
  // "/tmp/userpro.fil".
  std::string relative = path_;
  while (relative.compare(0, 2, "./") == 0) relative.erase(0, 2);
  return directory + (directory == "/" ? "" : "/") + relative;
}

bool ProfileFile::create() {
  // Leftovers are cleared first, even when the profile then proves not replaceable.
  removeStalePidTemporaries(path_);
  if (!replaceable(path_)) return false;
  file_.emplace(path_, std::string(), pc::OutputFile::Special::Replace);
  return file_->ok();
}

bool ProfileFile::changedOnDisk() const {
  return !(diskState(path_) == seen_);
}

bool ProfileFile::commit(const std::string& text) {
  if (!created()) return false;
  // Nothing to save counts as success, and the temporary file is discarded.
  if (text.empty()) {
    file_->discard();
    return true;
  }
  return file_->write(text) && file_->commit();
}

}  // namespace shell
