# Run by cpack on the staged package tree, before the .deb is made: Debian's place for the
# manual page and changelog is compressed (gzip -9n, so the bytes do not depend on the time of
# the build), and every package carries a copyright file.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(docdir ${root}/share/doc/${CPACK_PACKAGE_NAME})

function(gzip_in_place file)
  execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endfunction()

gzip_in_place(${root}/share/man/man1/finnowcast.1)
file(COPY ${CMAKE_CURRENT_LIST_DIR}/../packaging/copyright DESTINATION ${docdir})

# The package's version is the project's, so its one changelog entry is written here.
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${docdir}/changelog
     "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
     "  * Release ${CPACK_PACKAGE_VERSION}.\n\n"
     " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}\n")
gzip_in_place(${docdir}/changelog)
