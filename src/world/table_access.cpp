#include "world/table_access.h"

#include <cstdio>
#include <cstdlib>

// The table's bytes, placed in the program by the generated world_table_data.cpp.
extern "C" const unsigned char fc_world_table[];

namespace world::detail {

const unsigned char* tableBytes() {
  return fc_world_table;
}

const format::Header& header() {
  // A function-local constant: read once, never changed.
  static const format::Header h = [] {
    format::Header value;
    std::memcpy(&value, fc_world_table, sizeof value);
    if (std::memcmp(value.magic, format::kMagic, sizeof value.magic) != 0) {
      std::fputs("finnowcast: the embedded world table has another layout\n", stderr);
      std::abort();
    }
    return value;
  }();
  return h;
}

}  // namespace world::detail
