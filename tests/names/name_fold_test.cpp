// Folding names for comparison: what people type and what the gazetteers hold meet.

#include <gtest/gtest.h>

#include "names/name_fold.h"

namespace names {
namespace {

TEST(NameFold, CaseAccentsAndPunctuationDoNotCount) {
  const std::pair<const char*, const char*> cases[] = {
      {"São Paulo", "sao paulo"},
      {"SÃO  PAULO", "sao paulo"},
      {"Zürich", "zurich"},
      {"Łódź", "lodz"},
      {"Straße", "strasse"},
      {"Æbeltoft", "aebeltoft"},
      {"Œuilly", "oeuilly"},
      {"Þórshöfn", "thorshofn"},
      {"Bucureşti", "bucuresti"},
      {"Bucureşti Târgovişte", "bucuresti targoviste"},
      {"Ho Chi Minh City, Thành phố Hồ Chí Minh", "ho chi minh city thanh pho ho chi minh"},
      {"St. John's", "st johns"},
      {"Winston-Salem", "winston salem"},
      {"N’Djamena", "ndjamena"},
      {"  Berlin  ", "berlin"},
      {"Sao\xCC\x83 Paulo", "sao paulo"},  // a combining tilde
      {"Москва", "Москва"},                // other scripts stay as written
      {"Bad\xFF", "bad"},                  // a byte that begins no character
      {"\xE2\x82", ""},                    // a character cut short
      {"", ""},
  };
  for (const auto& [text, folded] : cases) EXPECT_EQ(foldName(text), folded) << text;
}

// The chart's fonts have ASCII only: a world place's name keeps its letters, case and signs.
TEST(NameFold, PlainLettersKeepCaseAndSigns) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ciudad Nezahualcóyotl, México, Mexico", "Ciudad Nezahualcoyotl, Mexico, Mexico"},
      {"SÃO PAULO", "SAO PAULO"},
      {"Łódź, Łódź Voivodeship", "Lodz, Lodz Voivodeship"},
      {"Ærøskøbing", "Aeroskobing"},
      {"Straße", "Strasse"},
      {"Þórshöfn", "Thorshofn"},
      {"İzmir, Kahramanmaraş", "Izmir, Kahramanmaras"},
      {"Ľubochňa, Žilina", "Lubochna, Zilina"},  // the capitals at odd code points
      {"Hồ Chí Minh", "Ho Chi Minh"},
      {"Sao\xCC\x83 Paulo", "Sao Paulo"},  // a combining tilde
      {"Москва 3 × 4", "?????? 3 ? 4"},
      {"St. John's (Bad\xFF)", "St. John's (Bad)"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(plainLetters(text), plain) << text;
}

}  // namespace
}  // namespace names
