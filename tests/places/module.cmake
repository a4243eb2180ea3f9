# The table test compares the generator's list of areas short of places with the checked-in one.
target_compile_definitions(test_places PRIVATE GENERATED_DIR="${CMAKE_BINARY_DIR}/generated")
