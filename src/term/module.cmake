# A small program on the real terminal, used by the tmux tests of the terminal layer.
add_executable(term_probe ${CMAKE_SOURCE_DIR}/tests/e2e/term_probe.cpp)
target_link_libraries(term_probe PRIVATE fc_term fc_pc)
