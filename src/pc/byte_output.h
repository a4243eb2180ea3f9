#pragma once
// Where a print's bytes go: a port, or a file that is replaced only once it is complete.

#include <cstddef>
#include <cstdint>

namespace pc {

class ByteOutput {
 public:
  /// Writes the bytes; returns how many were taken, fewer than asked when the output failed.
  virtual std::size_t write(const uint8_t* data, std::size_t size) = 0;

 protected:
  ~ByteOutput() = default;
};

}  // namespace pc
