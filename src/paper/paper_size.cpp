/*
 * Picks one of two landscape sizes by exact, case-sensitive comparison of text. The default path
 * takes one locale name from the environment, cuts the territory out of it, and falls back on the
 * caller's country flag only when that gives no two-character territory.
 */
#include "paper/paper_size.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace paper {

std::optional<PaperSize> paperByName(std::string_view name) {
  if (name == "a4") return kA4;
  if (name == "letter") return kLetter;
  return std::nullopt;
}

std::optional<PaperSize> paperOfLocale(std::string_view locale) {
  // language[_TERRITORY][.codeset][@modifier]
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string_view::npos) return std::nullopt;
  std::string_view territory = locale.substr(underscore + 1);
  // Without a codeset or modifier the search gives npos and substr keeps the rest, so "en_US" and
  // "en_US.UTF-8" both leave "US".
  territory = territory.substr(0, territory.find_first_of(".@"));
  if (territory.size() != 2) return std::nullopt;
  // The territories whose locales the C library gives letter paper.
  static constexpr std::array<std::string_view, 14> kLetterTerritories = {
      "US", "CA", "MX", "PR", "PH", "CL", "CO", "VE", "CR", "GT", "PA", "SV", "NI", "DO"};
  const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(), territory) !=
                      kLetterTerritories.end();
  return letter ? kLetter : kA4;
}

std::string_view paperLocale() {
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(name);
    // The returned view points into the environment's own storage, so use it before the
    // environment changes.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

PaperSize defaultPaper(bool placeInUnitedStates) {
  if (const std::optional<PaperSize> p = paperOfLocale(paperLocale())) return *p;
  return placeInUnitedStates ? kLetter : kA4;
}

}  // namespace paper
