#pragma once
// StrConv, the runtime's case, width and kana conversion, with CP932 semantics: every form it
// produces is a character CP932 holds, and a character with no other form stays as it is.
//
// - kWide: half-width ASCII and half-width katakana become full width ("\" becomes "￥", a blank
//   the full-width blank); a half-width kana followed by its voiced or semi-voiced mark becomes
//   one character (ｶﾞ -> ガ, ﾊﾟ -> パ, ｳﾞ -> ヴ).
// - kNarrow: the reverse (ガ -> ｶﾞ, ヴ -> ｳﾞ; "￥" and "＼" -> "\", "～" and "￣" -> "~").
// - kKatakana / kHiragana: swap the full-width kana blocks (small kana, ゔ/ヴ and the iteration
//   marks included); katakana without a hiragana form (ヵ, ヶ, ヷ-ヺ) stay.
// - kUpperCase / kLowerCase: as UCase / LCase. kProperCase: each word's first character upper
//   case, the rest lower case; words are separated by blanks (half or full width), tab, CR, LF,
//   vertical tab, form feed and NUL.
// Flags combine as the runtime allowed: one case conversion, one width, one kana direction.
// kWide with kNarrow, kKatakana with kHiragana, or any other bit raises RuntimeError 5.
// Widening runs before the kana swap and narrowing after it, so kNarrow | kKatakana turns が
// into ｶﾞ and kWide | kHiragana turns ｶﾞ into が.

#include <string_view>

#include "platform/text/encoding.h"

namespace platform {

namespace strconv {
constexpr int kUpperCase = 1;
constexpr int kLowerCase = 2;
constexpr int kProperCase = 3;
constexpr int kWide = 4;
constexpr int kNarrow = 8;
constexpr int kKatakana = 16;
constexpr int kHiragana = 32;
}  // namespace strconv

Text StrConv(std::u16string_view text, int conversion);

}  // namespace platform
