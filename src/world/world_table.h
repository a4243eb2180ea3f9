#pragma once
// The world gazetteer: populated places of at least 1,000 people, with their country,
// first-level region, population, coordinates and IANA time zone. Constant data embedded in
// the program at build time (tools/gen_world.cpp); reading it parses nothing.

#include <cstdint>
#include <string>
#include <string_view>

namespace world {

/// One place of the gazetteer. The texts point into the constant table and stay valid for the
/// whole run.
struct WorldPlace {
  std::uint32_t index = 0;       ///< its position in the table, 0 .. placeCount() - 1
  std::string_view name;         ///< in its own letters ("São Paulo")
  std::string_view asciiName;    ///< in ASCII letters ("Sao Paulo")
  std::string_view countryCode;  ///< ISO 3166 alpha-2 ("BR")
  std::string_view countryName;  ///< English ("Brazil")
  std::string_view regionCode;   ///< first-level region code ("27"); empty when unknown
  std::string_view regionName;   ///< "São Paulo"; empty when unknown
  std::string_view timeZone;     ///< IANA name ("America/Sao_Paulo")
  double latitude = 0;           ///< degrees, north positive
  double longitude = 0;          ///< degrees, east positive
  std::uint32_t population = 0;
};

/// The number of places in the table.
std::size_t placeCount();

/// The place at index (0 .. placeCount() - 1).
WorldPlace placeAt(std::uint32_t index);

/// "Quincy, Massachusetts, United States": name, region (when known) and country in full.
std::string fullName(const WorldPlace& place);

}  // namespace world
