# The tide station table is generated from the station extract in data/ while building; the
# program reads no file for it.
find_package(ZLIB REQUIRED)
add_executable(gen_tide_stations ${CMAKE_SOURCE_DIR}/tools/gen_tide_stations.cpp
                                 ${CMAKE_SOURCE_DIR}/src/tides/constituents.cpp)
target_include_directories(gen_tide_stations PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(gen_tide_stations PRIVATE ZLIB::ZLIB)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/generated/tide_station_table.cpp
  COMMAND gen_tide_stations ${CMAKE_SOURCE_DIR}/data/tide-stations.tsv.gz
          ${CMAKE_BINARY_DIR}/generated/tide_station_table.cpp
  DEPENDS gen_tide_stations ${CMAKE_SOURCE_DIR}/data/tide-stations.tsv.gz
  COMMENT "Generating the tide station table from data/"
  VERBATIM)
target_sources(fc_tides PRIVATE ${CMAKE_BINARY_DIR}/generated/tide_station_table.cpp)
# The packed constituents are one string literal of some 750 KB, which GCC and Clang read
# whole; the standard only promises 64 KB.
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/tide_station_table.cpp
                            PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
