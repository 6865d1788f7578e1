/*
 * Applies a pattern to a sample or a cell through one helper, which hands Format either trimmed
 * text or the number Val reads. formatExample checks the pattern itself, while formatCellText
 * relies on its caller having done so; both turn a RuntimeError into a result instead of letting
 * it out.
 */
#include "editing/format_pattern.h"

#include "platform/error.h"
#include "platform/number/format.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"

namespace zob {
namespace {

constexpr std::u16string_view kRefusedCharacters = u";cdhmnqstwyCDHMNQSTWY/:@&<>!\\\"";

bool holdsExponent(std::u16string_view pattern) {
  // An E is refused only with a sign right behind it: 0E+00 is refused, 0E0 is not.
  for (std::u16string_view form : {u"E+", u"E-", u"e+", u"e-"})
    if (pattern.find(form) != std::u16string_view::npos) return true;
  return false;
}

// Val skips the blanks a trimmed value would lose: only a text needs trimming.
platform::Text formatted(std::u16string_view value, std::u16string_view pattern, bool asText) {
  if (asText) return platform::Format(platform::Trim(value), pattern);
  return platform::Format(platform::Val(value), pattern);
}

}  // namespace

bool formatPatternSupported(std::u16string_view pattern) {
  return pattern.find_first_of(kRefusedCharacters) == std::u16string_view::npos &&
         !holdsExponent(pattern);
}

platform::Text formatExample(std::u16string_view sample, std::u16string_view pattern, bool asText) {
  if (!formatPatternSupported(pattern)) return kInvalidExample;
  try {
    return formatted(sample, pattern, asText);
  } catch (const platform::RuntimeError&) {
    return kInvalidExample;
  }
}

std::optional<platform::Text> formatCellText(std::u16string_view cell,
                                             std::u16string_view pattern) {
  // The pattern decides, not the cell: under ###.## the cell 12abc counts as 12, under 0.0 its
  // whole text goes to Format.
  const bool numeric = pattern.find(u'#') != std::u16string_view::npos;
  try {
    return formatted(cell, pattern, !numeric);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

}  // namespace zob
