# The world table generator builds a table from a small extract, and refuses an extract with a
# fault the table must not carry, naming it.
function(world_data_case name expected)
  add_test(NAME gen_world.${name}
           COMMAND gen_world ${CMAKE_SOURCE_DIR}/tests/data/world/${name}
                   ${CMAKE_BINARY_DIR}/world_${name}.bin ${CMAKE_BINARY_DIR}/world_${name}.cpp)
  set_tests_properties(gen_world.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
endfunction()
world_data_case(good "gen_world: 2 places, 2 countries, 2 regions, 2 zones, 2 name keys")
world_data_case(unknown-country "unknown country XX")
world_data_case(bad-population "population of 2950159: not a whole number: \"many\"")
world_data_case(bad-latitude "latitude of 2950159: not a coordinate: \"95.5\"")
