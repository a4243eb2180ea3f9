#pragma once
// The layout of the world gazetteer's table: the bytes tools/gen_world.cpp writes during the
// build and the program reads where they are embedded, without parsing anything at start-up.
// Every field is a little-endian whole number of the width its type names; every record lies
// at a multiple of 4 bytes from the table's start.

#include <cstdint>

namespace world::format {

/// The first 8 bytes of a table of this layout.
inline constexpr char kMagic[8] = {'F', 'N', 'W', 'O', 'R', 'L', 'D', '1'};

/// A region or sound code that is not there.
inline constexpr std::uint16_t kNone = 0xFFFF;

/// What the table holds: how many of each record and where each array begins (bytes from the
/// table's start). Strings are offsets into the string area, each ending in a zero byte.
struct Header {
  char magic[8];
  std::uint32_t placeCount;
  std::uint32_t countryCount;
  std::uint32_t regionCount;
  std::uint32_t zoneCount;
  std::uint32_t keyCount;
  std::uint32_t places;      ///< PlaceRecord[placeCount], in GeoNames id order
  std::uint32_t countries;   ///< CountryRecord[countryCount], by ISO code
  std::uint32_t regions;     ///< RegionRecord[regionCount], by country and code
  std::uint32_t zones;       ///< std::uint32_t[zoneCount]: the IANA names
  std::uint32_t keys;        ///< NameKey[keyCount], by key, then most populous first
  std::uint32_t byLatitude;  ///< std::uint32_t[placeCount]: place indices, south to north
  std::uint32_t strings;
  std::uint32_t size;  ///< the whole table's length in bytes
};

/// One populated place.
struct PlaceRecord {
  std::uint32_t name;        ///< the name in its own letters (UTF-8)
  std::uint32_t asciiName;   ///< the name in ASCII letters
  std::int32_t latitudeE5;   ///< degrees * 100000, north positive
  std::int32_t longitudeE5;  ///< degrees * 100000, east positive
  std::uint32_t population;
  std::uint16_t country;    ///< index of its CountryRecord
  std::uint16_t region;     ///< index of its RegionRecord, or kNone
  std::uint16_t zone;       ///< index of its IANA zone name
  std::uint16_t soundCode;  ///< packed sound code of the ASCII name (see packSoundCode), or kNone
};

/// One country.
struct CountryRecord {
  std::uint32_t code;         ///< ISO 3166 alpha-2 ("DE")
  std::uint32_t name;         ///< English name ("Germany")
  std::uint32_t foldedNames;  ///< "|de|germany|" and the other names people write, folded
};

/// One first-level region (state, province, Land) that places use.
struct RegionRecord {
  std::uint32_t code;        ///< the GeoNames first-level code ("MO", "16")
  std::uint32_t name;        ///< "Missouri"
  std::uint32_t foldedCode;  ///< the code, folded
  std::uint32_t foldedName;  ///< the name, folded
  std::uint16_t country;     ///< index of its CountryRecord
  std::uint16_t unused;
};

/// One name a place is found by: its folded name (and its folded ASCII name, where that
/// differs).
struct NameKey {
  std::uint32_t key;  ///< the folded name
  std::uint32_t place;
};

/// A sound code "A123" packed as (letter - 'A') * 1000 + 123, kNone when it does not begin with
/// a letter A..Z.
inline constexpr std::uint16_t packSoundCode(const char* code) {
  if (code[0] < 'A' || code[0] > 'Z') return kNone;
  return static_cast<std::uint16_t>((code[0] - 'A') * 1000 + (code[1] - '0') * 100 +
                                    (code[2] - '0') * 10 + (code[3] - '0'));
}

}  // namespace world::format
