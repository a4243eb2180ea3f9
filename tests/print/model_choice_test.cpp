/*
 * Checks how typed text picks a printer model, either by number or by part of a name, ignoring
 * case and outer blanks. Equality with a whole name wins over partial matches, and a single
 * partial match is accepted. Several matches give no index but list the candidates, while an
 * unknown name or a number past 123 gives neither.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "print/model_choice.h"
#include "print/printer_models.h"

namespace {

struct Case {
  std::string text;
  std::optional<int> index;
  std::vector<int> matches;
};

TEST(ModelChoice, NumbersNamesAndAmbiguity) {
  const Case cases[] = {
      {"0", 0, {}},
      {"56", 56, {}},
      {"0123", 123, {}},
      {" 45 ", 45, {}},
      {"124", std::nullopt, {}},
      {"99999999999999999999", std::nullopt, {}},
      {"LaserJet", 56, {}},
      {"laserjet", 56, {}},
      {"  HP LaserJet  ", 56, {}},
      // Equal to a whole name, though "HP PaintJet XL" contains it too.
      {"hp paintjet", 57, {}},
      {"PaintJet", std::nullopt, {57, 58}},
      {"TI 85", std::nullopt, {110, 111, 112}},
      {"Toshiba 1351", std::nullopt, {119, 120}},
      {"Toshiba PageLaser 12", 123, {}},
      {"Amiga", std::nullopt, {}},
      {"", std::nullopt, {}},
      {"   ", std::nullopt, {}},
      {"Brother M-1", std::nullopt, {12, 13}},
  };
  for (const Case& c : cases) {
    const print::ModelChoice choice = print::chooseModel(c.text);
    EXPECT_EQ(choice.index, c.index) << '"' << c.text << '"';
    EXPECT_EQ(choice.matches, c.matches) << '"' << c.text << '"';
  }
}

// Guards names contained in longer ones: "HP PaintJet" must choose itself and not become ambiguous
// with "HP PaintJet XL".
TEST(ModelChoice, EveryNameChoosesItsOwnModel) {
  for (int i = 0; i < print::kPrinterModelCount; ++i) {
    const std::string name(print::modelName(i));
    ASSERT_FALSE(name.empty());
    EXPECT_NE(name.back(), ' ');
    EXPECT_EQ(print::chooseModel(name).index, i) << name;
  }
}

}  // namespace
