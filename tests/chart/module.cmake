# The reference pictures are compared through PNG files.
target_link_libraries(test_chart PRIVATE fc_display PNG::PNG)
target_compile_definitions(test_chart PRIVATE TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")
