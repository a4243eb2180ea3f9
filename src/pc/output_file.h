#pragma once
// A file that is written whole or not at all. The bytes go into a temporary file beside the
// target; commit() syncs it and renames it over the target, so a reader sees either the old
// file or the complete new one. Until then an existing target stays untouched, and a
// temporary that is not committed is removed: by the destructor, by a terminating signal, or
// (after SIGKILL) by the next write of the same target, which finds it by its free lock.
//
// Streams are written in place: "-" and /dev/stdout are the standard output, /dev/stderr and
// /dev/fd/N the descriptors they name, and a device or pipe is opened and written directly.

#include <cstddef>
#include <string>
#include <string_view>

namespace pc {

class OutputFile {
 public:
  /// What happens to a target that is neither a regular file nor a directory.
  enum class Special {
    WriteInPlace,  // a device or pipe is written directly; a link is followed
    Replace,       // the name itself is replaced, whatever it is (a link, a pipe, a node)
  };

  /// Creates a temporary file with a unique name (O_EXCL) in the target's directory, locked
  /// for as long as it lives, after removing the temporaries of this target that killed runs
  /// left. When the target is a symbolic link, the file it points to is the one replaced, but
  /// no link is followed that the kernel's protected_symlinks rule would refuse (EACCES). An
  /// existing target that cannot be opened for writing is refused as a shell redirect would
  /// refuse it. When the target is a stream or exists and is neither a regular file nor a
  /// directory (a device, a pipe), it is written directly: such a thing cannot be replaced,
  /// and a rename would put a file in its place. Check ok(); error() says why it failed.
  explicit OutputFile(std::string target);
  /// The same, with the temporary file's name chosen by the caller (a plain name, created in
  /// the target's directory with O_EXCL), for files whose leftovers someone cleans up by name,
  /// and with the choice of what happens to a target that is no regular file.
  OutputFile(std::string target, std::string temporaryName,
             Special special = Special::WriteInPlace);
  ~OutputFile();
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  /// True while the file is open and no step has failed.
  bool ok() const { return fd_ >= 0 && error_ == 0; }
  /// The errno of the first failed step; 0 when none failed.
  int error() const { return error_; }
  /// The open descriptor (-1 after a failure or commit); for writers that take an fd.
  int fd() const { return fd_; }

  /// Writes all the bytes, retrying short writes. False, and nothing further is written, once a
  /// write fails.
  bool write(const void* data, std::size_t size);
  bool write(std::string_view text) { return write(text.data(), text.size()); }
  /// Records a failure found by a writer that used fd() itself; commit() will then refuse.
  void fail(int error);

  /// Syncs the data, gives the file the replaced target's mode (and owner, where permitted)
  /// and renames it over the target. False, with the temporary removed and the target as it
  /// was, when any step fails or failed before.
  bool commit();
  /// Removes the temporary file without touching the target.
  void discard();

  /// The path that commit() replaces (the link's file for a symbolic link).
  const std::string& targetPath() const { return target_; }
  /// True when the bytes go straight to the target (a stream, a device or a pipe).
  bool direct() const { return direct_; }
  /// The temporary file's path; empty when writing directly or after commit and discard.
  const std::string& temporaryPath() const { return temporary_; }

 private:
  void open(std::string temporaryName, Special special);
  bool openDirect(int fd);
  bool createTemporary(const std::string& path);
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  int error_ = 0;
  bool direct_ = false;
  int cleanupSlot_ = -1;
};

/// The directory part of a path ("." for a bare name, "/" for a name at the root).
std::string directoryOf(const std::string& path);
/// The last component of a path.
std::string baseOf(const std::string& path);

/// The descriptor a stream name stands for: 1 for "-" and /dev/stdout, 2 for /dev/stderr, N
/// for /dev/fd/N and /proc/self/fd/N; -1 for any other path.
int streamDescriptor(const std::string& path);

}  // namespace pc
