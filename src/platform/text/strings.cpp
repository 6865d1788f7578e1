/*
 * Cuts, searches, trims and recodes strings held as UTF-16 units or as CP932 bytes. The public
 * cutting and searching functions mostly pass to templates that serve both unit types, where
 * arguments are checked while still signed and 1-based positions become 0-based. Results are new
 * strings that do not refer to the argument's storage. Asc and Chr go through the CP932
 * conversion, while AscW and ChrW work on the unit itself.
 */
#include "platform/text/strings.h"

#include <algorithm>
#include <cstdint>

#include "platform/error.h"

namespace platform {
namespace {

// Text and Bytes share the cutting and searching rules; only the unit differs.
template <typename Char>
using View = std::basic_string_view<Char>;
template <typename Char>
using Str = std::basic_string<Char>;

template <typename Char>
Str<Char> leftOf(View<Char> s, int length) {
  // A negative length cast to size_t would be huge and return the whole text, so the check comes
  // first; substr itself cuts a length that reaches past the end.
  if (length < 0) throwBadArgument();
  return Str<Char>(s.substr(0, static_cast<size_t>(length)));
}

template <typename Char>
Str<Char> rightOf(View<Char> s, int length) {
  if (length < 0) throwBadArgument();
  // Limiting n to the size keeps the subtraction below from wrapping: 2 of "abcde" starts at 3, 9
  // of it at 0.
  size_t n = std::min(s.size(), static_cast<size_t>(length));
  return Str<Char>(s.substr(s.size() - n));
}

template <typename Char>
Str<Char> midOf(View<Char> s, int start, size_t length) {
  if (start < 1) throwBadArgument();
  size_t from = static_cast<size_t>(start) - 1;
  if (from >= s.size()) return {};
  return Str<Char>(s.substr(from, length));
}

template <typename Char>
Str<Char> midOf(View<Char> s, int start, int length) {
  if (length < 0) throwBadArgument();
  // The cast selects the size_t overload above; with an int this would call itself.
  return midOf(s, start, static_cast<size_t>(length));
}

template <typename Char>
int findFrom(int start, View<Char> s, View<Char> find) {
  if (start < 1) throwBadArgument();
  // The start may be one past the end, where an empty find still matches: in "abc" start 4 gives 4
  // and start 5 gives 0.
  if (s.empty() || static_cast<size_t>(start) > s.size() + 1) return 0;
  if (find.empty()) return start;
  size_t at = s.find(find, static_cast<size_t>(start) - 1);
  return at == View<Char>::npos ? 0 : static_cast<int>(at) + 1;
}

Text repeated(int count, char16_t unit) {
  if (count < 0) throwBadArgument();
  return Text(static_cast<size_t>(count), unit);
}

constexpr char16_t kBlank = u' ';

char16_t upperUnit(char16_t u) {
  // Full-width letters lie the same 0x20 apart as ASCII ones (ａ U+FF41, Ａ U+FF21), so one
  // subtraction serves both.
  if ((u >= u'a' && u <= u'z') || (u >= u'ａ' && u <= u'ｚ')) return u - (u'a' - u'A');
  return u;
}

char16_t lowerUnit(char16_t u) {
  if ((u >= u'A' && u <= u'Z') || (u >= u'Ａ' && u <= u'Ｚ')) return u + (u'a' - u'A');
  return u;
}

// A template, so that the map is inlined into the loop.
template <class Map>
Text mapUnits(std::u16string_view text, Map map) {
  Text out(text);
  std::transform(out.begin(), out.end(), out.begin(), map);
  return out;
}

int16_t asInteger(unsigned value) {
  // Values from 0x8000 up come out negative: 0x8140 is 33088 and becomes 33088 - 65536 = -32448.
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

}  // namespace

void throwBadArgument() {
  throw RuntimeError(err::kBadCallOrArgument, "Invalid procedure call or argument");
}

int Len(std::u16string_view text) {
  return static_cast<int>(text.size());
}
Text Left(std::u16string_view text, int length) {
  return leftOf(text, length);
}
Text Right(std::u16string_view text, int length) {
  return rightOf(text, length);
}
Text Mid(std::u16string_view text, int start) {
  return midOf(text, start, Text::npos);
}
Text Mid(std::u16string_view text, int start, int length) {
  return midOf(text, start, length);
}

int InStr(std::u16string_view text, std::u16string_view find) {
  return findFrom(1, text, find);
}
int InStr(int start, std::u16string_view text, std::u16string_view find) {
  return findFrom(start, text, find);
}

int InStrRev(std::u16string_view text, std::u16string_view find, int start) {
  if (start == 0 || start < -1) throwBadArgument();
  if (text.empty()) return 0;
  size_t end = start == -1 ? text.size() : static_cast<size_t>(start);
  if (end > text.size()) return 0;
  if (find.empty()) return static_cast<int>(end);
  // Cutting at end first keeps the whole match before it: for "bc" in "abcabc", start 5 searches
  // "abcab" and gives 2, start 6 gives 5.
  size_t at = text.substr(0, end).rfind(find);
  return at == std::u16string_view::npos ? 0 : static_cast<int>(at) + 1;
}

Text Space(int count) {
  return repeated(count, kBlank);
}
Text String(int count, char16_t unit) {
  return repeated(count, unit);
}

int lenB(std::string_view bytes) {
  return static_cast<int>(bytes.size());
}
Bytes leftB(std::string_view bytes, int length) {
  return leftOf(bytes, length);
}
Bytes rightB(std::string_view bytes, int length) {
  return rightOf(bytes, length);
}
Bytes midB(std::string_view bytes, int start) {
  return midOf(bytes, start, Bytes::npos);
}
Bytes midB(std::string_view bytes, int start, int length) {
  return midOf(bytes, start, length);
}
int inStrB(int start, std::string_view bytes, std::string_view find) {
  return findFrom(start, bytes, find);
}

Text LTrim(std::u16string_view text) {
  size_t first = text.find_first_not_of(kBlank);
  // npos means an empty text or nothing but blanks; substr from npos would throw.
  return first == text.npos ? Text() : Text(text.substr(first));
}
Text RTrim(std::u16string_view text) {
  size_t last = text.find_last_not_of(kBlank);
  return last == text.npos ? Text() : Text(text.substr(0, last + 1));
}
// One copy of the kept part: a rewrite of every cell trims each.
Text Trim(std::u16string_view text) {
  const size_t first = text.find_first_not_of(kBlank);
  if (first == text.npos) return Text();
  // Since first exists, a last non-blank exists too and is not before it: " ab " has 1 and 2, so
  // the length is 2.
  return Text(text.substr(first, text.find_last_not_of(kBlank) - first + 1));
}

Text UCase(std::u16string_view text) {
  return mapUnits(text, [](char16_t u) { return upperUnit(u); });
}
Text LCase(std::u16string_view text) {
  return mapUnits(text, [](char16_t u) { return lowerUnit(u); });
}

int Asc(std::u16string_view text) {
  if (text.empty()) throwBadArgument();
  Bytes code = toBytes(text.substr(0, 1));
  // char may be signed: without the cast a byte such as 0x82 could turn negative and spoil the
  // combined code.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(code[i]); };
  if (code.size() == 1) return byte(0);
  return asInteger((byte(0) << 8) | byte(1));
}

Text Chr(int code) {
  if (code >= 0 && code <= 0xFF) return toText(Bytes(1, static_cast<char>(code)));
  if (code < -0x8000 || code > 0xFFFF) throwBadArgument();
  // Both spellings of a code meet here: -32448 and 33088 are 0x8140, lead byte 0x81.
  auto pair = static_cast<uint16_t>(code);
  auto lead = static_cast<unsigned char>(pair >> 8);
  if (!isLeadByte(lead)) throwBadArgument();
  return toText(Bytes{static_cast<char>(lead), static_cast<char>(pair & 0xFF)});
}

int AscW(std::u16string_view text) {
  if (text.empty()) throwBadArgument();
  return asInteger(text[0]);
}

Text ChrW(int code) {
  if (code < -0x8000 || code > 0xFFFF) throwBadArgument();
  // The mask brings a negative code back to its unit: -1 gives U+FFFF.
  return Text(1, static_cast<char16_t>(code & 0xFFFF));
}

}  // namespace platform
