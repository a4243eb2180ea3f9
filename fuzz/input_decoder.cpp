// The terminal input decoder on arbitrary bytes. Arriving at one moment, the bytes must decode
// to the same events however the reads split them; with time advancing between reads (and
// the expiry that the keyboard poll runs) every event must still be a valid PC key or mouse
// report, and nothing may be left waiting on time once its wait is over. Fed over and over and
// never drained (a flood nobody reads), the decoder holds less than 16 MB whatever the bytes.

#include <sanitizer/allocator_interface.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "term/input_decoder.h"

namespace {

struct Event {
  term::InputEvent::Kind kind;
  int code;
  uint16_t condition;
  uint16_t buttons;
  int col;
  int row;
  std::vector<int> params;
  bool ok;
  bool operator==(const Event&) const = default;
};

void check(bool condition) {
  if (!condition) std::abort();
}

void drain(term::InputDecoder& decoder, std::vector<Event>& out) {
  while (decoder.hasEvents()) {
    const term::InputEvent e = decoder.takeEvent();
    switch (e.kind) {
      case term::InputEvent::Kind::Char:
        check(e.code >= 0 && e.code <= 255);
        break;
      case term::InputEvent::Kind::Extended:
        check(e.code > 0 && e.code <= 255);
        break;
      case term::InputEvent::Kind::Mouse:
        check(e.condition != 0 && e.col >= 0 && e.row >= 0);
        break;
      default:
        break;
    }
    out.push_back({e.kind, e.code, e.condition, e.buttons, e.col, e.row, e.params, e.ok});
  }
}

constexpr std::size_t kMemoryBound = 16u << 20;
// Enough bytes that events kept without a bound would pass kMemoryBound many times over.
constexpr std::size_t kFloodBytes = 1u << 19;

void checkFloodIsBounded(std::string_view bytes) {
  // The bytes repeated into reads of the terminal's size, fed as the keyboard poll feeds them.
  std::string read;
  while (read.size() < 4096) read += bytes;
  const std::size_t before = __sanitizer_get_current_allocated_bytes();
  std::size_t peak = before;
  term::InputDecoder flooded;
  long now = 0;
  for (std::size_t fed = 0; fed < kFloodBytes; fed += read.size()) {
    flooded.feed(read, now += 3);
    peak = std::max(peak, __sanitizer_get_current_allocated_bytes());
  }
  check(peak - before < kMemoryBound);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte of the input chooses the split points; the rest is the terminal's bytes.
  if (size == 0) return 0;
  const uint8_t splitSeed = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  std::vector<Event> whole, split;
  term::InputDecoder one;
  one.feed(bytes, 0);
  drain(one, whole);

  term::InputDecoder pieces;
  unsigned state = splitSeed | 1u;
  for (std::size_t at = 0; at < bytes.size();) {
    state = state * 1103515245u + 12345u;
    const std::size_t length = std::min<std::size_t>(1 + (state >> 16) % 7, bytes.size() - at);
    pieces.feed(bytes.substr(at, length), 0);
    drain(pieces, split);
    at += length;
  }
  check(whole == split);

  // The same bytes over time: a read every few milliseconds, sometimes after a long pause,
  // with the poll's expiry in between. The split byte also sets the pace.
  term::InputDecoder timed;
  std::vector<Event> events;
  long now = 0;
  for (std::size_t at = 0; at < bytes.size();) {
    state = state * 1103515245u + 12345u;
    const std::size_t length = std::min<std::size_t>(1 + (state >> 16) % 5, bytes.size() - at);
    timed.feed(bytes.substr(at, length), now);
    drain(timed, events);
    at += length;
    const unsigned pace = (state >> 8) & 0xFF;
    now += pace < 200 ? pace % 20 : pace < 250 ? 60 : 1500;
    const long wait = timed.msUntilExpiry(now);
    check(wait >= -1 && wait <= term::InputDecoder::kEscapeWaitMs);
    timed.expire(now);
    drain(timed, events);
  }
  const long wait = timed.msUntilExpiry(now);
  if (wait >= 0) {
    timed.expire(now + wait);
    drain(timed, events);
    check(timed.msUntilExpiry(now + wait) == -1);
  }
  // The flood costs a tenth of a second, a thousand times a run of the others: it runs for one
  // input in 8192, chosen by a hash of its bytes.
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  if (!bytes.empty() && hash % 8192 == 0) checkFloodIsBounded(bytes);
  return 0;
}
