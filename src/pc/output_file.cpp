#include "pc/output_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pc {

namespace {

// Room for the dot, the random part and ".tmp" within a file name's limit.
constexpr std::size_t kMaxBaseInTemporary = 200;
constexpr int kNameAttempts = 100;

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string randomTag() {
  unsigned long long bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    // No entropy yet: the pid and the clock still differ between attempts and runs.
    bits = static_cast<unsigned long long>(getpid()) * 0x9E3779B97F4A7C15ull ^
           static_cast<unsigned long long>(
               std::chrono::steady_clock::now().time_since_epoch().count());
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", bits);
  return text;
}

}  // namespace

OutputFile::OutputFile(std::string target) : target_(std::move(target)) {
  open({}, Special::WriteInPlace);
}

OutputFile::OutputFile(std::string target, std::string temporaryName, Special special)
    : target_(std::move(target)) {
  open(std::move(temporaryName), special);
}

OutputFile::~OutputFile() {
  discard();
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      fd_(std::exchange(other.fd_, -1)),
      error_(other.error_),
      direct_(other.direct_) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    discard();
    target_ = std::move(other.target_);
    temporary_ = std::exchange(other.temporary_, {});
    fd_ = std::exchange(other.fd_, -1);
    error_ = other.error_;
    direct_ = other.direct_;
  }
  return *this;
}

void OutputFile::open(std::string temporaryName, Special special) {
  struct stat st {};
  if (special == Special::Replace) {
    if (lstat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      error_ = EISDIR;
      return;
    }
  } else if (lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // Replace the file the link names and keep the link; a dangling link is replaced itself.
    if (char* resolved = realpath(target_.c_str(), nullptr)) {
      target_ = resolved;
      std::free(resolved);
    }
  }
  if (special == Special::WriteInPlace && stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      error_ = EISDIR;
      return;
    }
    if (!S_ISREG(st.st_mode)) {
      direct_ = true;
      fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (fd_ < 0) error_ = errno;
      return;
    }
  }
  const std::string directory = directoryOf(target_);
  const bool chosen = !temporaryName.empty();
  const std::string base = baseOf(target_).substr(0, kMaxBaseInTemporary);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name = chosen ? temporaryName : "." + base + "." + randomTag() + ".tmp";
    const std::string path = directory + "/" + name;
    // 0666 lets the umask decide a new file's mode, as for any file the user creates.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd_ >= 0) {
      temporary_ = path;
      error_ = 0;
      return;
    }
    error_ = errno;
    if (error_ != EEXIST || chosen) return;
  }
}

bool OutputFile::write(const void* data, std::size_t size) {
  if (!ok()) return false;
  const char* bytes = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd_, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? errno : EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void OutputFile::fail(int error) {
  if (error_ == 0) error_ = error != 0 ? error : EIO;
}

bool OutputFile::commit() {
  if (!ok()) {
    const int error = error_ != 0 ? error_ : EBADF;
    discard();
    error_ = error;
    return false;
  }
  if (direct_) {
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) error_ = errno;
    return error_ == 0;
  }
  if (fsync(fd_) != 0) error_ = errno;
  struct stat st {};
  if (error_ == 0 && stat(target_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // The owner first: changing it may clear the set-id bits the mode then puts back. Neither
    // is essential (only root may give a file away), so failures do not stop the commit.
    [[maybe_unused]] const int owned = fchown(fd_, st.st_uid, st.st_gid);
    [[maybe_unused]] const int moded = fchmod(fd_, st.st_mode & 07777);
  }
  if (::close(std::exchange(fd_, -1)) != 0 && error_ == 0) error_ = errno;
  if (error_ == 0 && rename(temporary_.c_str(), target_.c_str()) != 0) error_ = errno;
  if (error_ != 0) {
    const int error = error_;
    discard();
    error_ = error;
    return false;
  }
  temporary_.clear();
  // Make the rename itself durable.
  const int dirFd = ::open(directoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

void OutputFile::discard() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temporary_.empty()) unlink(std::exchange(temporary_, {}).c_str());
  if (error_ == 0) error_ = ECANCELED;
}

}  // namespace pc
