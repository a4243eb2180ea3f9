# The dialogs redraw the status lines through the shell's hook; the tests hand it the real one.
target_link_libraries(test_dates PRIVATE fc_shell)
