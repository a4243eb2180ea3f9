#include "pc/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "pc/stray_temporaries.h"

namespace pc {

namespace {

// Room for the dot, the random part and ".tmp" within a file name's limit.
constexpr std::size_t kMaxBaseInTemporary = 200;
constexpr int kNameAttempts = 100;
constexpr std::size_t kTagLength = 16;
constexpr std::string_view kTemporarySuffix = ".tmp";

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

bool isHexTag(std::string_view text) {
  if (text.size() != kTagLength) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Removes the temporaries of this target ('.' base '.' tag ".tmp") whose writer is gone.
void removeStaleTemporaries(const std::string& directory, const std::string& base) {
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return;
  const std::string prefix = "." + base + ".";
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kTagLength + kTemporarySuffix.size() ||
        name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix ||
        !isHexTag(name.substr(prefix.size(), kTagLength)))
      continue;
    removeIfStale(directory + "/" + std::string(name));
  }
  closedir(dir);
}

// The kernel's protected_symlinks rule, applied whatever the machine's setting: a link in a
// sticky, world-writable directory (/tmp) is followed only when it belongs to the follower or
// to the directory's owner, so nobody can plant a link that sends our output elsewhere.
bool mayFollowLink(const std::string& link, const struct stat& linkStat) {
  struct stat parent {};
  if (stat(directoryOf(link).c_str(), &parent) != 0) return false;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  if ((parent.st_mode & kShared) != kShared) return true;
  return linkStat.st_uid == geteuid() || linkStat.st_uid == parent.st_uid;
}

// A file that a shell redirect could not open for writing is refused here too, instead of
// being replaced by a rename that only needs the directory.
int writeRefusal(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return 0;
  }
  const int error = errno;
  return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY ? error : 0;
}

}  // namespace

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

int streamDescriptor(const std::string& path) {
  if (path == "-" || path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = path.substr(prefix.size());
    if (digits.empty() || digits.size() > 6) return -1;
    for (char c : digits)
      if (c < '0' || c > '9') return -1;
    return std::stoi(digits);
  }
  return -1;
}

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
      direct_(other.direct_),
      cleanupSlot_(std::exchange(other.cleanupSlot_, -1)) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    discard();
    target_ = std::move(other.target_);
    temporary_ = std::exchange(other.temporary_, {});
    fd_ = std::exchange(other.fd_, -1);
    error_ = other.error_;
    direct_ = other.direct_;
    cleanupSlot_ = std::exchange(other.cleanupSlot_, -1);
  }
  return *this;
}

bool OutputFile::openDirect(int fd) {
  direct_ = true;
  fd_ = fd;
  if (fd_ < 0) error_ = errno;
  return fd_ >= 0;
}

void OutputFile::open(std::string temporaryName, Special special) {
  struct stat st {};
  if (special == Special::Replace) {
    if (lstat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      error_ = EISDIR;
      return;
    }
  } else {
    // The descriptor itself: resolving /dev/stdout would find the file the shell opened and
    // replace it, losing what it held (a log appended to) and what the shell writes after.
    if (const int stream = streamDescriptor(target_); stream >= 0) {
      openDirect(fcntl(stream, F_DUPFD_CLOEXEC, 3));
      return;
    }
    if (lstat(target_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      if (!mayFollowLink(target_, st)) {
        error_ = EACCES;
        return;
      }
      // Replace the file the link names and keep the link; a dangling link is replaced itself.
      if (char* resolved = realpath(target_.c_str(), nullptr)) {
        target_ = resolved;
        std::free(resolved);
      }
    }
  }
  if (special == Special::WriteInPlace && stat(target_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      error_ = EISDIR;
      return;
    }
    if (!S_ISREG(st.st_mode)) {
      openDirect(::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
      return;
    }
    if (const int refusal = writeRefusal(target_); refusal != 0) {
      error_ = refusal;
      return;
    }
  }
  const std::string directory = directoryOf(target_);
  const bool chosen = !temporaryName.empty();
  const std::string base = baseOf(target_).substr(0, kMaxBaseInTemporary);
  if (!chosen) removeStaleTemporaries(directory, base);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string name =
        chosen ? temporaryName : "." + base + "." + randomTag() + std::string(kTemporarySuffix);
    if (createTemporary(directory + "/" + name)) return;
    if (error_ != EEXIST || chosen) return;
  }
}

bool OutputFile::createTemporary(const std::string& path) {
  // 0666 lets the umask decide a new file's mode, as for any file the user creates.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    error_ = errno;
    return false;
  }
  // The lock says "this file's writer still runs" to every later sweep. A sweep that took the
  // file for a leftover in the moment before the lock removed it: then try another name.
  struct stat st {};
  if (flock(fd, LOCK_EX) == 0 && fstat(fd, &st) == 0 && st.st_nlink == 0) {
    ::close(fd);
    error_ = EEXIST;
    return false;
  }
  fd_ = fd;
  temporary_ = path;
  cleanupSlot_ = registerTemporary(path);
  error_ = 0;
  return true;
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
  // Only the file this object wrote is ever renamed: if its name now holds another file (it
  // was removed and made anew by someone else), nothing is replaced. The descriptor, and with
  // it the lock, is kept until the rename is done.
  struct stat written {
  }, named{};
  if (error_ == 0 && (fstat(fd_, &written) != 0 || lstat(temporary_.c_str(), &named) != 0 ||
                      written.st_dev != named.st_dev || written.st_ino != named.st_ino))
    error_ = ESTALE;
  if (error_ == 0 && rename(temporary_.c_str(), target_.c_str()) != 0) error_ = errno;
  if (error_ != 0) {
    const int error = error_;
    discard();
    error_ = error;
    return false;
  }
  forgetTemporary(std::exchange(cleanupSlot_, -1));
  temporary_.clear();
  if (::close(std::exchange(fd_, -1)) != 0) error_ = errno;
  // Make the rename itself durable.
  const int dirFd = ::open(directoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    ::close(dirFd);
  }
  return error_ == 0;
}

void OutputFile::discard() {
  if (!temporary_.empty()) {
    // A name that now holds another file (this one was swept and the name made anew) is not
    // this object's to remove.
    struct stat written {
    }, named{};
    const bool ours =
        fd_ < 0 || (fstat(fd_, &written) == 0 && lstat(temporary_.c_str(), &named) == 0 &&
                    written.st_dev == named.st_dev && written.st_ino == named.st_ino);
    if (ours) unlink(temporary_.c_str());
    temporary_.clear();
  }
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  forgetTemporary(std::exchange(cleanupSlot_, -1));
  if (error_ == 0) error_ = ECANCELED;
}

}  // namespace pc
