/*
 * Resolves a text to a model index: it is trimmed, then read as a number if it is all digits,
 * otherwise compared in lower case with the model names in list order. Names get the same trimming
 * as the text, so padding in the list cannot spoil an equal match. Nothing is kept between calls.
 */
#include "print/model_choice.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "print/printer_models.h"

namespace print {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The index is used unchecked, so it must lie in 0..kPrinterModelCount-1.
std::string_view modelName(int index) {
  return trimmed(kPrinterModelNames[static_cast<std::size_t>(index)]);
}

ModelChoice chooseModel(std::string_view text) {
  ModelChoice choice;
  text = trimmed(text);
  if (text.empty()) return choice;
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // Leading zeros aside, more than three digits cannot be a model's number.
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
    // "007" becomes "7" and "000" keeps its last "0"; "1000" is replaced by the count, which the
    // range test below rejects, leaving both index and matches empty.
    const std::string_view digits = text.substr(first);
    const int number = digits.size() <= 3 ? std::stoi(std::string(digits)) : kPrinterModelCount;
    if (number < kPrinterModelCount) choice.index = number;
    return choice;
  }
  const std::string wanted = lower(text);
  for (int i = 0; i < kPrinterModelCount; ++i) {
    const std::string name = lower(modelName(i));
    // An equal name wins at once, dropping partial matches gathered from earlier entries.
    if (name == wanted) {
      choice.index = i;
      choice.matches.clear();
      return choice;
    }
    if (name.find(wanted) != std::string::npos) choice.matches.push_back(i);
  }
  if (choice.matches.size() == 1) {
    choice.index = choice.matches.front();
    choice.matches.clear();
  }
  return choice;
}

}  // namespace print
