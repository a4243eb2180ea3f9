# What `make install` puts where, and the Debian package made from the same rules
# (`make package`). The program reads no file at run time: the place table and the fonts are
# built in, so the binary alone runs from any directory.
include(GNUInstallDirs)

# Installing never builds: make install and make package build what they install first, and
# cpack must not build the tests and tools of the whole tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS finnowcast RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/doc/finnowcast.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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
  "Places come from a built-in gazetteer of Illinois or are entered by the user.\n"
  "The chart is shown in the terminal as a picture (kitty graphics or sixel) or\n"
  "in text cells, and prints on 124 printer models. Headless commands write the\n"
  "almanac, the chart as a PNG file and the printer stream.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FINNOWCAST_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The printed calendar's font is no library the binary links; the shared libraries' Depends
# are added to it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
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
    set_tests_properties(e2e.package_${name} PROPERTIES LABELS e2e TIMEOUT 120 RUN_SERIAL TRUE)
  endforeach()
endif()
