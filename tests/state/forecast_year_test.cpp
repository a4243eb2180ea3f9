/*
 * Pins down which texts parse as a forecast year: exactly four digits from 1901 to 2099, with no
 * sign, blank or leading zero.
 */
#include "state/forecast_year.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ForecastYear, OnlyPlainDigitsOfAYearInTheRange) {
  struct Case {
    std::string text;
    std::optional<int> year;
  } cases[] = {
      {"2027", 2027}, {"1901", 1901}, {"2099", 2099}, {"1994", 1994},
      {"1900", {}},   {"2100", {}},   {"1800", {}},   {"2200", {}},
      {"", {}},       {"+2027", {}},  {" 2027", {}},  {"2027 ", {}},
      {"20x7", {}},   {"02027", {}},  {"-2027", {}},  {"99999999999999999999", {}},
  };
  // The twenty-digit text must give an empty result too, not an overflowed number.
  for (const Case& c : cases) EXPECT_EQ(state::parseForecastYear(c.text), c.year) << c.text;
}

}  // namespace
