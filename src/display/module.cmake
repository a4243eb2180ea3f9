# The kitty pictures are zlib-compressed; zlib comes with libpng, but it is used directly.
find_package(ZLIB REQUIRED)
target_link_libraries(fc_display PUBLIC ZLIB::ZLIB)
