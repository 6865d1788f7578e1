#pragma once
// The words a Japanese screen reader says for the marks, units, symbols and foreign letters a
// CP932 table can hold (○ as マル, ㎏ as キログラム, ㈱ as カブシキガイシャ, α as アルファ), and
// the names of the punctuation marks, said when one is all a text holds (a typed "." as ドット).

#include <string_view>

namespace reader {

// The word for a sign or letter, or empty when it has none here (kana, kanji, ASCII letters and
// digits, and the signs the text step reads by what stands around them).
std::string_view signName(char32_t c);

// The name of a punctuation mark (、 as テン, ? as ハテナ), or empty for any other letter.
std::string_view punctuationName(char32_t c);

// Whether a code point is one of Unicode's private use ones: CP932's user-defined characters,
// which have no shape anyone else shares.
inline bool isPrivateUse(char32_t c) {
  return c >= 0xE000 && c <= 0xF8FF;
}

}  // namespace reader
