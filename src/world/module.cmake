# The world gazetteer's table is generated from the extract in data/ while building and
# embedded in the program as bytes (an assembler .incbin of the generated file), so that the
# compiler never reads it as source and nothing is parsed at start-up.
find_package(ZLIB REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
add_executable(gen_world ${CMAKE_SOURCE_DIR}/tools/gen_world.cpp)
target_include_directories(gen_world PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(gen_world PRIVATE fc_names ZLIB::ZLIB)
set(world_data ${CMAKE_SOURCE_DIR}/data/world-places.tsv.gz
               ${CMAKE_SOURCE_DIR}/data/world-regions.tsv
               ${CMAKE_SOURCE_DIR}/data/world-countries.tsv)
set(world_table ${CMAKE_BINARY_DIR}/generated/world_table.bin)
set(world_table_source ${CMAKE_BINARY_DIR}/generated/world_table_data.cpp)
add_custom_command(
  OUTPUT ${world_table} ${world_table_source}
  COMMAND gen_world ${CMAKE_SOURCE_DIR}/data ${world_table} ${world_table_source}
  DEPENDS gen_world ${world_data}
  COMMENT "Generating the world gazetteer's table from data/"
  VERBATIM)
set_source_files_properties(${world_table_source} PROPERTIES OBJECT_DEPENDS ${world_table})
target_sources(fc_world PRIVATE ${world_table_source})
