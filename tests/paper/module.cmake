# The tests give the font libraries' caches back at the end (library_caches.cpp).
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(test_paper PRIVATE PkgConfig::FONTCONFIG PkgConfig::PANGOCAIRO)
