// The printer placeholder language on arbitrary command strings, raster headers, offsets and
// values: every string ends, sends a bounded number of bytes and computes without overflow.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "print/byte_sink.h"
#include "print/command_template.h"
#include "print/printer_descriptions.h"

namespace {

// Counts the bytes and stops the run once a string sends more than any page could need.
class CountingSink final : public print::ByteSink {
 public:
  void put(uint8_t) override {
    if (++count > kLimit) std::abort();
  }
  static constexpr std::size_t kLimit = 1 << 24;
  std::size_t count = 0;
};

template <typename T>
T take(const uint8_t*& data, size_t& size) {
  T value{};
  if (size >= sizeof value) {
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    size -= sizeof value;
  }
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input's head: the raster header, the two offsets and the values; the rest is the
  // command string (its end byte added; an end byte inside it ends it early).
  print::RasterHeader header;
  for (uint8_t& b : header.bytes) b = take<uint8_t>(data, size);
  const int left = take<int>(data, size);
  const int top = take<int>(data, size);
  print::TemplateValues values;
  values.columns = take<int>(data, size);
  values.dpiAcross = take<int>(data, size);
  values.dpiDown = take<int>(data, size);
  values.dataBytes = take<int>(data, size);
  values.bits = take<int>(data, size);
  values.pins = take<int>(data, size);
  values.screenPlanes = take<uint8_t>(data, size);
  values.lastPlane = (take<uint8_t>(data, size) & 1) != 0;

  std::vector<uint8_t> command(data, data + size);
  command.push_back(print::kStringEnd);
  CountingSink sink;
  uint16_t error = 0;
  print::sendPositionString(command.data(), left, top, values, header, sink, error);
  print::sendCommand(command.data(), values, header, sink, error);
  for (std::size_t i = 0; i + 1 < command.size(); ++i)
    print::sendDataByte(header, command[i], sink);
  if (error != 0 && error != print::kUnknownFormatError) std::abort();
  return 0;
}
