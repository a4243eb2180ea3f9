# What `make install` puts where, and the Debian package made from the same rules
# (`make package`). The program reads no file at run time: the place table and the fonts are
# built in, so the binary alone runs from any directory.
include(GNUInstallDirs)

# Installing never builds: make install and make package build what they install first, and
# cpack must not build the tests and tools of the whole tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS finnowcast RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/doc/finnowcast.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Bash completion, where bash-completion looks for a command's script when it is first used.
install(FILES ${CMAKE_SOURCE_DIR}/completion/finnowcast.bash
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME finnowcast)
# The README, and where the built-in data comes from with the terms it is used under (the font
# data's terms ask for their acknowledgement to go with it).
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/data/README-illinois-places.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME README-data.md)
install(FILES ${CMAKE_SOURCE_DIR}/data/fonts/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME README-fonts.md)

# The Debian package. dpkg-shlibdeps computes Depends from the libraries the binary links.
set(FINNOWCAST_MAINTAINER "Finnowcast developers <finnowcast@users.noreply.example>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME finnowcast)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fishing and game activity forecaster for the terminal")
# Lines of the Debian description, each at most 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Finnowcast charts the hours of a day when fish and game are most active at a\n"
  "place: sun and moon rise and set, the moon's phase and distance, a smoothed\n"
  "activity curve over 64 hours and a ranking of eight fish species by season.\n"
  "Places come from a built-in gazetteer of Illinois, a world gazetteer of\n"
  "118,000 towns on their own clocks, or coordinates. The chart is shown in the\n"
  "terminal as a picture (kitty graphics or sixel) or in text cells, and prints\n"
  "on 124 printer models. Headless commands need no terminal: almanac (sun and\n"
  "moon times), chart (PNG picture or JSON), print (the printer stream to a\n"
  "file), periods (solunar periods and the day's rating), month (a month at a\n"
  "glance, also a printable calendar), year (a year's calendar as PDF), tides\n"
  "(high and low waters of the nearest station), places (the world gazetteer)\n"
  "and view (the chart of any place in the terminal). The code is under the MIT\n"
  "licence.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FINNOWCAST_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printed calendar's font is no library the binary links.
set(finnowcast_depends "fonts-dejavu-core")
# The iCalendar library and the calendar's drawing libraries are loaded when they are needed, so
# dpkg-shlibdeps cannot see them in the binary: the package of each is named here as its shlibs
# file gives it ("libical3 (>= 3.0.16)").
# depend_on_library(FILE SONAME): adds the package that installs SONAME beside FILE.
function(depend_on_library file soname)
  string(REGEX MATCH "^(.+)\\.so\\.([0-9]+)$" parts "${soname}")
  set(key "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
  get_filename_component(dir ${file} DIRECTORY)
  execute_process(COMMAND dpkg -S ${dir}/${soname} OUTPUT_VARIABLE owner ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX MATCH "^[^:]+:[^:]+" package "${owner}")
  set(line "")
  if(package)
    execute_process(COMMAND dpkg-query --control-show ${package} shlibs OUTPUT_VARIABLE shlibs
                    ERROR_QUIET)
    string(REGEX MATCH "(^|\n)${key} ([^\n]+)" line "${shlibs}")
  endif()
  if(line)
    set(finnowcast_depends ${finnowcast_depends} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    message(WARNING "no Debian package found for ${soname}: the package will not depend on it")
  endif()
endfunction()
depend_on_library(${LIBICAL_FILE} ${LIBICAL_SONAME})
depend_on_library(${PANGOCAIRO_FILE} ${PANGOCAIRO_SONAME})
# pango's cairo library brings these; the calendar calls them directly.
foreach(name cairo pango-1.0 gobject-2.0)
  find_library(calendar_library_${name} NAMES ${name} HINTS ${PANGOCAIRO_LIBRARY_DIRS})
  if(calendar_library_${name})
    library_soname(soname ${calendar_library_${name}})
    depend_on_library(${calendar_library_${name}} ${soname})
  endif()
endforeach()
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${finnowcast_depends})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Debian wants the manual page and changelog compressed and a copyright file beside the docs;
# make install keeps the plain page.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb_staging.cmake)
include(CPack)


# The tests of make install and of the package need the source and build trees.
if(FINNOWCAST_TESTS AND FINNOWCAST_E2E)
  foreach(name test_install test_deb)
    add_test(NAME e2e.package_${name}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/${name}.sh $<TARGET_FILE:finnowcast>
                     ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
    # Both build in the one package tree of the build directory.
    set_tests_properties(e2e.package_${name} PROPERTIES LABELS e2e TIMEOUT 180
                                                        RESOURCE_LOCK package_tree)
  endforeach()
endif()
