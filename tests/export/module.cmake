# The tests read the calendars back with the iCalendar library itself.
target_link_libraries(test_export PRIVATE PkgConfig::LIBICAL)
