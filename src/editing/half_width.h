#pragma once
// Typed numbers and letters reach the program in either width, since the input method often
// stays in full-width mode; the places that read a number or a letter out of typed text first
// bring it to half width. Pure and total.

#include <string_view>

#include "platform/text/text.h"

namespace zob {

// s with the full-width letters, digits and symbols (U+FF01 .. U+FF5E) and the full-width space
// turned into their half-width forms; every other character is kept.
platform::Text toHalfWidthInput(std::u16string_view s);

}  // namespace zob
