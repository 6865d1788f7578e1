#pragma once
// The runtime's string functions.
//
// On Text they count UTF-16 units and compare them binary (unit by unit, no case or width
// folding); positions are 1-based as the runtime had them. The byte-wise functions (lenB ...)
// work on CP932 Bytes and count plain bytes: they never look at character boundaries, so a cut
// may split a double-byte character and the caller decides what to do with the half.
// A bad argument (a negative length, a start below 1, an empty text for Asc, a code that is no
// character) raises RuntimeError 5, as the runtime did.

#include <string_view>

#include "platform/text/encoding.h"

namespace platform {

// Raises RuntimeError 5 (invalid procedure call or argument).
[[noreturn]] void throwBadArgument();

int Len(std::u16string_view text);
Text Left(std::u16string_view text, int length);
Text Right(std::u16string_view text, int length);
// From start to the end, or at most length units; a start past the end gives "".
Text Mid(std::u16string_view text, int start);
Text Mid(std::u16string_view text, int start, int length);

// Position of the first occurrence of find at or after start, 0 when there is none. An empty
// find gives start while start <= Len(text) + 1, but nothing is found in an empty text.
int InStr(std::u16string_view text, std::u16string_view find);
int InStr(int start, std::u16string_view text, std::u16string_view find);
// Position of the last occurrence of find that ends at or before start (-1: the end of text),
// 0 when there is none or start is past the end. An empty find gives start.
int InStrRev(std::u16string_view text, std::u16string_view find, int start = -1);

Text Space(int count);
Text String(int count, char16_t unit);

int lenB(std::string_view bytes);
Bytes leftB(std::string_view bytes, int length);
Bytes rightB(std::string_view bytes, int length);
Bytes midB(std::string_view bytes, int start);
Bytes midB(std::string_view bytes, int start, int length);
// InStr on bytes: matches may start on a trail byte.
int inStrB(int start, std::string_view bytes, std::string_view find);

// Remove half-width blanks (U+0020) only; a full-width blank (U+3000) is text.
Text Trim(std::u16string_view text);
Text LTrim(std::u16string_view text);
Text RTrim(std::u16string_view text);

// Change the case of ASCII letters and full-width Latin letters; nothing else.
Text UCase(std::u16string_view text);
Text LCase(std::u16string_view text);

// The CP932 code of the first character as the runtime's 16-bit Integer: 0..255 for a one-byte
// character, the two bytes as a signed value for a double-byte one ("あ", 0x82A0, is -32096).
// A character CP932 cannot hold gives the code of "?".
int Asc(std::u16string_view text);
// The character of a CP932 code: 0..255, or a double-byte code given as above or as 0x8140..
// 0xFCFC (its first byte must be a lead byte).
Text Chr(int code);
// The first UTF-16 unit as a signed 16-bit value, and back (-32768..65535).
int AscW(std::u16string_view text);
Text ChrW(int code);

}  // namespace platform
