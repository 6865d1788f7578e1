#include "editing/text_conversion.h"

#include "editing/half_width.h"
#include "platform/text/strings.h"
#include "storage/text_utilities.h"

namespace zob {

platform::Text convertText(std::u16string_view text, const TextConversions& conversions) {
  platform::Text converted(text);
  if (conversions.removeBlanks) converted = stripBlanks(converted);
  if (conversions.lowerCase) converted = platform::LCase(converted);
  if (conversions.upperCase) converted = platform::UCase(converted);
  if (conversions.alnumFull) converted = alnumToFullWidth(converted);
  if (conversions.alnumHalf) converted = toHalfWidthInput(converted);
  if (conversions.kanaFull) converted = kanaToFullWidth(converted);
  if (conversions.kanaHalf) converted = kanaToHalfWidth(converted);
  return converted;
}

std::optional<platform::Text> convertedCell(std::u16string_view cell,
                                            const TextConversions& conversions) {
  const platform::Text old = platform::Trim(cell);
  platform::Text converted = convertText(old, conversions);
  if (converted == old) return std::nullopt;
  return converted;
}

}  // namespace zob
