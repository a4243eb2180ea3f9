#pragma once
// The output files of one command, checked against each other before anything is written.

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/options.h"

namespace app {

/// True when two output paths name one destination: the same text, the same descriptor ("-",
/// /dev/stdout, /dev/fd/1), the same existing file (through links and other spellings), or
/// the same new name in the same directory.
bool sameDestination(const std::string& a, const std::string& b);

/// The error message for the first two of the given output options that name one destination
/// (both would write the same file and one would be lost); empty when they are all apart.
std::string sharedOutputError(const OptionValues& values,
                              std::initializer_list<std::string_view> options);

}  // namespace app
