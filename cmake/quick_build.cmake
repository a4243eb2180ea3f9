# A fresh make run compiles the standard headers that nearly every file includes once, instead
# of in each of some eighty files: on two cores that is about a third of the build. The test
# builds leave it off, so that a file that forgets an include still fails there.
option(FINNOWCAST_PCH "Precompile the common standard headers (quicker first build)" OFF)
if(FINNOWCAST_PCH)
  get_directory_property(targets BUILDSYSTEM_TARGETS)
  set(first "")
  foreach(target IN LISTS targets)
    if(NOT target MATCHES "^fc_" AND NOT target STREQUAL "finnowcast")
      continue()
    endif()
    if(first STREQUAL "")
      set(first ${target})
      target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cctype> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
        <ctime> <deque> <functional> <limits> <memory> <optional> <span> <stdexcept> <string>
        <string_view> <utility> <vector>)
    else()
      target_precompile_headers(${target} REUSE_FROM ${first})
    endif()
  endforeach()
endif()
