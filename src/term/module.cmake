# terminfo is read through libtinfo (Debian libncurses-dev).
find_library(TINFO_LIBRARY NAMES tinfo ncurses REQUIRED)
target_link_libraries(fc_term PUBLIC ${TINFO_LIBRARY})
# A small program on the real terminal, used by the tmux tests of the terminal layer.
add_executable(term_probe ${CMAKE_SOURCE_DIR}/tests/e2e/term_probe.cpp)
target_link_libraries(term_probe PRIVATE fc_term fc_display fc_gfx fc_pc)
