/*
 * Replaces characters one for one in a copy, so the result keeps the input's length.
 */
#include "editing/half_width.h"

namespace zob {

platform::Text toHalfWidthInput(std::u16string_view s) {
  platform::Text half(s);
  for (char16_t& c : half) {
    if (c >= u'！' && c <= u'～') {
      // Both rows have the same order: '５' lies 20 places after '！', as '5' does after '!'.
      c = static_cast<char16_t>(c - u'！' + u'!');
    } else if (c == u'　') {
      c = u' ';
    }
  }
  return half;
}

}  // namespace zob
