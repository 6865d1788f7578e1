#pragma once
// Walking UTF-8 texts one code point at a time, for the reader's text functions.

#include <string>
#include <string_view>

namespace reader {

// The code point starting at `at`, advancing `at` past it; a byte that starts no valid sequence
// counts as itself.
inline char32_t nextCodePoint(std::string_view text, std::size_t& at) {
  auto byte = static_cast<unsigned char>(text[at++]);
  int more = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  char32_t code = more == 0 ? byte : byte & (0x3F >> more);
  for (; more > 0 && at < text.size(); --more)
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  return code;
}

inline void appendCodePoint(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
    return;
  }
  int more = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLead[more] | (c >> (6 * more)));
  while (more-- > 0) text += static_cast<char>(0x80 | ((c >> (6 * more)) & 0x3F));
}

// The unified ideographs, their extensions and compatibility forms, and the iteration marks 々 and
// 〆.
inline bool isKanji(char32_t c) {
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) || c == U'々' || c == U'〆';
}

inline bool isAsciiDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

inline bool isLatinLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// The code point at `i`, or 0 past the end.
inline char32_t letterAt(std::u32string_view text, std::size_t i) {
  return i < text.size() ? text[i] : 0;
}

// Whether a UTF-8 text is empty or ends with a blank or line break, half- or full-width.
inline bool endsWithBlank(std::string_view text) {
  return text.empty() || text.back() == ' ' || text.back() == '\t' || text.back() == '\n' ||
         text.back() == '\r' || text.ends_with("　");
}

}  // namespace reader
