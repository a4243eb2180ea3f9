#include "shell/profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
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

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ProfileFile::ProfileFile(std::string directory) : directory_(std::move(directory)) {}

ProfileFile::~ProfileFile() {
  discard();
}

std::string ProfileFile::profilePath() const {
  return directory_ + "/" + kProfileName;
}

bool ProfileFile::create() {
  if (DIR* dir = opendir(directory_.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const long pid = pidOfTemporary(entry->d_name);
      if (pid > 0 && pid != getpid() && processGone(pid))
        unlink((directory_ + "/" + entry->d_name).c_str());
    }
    closedir(dir);
  }
  tempPath_ = directory_ + "/" + std::string(kTempPrefix) + std::to_string(getpid()) +
              std::string(kTempSuffix);
  fd_ = open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd_ < 0) tempPath_.clear();
  return fd_ >= 0;
}

bool ProfileFile::commit(const std::string& text) {
  if (fd_ < 0) return false;
  if (text.empty()) {
    discard();
    return true;
  }
  const bool written = writeAll(fd_, text) && fsync(fd_) == 0;
  const bool closed = close(fd_) == 0;
  fd_ = -1;
  if (!written || !closed || rename(tempPath_.c_str(), profilePath().c_str()) != 0) {
    unlink(tempPath_.c_str());
    tempPath_.clear();
    return false;
  }
  tempPath_.clear();
  // Make the rename itself durable.
  const int dirFd = open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return true;
}

void ProfileFile::discard() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (!tempPath_.empty()) {
    unlink(tempPath_.c_str());
    tempPath_.clear();
  }
}

}  // namespace shell
