#pragma once
// The names of the printer models the chart can be printed on, in menu order.

#include <array>

namespace print {

inline constexpr int kPrinterModelCount = 124;

extern const std::array<const char*, kPrinterModelCount> kPrinterModelNames;

}  // namespace print
