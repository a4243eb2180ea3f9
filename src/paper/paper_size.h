#pragma once
// Which paper a calendar is printed on: a choice by name, else the locale's, else the place's
// country's custom.

#include <optional>
#include <string_view>

#include "paper/calendar_page.h"

namespace paper {

/// A4 (297 x 210 mm) and US letter (11 x 8.5 in), landscape.
inline constexpr PaperSize kA4{841.89, 595.28};
inline constexpr PaperSize kLetter{792.0, 612.0};

/// "a4" or "letter"; nothing for any other name.
std::optional<PaperSize> paperByName(std::string_view name);

/// The paper a locale name ("en_US.UTF-8", "de_DE@euro") says: letter for the territories
/// that use it, A4 for any other territory, nothing when the name gives no territory ("C",
/// "POSIX", "C.UTF-8", empty).
std::optional<PaperSize> paperOfLocale(std::string_view locale);

/// The locale that decides the paper, as the C library picks a category's: LC_ALL, else
/// LC_PAPER, else LANG (each only when set and not empty); empty when none is.
std::string_view paperLocale();

/// The paper for a calendar without a choice: the locale's where it says, else letter for a
/// place in the United States and A4 elsewhere.
PaperSize defaultPaper(bool placeInUnitedStates);

}  // namespace paper
