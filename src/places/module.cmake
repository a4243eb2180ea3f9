# The place table is generated from the gazetteer extract in data/ while building; the program
# reads no file for it. The generator prints its totals (areas short of places, bounds, the
# fixed rows) into the build log; `cmake --build <dir> --target place_report` prints them again
# with every area's count against its planned count.
add_executable(gen_places ${CMAKE_SOURCE_DIR}/tools/gen_places.cpp)
set(place_data
    ${CMAKE_SOURCE_DIR}/data/illinois-areas.tsv
    ${CMAKE_SOURCE_DIR}/data/illinois-places.tsv
    ${CMAKE_SOURCE_DIR}/data/illinois-places-gnis-later-additions.tsv
    ${CMAKE_SOURCE_DIR}/data/gnis-illinois-populated-places-20150401.txt)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/generated/place_table.cpp ${CMAKE_BINARY_DIR}/generated/place_shortfall.tsv
  COMMAND gen_places ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/generated
  DEPENDS gen_places ${place_data}
  COMMENT "Generating the place table from data/"
  VERBATIM)
target_sources(fc_places PRIVATE ${CMAKE_BINARY_DIR}/generated/place_table.cpp)
add_custom_target(place_report
  COMMAND gen_places ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/generated/report --all
  DEPENDS gen_places
  COMMENT "The place table's totals"
  VERBATIM)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated/report)
