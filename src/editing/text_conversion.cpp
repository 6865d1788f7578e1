/*
 * Passes a text through a fixed chain of optional conversions and lets the caller tell a cell that
 * changes from one that does not.
 */
#include "editing/text_conversion.h"

#include "platform/text/strings.h"
#include "storage/half_width.h"
#include "storage/text_utilities.h"

namespace zob {

// Each chosen step reads what the one before gave; the text is copied only by the steps.
platform::Text convertText(std::u16string_view text, const TextConversions& conversions) {
  // With nothing chosen no step would fill converted, and the result would be an empty text.
  if (!conversions.any()) return platform::Text(text);
  std::u16string_view current = text;
  platform::Text converted;
  auto apply = [&](bool chosen, auto step) {
    if (!chosen) return;
    converted = step(current);
    // The view must follow the new text, since the assignment above may have replaced the buffer
    // it pointed into.
    current = converted;
  };
  apply(conversions.removeBlanks, [](std::u16string_view s) {
    platform::Text blanked(s);
    return stripBlanks(blanked);
  });
  apply(conversions.lowerCase, platform::LCase);
  apply(conversions.upperCase, platform::UCase);
  apply(conversions.alnumFull, alnumToFullWidth);
  apply(conversions.alnumHalf, toHalfWidthInput);
  apply(conversions.kanaFull, kanaToFullWidth);
  apply(conversions.kanaHalf, kanaToHalfWidth);
  return converted;
}

std::optional<platform::Text> convertedCell(std::u16string_view cell,
                                            const TextConversions& conversions) {
  const platform::Text old = platform::Trim(cell);
  platform::Text converted = convertText(old, conversions);
  // Blanks at the ends alone are no change: " ABC " put to upper case gives nothing, to lower case
  // "abc".
  if (converted == old) return std::nullopt;
  return converted;
}

}  // namespace zob
