#pragma once
// Where the engine's bytes go: the output buffer of a print, or a vector in tests.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace print {

class ByteSink {
 public:
  virtual void put(uint8_t byte) = 0;
  virtual void write(const uint8_t* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) put(bytes[i]);
  }

 protected:
  ~ByteSink() = default;
};

class VectorSink final : public ByteSink {
 public:
  void put(uint8_t byte) override { bytes.push_back(byte); }
  std::vector<uint8_t> bytes;
};

}  // namespace print
