# libFuzzer targets, one a file: fuzz/NAME.cpp becomes fuzz_NAME, seeded from fuzz/corpus/NAME.
# `make fuzz` builds them in their own directory with Clang and runs each for a set time.
file(GLOB fuzz_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
add_custom_target(fuzz_targets)
foreach(src IN LISTS fuzz_sources)
  get_filename_component(name ${src} NAME_WE)
  add_executable(fuzz_${name} ${src})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${name} PRIVATE fc_app fc_shell fc_term fc_display fc_places fc_dates
                                             fc_chart fc_print fc_astro fc_textui fc_state fc_gfx
                                             fc_pc fc_test_support)
  add_dependencies(fuzz_targets fuzz_${name})
endforeach()
