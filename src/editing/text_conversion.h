#pragma once
// The conversions of a cell's text that the text-conversion window offers: blanks removed,
// letters to lower or upper case, digits, letters and symbols to full or half width, katakana
// to full or half width. A text goes through the chosen ones in one fixed order, so that, for
// example, "Abc" lowered and widened becomes "ａｂｃ". Case follows the runtime's LCase and
// UCase (ASCII and full-width Latin letters). Pure.

#include <optional>
#include <string_view>

#include "platform/text/text.h"

namespace zob {

struct TextConversions {
  bool removeBlanks = false;  // every half-width and full-width blank
  bool lowerCase = false;
  bool upperCase = false;
  bool alnumFull = false;  // alnumToFullWidth
  bool alnumHalf = false;  // toHalfWidthInput
  bool kanaFull = false;
  bool kanaHalf = false;

  bool any() const {
    return removeBlanks || lowerCase || upperCase || alnumFull || alnumHalf || kanaFull || kanaHalf;
  }
};

// The text through every chosen conversion in this order: blanks removed, lower case, upper
// case, alphanumerics to full width, to half width, katakana to full width, to half width.
platform::Text convertText(std::u16string_view text, const TextConversions& conversions);

// A cell's converted text when it differs from the cell's text without its blanks at both ends
// (the old text); nothing when the conversions leave that as it is.
std::optional<platform::Text> convertedCell(std::u16string_view cell,
                                            const TextConversions& conversions);

}  // namespace zob
