#pragma once
// Naming a printer model on the command line: by its number in the printer list, or by a part
// of its name.

#include <optional>
#include <string_view>
#include <vector>

namespace print {

/// The model a text names, or every model it could mean.
struct ModelChoice {
  std::optional<int> index;  ///< the one model meant, 0..kPrinterModelCount-1
  std::vector<int> matches;  ///< without index: the models the text matched (empty: none)
};

/// A text of digits is a model's number. Any other text is looked for, ignoring case and the
/// blanks around it, in the model names: the one name containing it is meant; a name equal to
/// it is meant even when longer names contain it too ("HP PaintJet" beside "HP PaintJet XL").
ModelChoice chooseModel(std::string_view text);

/// The model's name without the blanks that pad it in the printer list.
std::string_view modelName(int index);

}  // namespace print
