# The table test compares the generator's list of areas short of places with the checked-in one.
target_compile_definitions(test_places PRIVATE GENERATED_DIR="${CMAKE_BINARY_DIR}/generated")
# The dialogs redraw the status lines through the shell's hook; the tests hand it the real one.
target_link_libraries(test_places PRIVATE fc_shell)
