#pragma once
// A file that is written whole or not at all. The bytes go into a temporary file beside the
// target; commit() syncs it and renames it over the target, so a reader sees either the old
// file or the complete new one. Until then an existing target stays untouched, and a
// temporary that is not committed is removed.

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

  /// Creates a temporary file with a unique name (O_EXCL) in the target's directory. When the
  /// target is a symbolic link, the file it points to is the one replaced. When the target
  /// exists and is neither a regular file nor a directory (a device, a pipe), it is opened and
  /// written directly: such a thing cannot be replaced, and a rename would put a file in its
  /// place. Check ok(); error() says why it failed.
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
  /// The temporary file's path; empty when writing directly or after commit and discard.
  const std::string& temporaryPath() const { return temporary_; }

 private:
  void open(std::string temporaryName, Special special);
  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  int error_ = 0;
  bool direct_ = false;
};

}  // namespace pc
