#pragma once
// Cell texts put through a format pattern such as "###.##" or "#,##0" (the runtime's Format:
// "0" and "#" digit places, "." the point, "," thousands, "%" and literal text such as blanks,
// signs, brackets and units). A pattern holding "#" takes a cell's numeric value (the number it
// begins with, 0 when none); any other pattern takes its text, which Format changes only where
// it reads as a number.
//
// Patterns that Format would read otherwise than the runtime did are refused: sections (";"),
// exponents ("E+", "e-"), date and time placeholders (c d h m n q s t w y of either case, "/",
// ":"), text placeholders ("@", "&", "<", ">", "!") and the escapes "\" and the quotation mark.
// Pure.

#include <optional>
#include <string_view>

#include "platform/text/text.h"

namespace zob {

// What the format window shows for a pattern it cannot apply, or a sample beyond the numbers.
inline constexpr char16_t kInvalidExample[] = u"invalid!!";

bool formatPatternSupported(std::u16string_view pattern);

// The example of the format window: the sample, trimmed, formatted as a number (its numeric
// value) or, asText, as a text; kInvalidExample when that fails. An empty pattern gives the
// number's plain text or the text itself.
platform::Text formatExample(std::u16string_view sample, std::u16string_view pattern, bool asText);

// A cell's new text by a supported, non-empty pattern ("#" in it: numeric); nothing when the
// cell's value cannot be formatted (a number beyond the Double range).
std::optional<platform::Text> formatCellText(std::u16string_view cell, std::u16string_view pattern);

}  // namespace zob
