#pragma once
// The two string types of the system and the conversion between them.
//
// Text is what the Windows runtime calls a String: UTF-16 code units, counted by Len/Mid.
// Bytes holds CP932 (Microsoft Shift-JIS) bytes: records, cells and every byte width.
// Conversion follows the Microsoft CP932 table (0x815C = U+2015, 0x8160 = U+FF5E,
// 0x817C = U+FF0D). A byte that is not part of a whole CP932 character decodes to
// U+DC00 + byte and encodes back to that byte, so a stray half of a character survives a
// round trip. A character that CP932 cannot hold encodes as "?".

#include <string>
#include <string_view>

namespace platform {

using Text = std::u16string;
using Bytes = std::string;

Bytes toBytes(std::u16string_view text);
// toBytes of the text added to the end of out.
void appendBytes(Bytes& out, std::u16string_view text);
Text toText(std::string_view bytes);
// toText of the bytes added to the end of out.
void appendText(Text& out, std::string_view bytes);

// UTF-8 for the host side (file names, standard output, Qt); unpaired surrogates become U+FFFD.
std::string toUtf8(std::u16string_view text);
// `text` in UTF-8 after what `out` holds.
void appendUtf8(std::string& out, std::u16string_view text);
Text fromUtf8(std::string_view utf8);
// Whether the bytes are well-formed UTF-8: no stray continuation byte, no sequence cut short,
// written longer than needed, or standing for a surrogate or a code point past U+10FFFF.
bool isUtf8(std::string_view bytes);

// True for a CP932 lead byte (0x81-0x9F, 0xE0-0xFC).
constexpr bool isLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// How many CP932 bytes one UTF-16 unit takes (1 or 2); a stray-byte unit takes 1.
int cp932Width(char16_t unit);

}  // namespace platform
