# The sixel test reads the picture the sixel decoder writes.
target_link_libraries(test_print PRIVATE PNG::PNG)
