#pragma once
// Where the engine's bytes go: the output buffer of a print, or a vector in tests.

#include <cstdint>
#include <vector>

namespace print {

class ByteSink {
 public:
  virtual void put(uint8_t byte) = 0;

 protected:
  ~ByteSink() = default;
};

class VectorSink final : public ByteSink {
 public:
  void put(uint8_t byte) override { bytes.push_back(byte); }
  std::vector<uint8_t> bytes;
};

}  // namespace print
