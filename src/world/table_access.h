#pragma once
// Reading the records of the embedded table (world/table_format.h). Records are copied out
// byte for byte, so no alignment or aliasing is assumed of the embedded bytes.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "world/table_format.h"

namespace world::detail {

/// The first byte of the embedded table.
const unsigned char* tableBytes();

/// The table's header (checked once: a table of another layout stops the program).
const format::Header& header();

/// The record of type T at index of the array that begins at offset.
template <typename T>
T record(std::uint32_t offset, std::uint32_t index) {
  T value;
  std::memcpy(&value, tableBytes() + offset + static_cast<std::size_t>(index) * sizeof(T),
              sizeof(T));
  return value;
}

/// The zero-ended string at offset of the string area.
inline std::string_view text(std::uint32_t offset) {
  return reinterpret_cast<const char*>(tableBytes() + header().strings + offset);
}

inline format::PlaceRecord placeRecord(std::uint32_t i) {
  return record<format::PlaceRecord>(header().places, i);
}
inline format::CountryRecord countryRecord(std::uint32_t i) {
  return record<format::CountryRecord>(header().countries, i);
}
inline format::RegionRecord regionRecord(std::uint32_t i) {
  return record<format::RegionRecord>(header().regions, i);
}
inline format::NameKey nameKey(std::uint32_t i) {
  return record<format::NameKey>(header().keys, i);
}

}  // namespace world::detail
