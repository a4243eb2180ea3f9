# terminfo is read through libtinfo (Debian libncurses-dev).
find_library(TINFO_LIBRARY NAMES tinfo ncurses REQUIRED)
target_link_libraries(fc_term PUBLIC ${TINFO_LIBRARY})
