#include "platform/text/encoding.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

constexpr char16_t kNoChar = 0xFFFF;
constexpr char16_t kStrayBase = 0xDC00;

// Both directions of CP932 are read once from iconv into flat tables: conversion is on the
// path of every record read and written, and the tables make it a lookup per character.
struct Cp932Tables {
  std::array<char16_t, 256> single{};
  std::array<char16_t, 65536> pair{};
  std::array<uint16_t, 65536> encode{};  // 0: not in CP932 (U+0000 is handled apart)
  bool asciiSame = false;                // bytes 0x00 .. 0x7F decode to the same code points
  bool asciiEncodesSame = false;         // and U+0001 .. U+007F encode to those bytes

  Cp932Tables() {
    single.fill(kNoChar);
    pair.fill(kNoChar);
    encode.fill(0);
    iconv_t dec = iconv_open("UTF-16LE", "CP932");
    iconv_t enc = iconv_open("CP932", "UTF-16LE");
    if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("iconv has no CP932");
    for (int b = 0; b < 256; ++b) {
      if (isLeadByte(static_cast<unsigned char>(b))) continue;
      char in[1] = {static_cast<char>(b)};
      single[b] = decodeOne(dec, in, 1);
    }
    asciiSame = true;
    for (int b = 0; b < 0x80; ++b) asciiSame = asciiSame && single[b] == b;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (!isLeadByte(static_cast<unsigned char>(lead))) continue;
      for (int trail = 0x40; trail <= 0xFC; ++trail) {
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        pair[(lead << 8) | trail] = decodeOne(dec, in, 2);
      }
    }
    for (uint32_t u = 1; u < 0x10000; ++u) {
      if (u >= 0xD800 && u <= 0xDFFF) continue;
      encode[u] = encodeOne(enc, static_cast<char16_t>(u));
    }
    asciiEncodesSame = true;
    for (uint32_t u = 1; u < 0x80; ++u) asciiEncodesSame = asciiEncodesSame && encode[u] == u;
    iconv_close(dec);
    iconv_close(enc);
  }

  static char16_t decodeOne(iconv_t cd, char* in, size_t len) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char out[8];
    char* op = out;
    size_t outLeft = sizeof out;
    size_t inLeft = len;
    if (iconv(cd, &in, &inLeft, &op, &outLeft) == static_cast<size_t>(-1) || inLeft != 0 ||
        op - out != 2)
      return kNoChar;
    return static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                 (static_cast<unsigned char>(out[1]) << 8));
  }

  static uint16_t encodeOne(iconv_t cd, char16_t u) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    char* ip = in;
    size_t inLeft = 2;
    char out[8];
    char* op = out;
    size_t outLeft = sizeof out;
    if (iconv(cd, &ip, &inLeft, &op, &outLeft) == static_cast<size_t>(-1)) return 0;
    auto n = op - out;
    if (n == 1) return static_cast<unsigned char>(out[0]);
    if (n == 2)
      return static_cast<uint16_t>((static_cast<unsigned char>(out[0]) << 8) |
                                   static_cast<unsigned char>(out[1]));
    return 0;
  }
};

const Cp932Tables& tables() {
  static const Cp932Tables t;
  return t;
}

bool isHighSurrogate(char16_t u) {
  return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char16_t u) {
  return u >= 0xDC00 && u <= 0xDFFF;
}

// Sixteen characters of a run of ASCII at once: the compiler makes vector instructions of the
// test and the conversion where the processor has them.
using SixteenBytes = uint8_t __attribute__((vector_size(16)));
using SixteenUnits = uint16_t __attribute__((vector_size(32)));

// The bits of four UTF-16 units read as one word that are set only in a unit above ASCII.
constexpr uint64_t kAboveAsciiUnits = 0xFF80FF80FF80FF80ULL;

// Writes the sixteen units at `in` as their bytes when all are ASCII; false (nothing written)
// otherwise.
bool putSixteenAsciiUnits(const char16_t* in, char* out) {
  uint64_t four[4];
  std::memcpy(four, in, sizeof four);
  if ((four[0] | four[1] | four[2] | four[3]) & kAboveAsciiUnits) return false;
  SixteenUnits units;
  std::memcpy(&units, in, sizeof units);
  const SixteenBytes bytes = __builtin_convertvector(units, SixteenBytes);
  std::memcpy(out, &bytes, sizeof bytes);
  return true;
}

// Writes the sixteen bytes at `in` as their units when all are ASCII; false (nothing written)
// otherwise.
bool putSixteenAsciiBytes(const char* in, char16_t* out) {
  uint64_t eight[2];
  std::memcpy(eight, in, sizeof eight);
  if ((eight[0] | eight[1]) & 0x8080808080808080ULL) return false;
  SixteenBytes bytes;
  std::memcpy(&bytes, in, sizeof bytes);
  const SixteenUnits units = __builtin_convertvector(bytes, SixteenUnits);
  std::memcpy(out, &units, sizeof units);
  return true;
}

// Whether the character at `at` would, written back, pair with the stray byte before it: a
// character with two codes (the NEC-selected rows, the NEC and IBM duplicates) is written in the
// one the table gives, and that code's first byte may make a whole character with a stray lead
// byte that the code read did not. Such a character is read as stray bytes too, so that a text
// read and written back is the same bytes and reads back the same.
bool wouldPairWhenWritten(const Cp932Tables& t, unsigned char stray, std::string_view bytes,
                          size_t at) {
  if (!isLeadByte(stray) || at + 1 >= bytes.size()) return false;
  const auto first = static_cast<unsigned char>(bytes[at]);
  const auto code = static_cast<uint16_t>(first << 8 | static_cast<unsigned char>(bytes[at + 1]));
  if (!isLeadByte(first) || t.pair[code] == kNoChar) return false;
  const uint16_t written = t.encode[t.pair[code]];
  if (written == code || written == 0) return false;
  const int writtenFirst = written > 0xFF ? written >> 8 : written;
  return t.pair[(stray << 8) | writtenFirst] != kNoChar;
}

}  // namespace

Bytes toBytes(std::u16string_view text) {
  Bytes out;
  appendBytes(out, text);
  return out;
}

// The bytes are written into room made for two bytes a unit, which is the most they can take.
void appendBytes(Bytes& out, std::u16string_view text) {
  const auto& t = tables();
  const size_t start = out.size();
  out.resize(start + text.size() * 2);
  char* byte = out.data() + start;
  for (size_t i = 0; i < text.size(); ++i) {
    // A run of ASCII units, mostly blanks and digits in a table's text, goes sixteen units at a
    // time: each stands for its own byte (U+0000 for the byte 0 as well).
    while (t.asciiEncodesSame && i + 16 <= text.size() &&
           putSixteenAsciiUnits(text.data() + i, byte)) {
      byte += 16;
      i += 16;
    }
    if (i == text.size()) break;
    char16_t u = text[i];
    if (u < 0x80 && t.asciiEncodesSame) {
      *byte++ = static_cast<char>(u);
    } else if (u == 0) {
      *byte++ = '\0';
    } else if (isHighSurrogate(u)) {
      if (i + 1 < text.size() && isLowSurrogate(text[i + 1])) ++i;
      *byte++ = '?';
    } else if (u >= kStrayBase && u <= kStrayBase + 0xFF) {
      *byte++ = static_cast<char>(u - kStrayBase);
    } else if (isLowSurrogate(u)) {
      *byte++ = '?';
    } else if (uint16_t code = t.encode[u]; code == 0) {
      *byte++ = '?';
    } else if (code > 0xFF) {
      *byte++ = static_cast<char>(code >> 8);
      *byte++ = static_cast<char>(code & 0xFF);
    } else {
      *byte++ = static_cast<char>(code);
    }
  }
  out.resize(byte - out.data());
}

Text toText(std::string_view bytes) {
  Text out;
  appendText(out, bytes);
  return out;
}

// The units are written into room made for one unit a byte, which is the most they can take.
void appendText(Text& out, std::string_view bytes) {
  const auto& t = tables();
  const size_t start = out.size();
  out.resize(start + bytes.size());
  char16_t* unit = out.data() + start;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A run of ASCII bytes, mostly blanks in a record, goes sixteen bytes at a time: no byte of
    // it can be a lead byte, and each stands for itself.
    while (t.asciiSame && i + 16 <= bytes.size() && putSixteenAsciiBytes(bytes.data() + i, unit)) {
      unit += 16;
      i += 16;
    }
    if (i == bytes.size()) break;
    auto b = static_cast<unsigned char>(bytes[i]);
    if (isLeadByte(b) && i + 1 < bytes.size()) {
      char16_t c = t.pair[(b << 8) | static_cast<unsigned char>(bytes[i + 1])];
      if (c != kNoChar) {
        *unit++ = c;
        ++i;
        continue;
      }
    }
    char16_t c = t.single[b];
    if (c != kNoChar) {
      *unit++ = c;
      continue;
    }
    *unit++ = static_cast<char16_t>(kStrayBase + b);
    while (wouldPairWhenWritten(t, b, bytes, i + 1)) {
      b = static_cast<unsigned char>(bytes[++i]);
      *unit++ = static_cast<char16_t>(kStrayBase + b);
    }
  }
  out.resize(unit - out.data());
}

int cp932Width(char16_t unit) {
  if (unit >= kStrayBase && unit <= kStrayBase + 0xFF) return 1;
  if (unit >= 0xD800 && unit <= 0xDFFF) return 1;
  return tables().encode[unit] > 0xFF ? 2 : 1;
}

namespace {

// How many units of `text` from `from` on are below 0x80, four at a time through a run of them.
size_t asciiUnits(std::u16string_view text, size_t from) {
  size_t end = from;
  for (; end + 4 <= text.size(); end += 4) {
    uint64_t four;
    std::memcpy(&four, text.data() + end, sizeof four);
    if (four & kAboveAsciiUnits) break;
  }
  while (end < text.size() && text[end] < 0x80) ++end;
  return end - from;
}

// The code points of a text, a surrogate pair as one, a lone surrogate as U+FFFD; a run of
// ASCII units, each a code point of its own, is handed to `ascii` whole (from, count).
template <class Ascii, class Visit>
void forEachCodePoint(std::u16string_view text, Ascii ascii, Visit visit) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (const size_t run = asciiUnits(text, i)) {
      ascii(i, run);
      i += run;
      if (i == text.size()) return;
    }
    uint32_t cp = text[i];
    if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    visit(cp);
  }
}

int utf8Length(uint32_t cp) {
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

}  // namespace

// Measured first and written in place, not pushed byte by byte: the headless host's transcript
// takes every text put on the clipboard, a whole table's among them.
void appendUtf8(std::string& out, std::u16string_view text) {
  size_t length = 0;
  forEachCodePoint(
      text, [&length](size_t, size_t count) { length += count; },
      [&length](uint32_t cp) { length += utf8Length(cp); });
  const size_t start = out.size();
  out.resize(start + length);
  char* at = out.data() + start;
  auto put = [&at](uint32_t byte) { *at++ = static_cast<char>(byte); };
  const auto copyAscii = [&at, text](size_t from, size_t count) {
    for (size_t k = 0; k < count; ++k) at[k] = static_cast<char>(text[from + k]);
    at += count;
  };
  forEachCodePoint(text, copyAscii, [&put](uint32_t cp) {
    switch (utf8Length(cp)) {
      case 1:
        put(cp);
        break;
      case 2:
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
        break;
      case 3:
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
        break;
      default:
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
  });
}

std::string toUtf8(std::u16string_view text) {
  std::string out;
  appendUtf8(out, text);
  return out;
}

bool isUtf8(std::string_view bytes) {
  size_t i = 0;
  auto byteAt = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  while (i < bytes.size()) {
    const unsigned char b = byteAt(i);
    if (b < 0x80) {
      ++i;
      continue;
    }
    // The sequence's length and the range its second byte must lie in: narrower than 80-BF
    // after E0, ED, F0 and F4, which would otherwise begin an overlong form, a surrogate or a
    // code point past U+10FFFF.
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      length = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      length = 3;
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (i + length > bytes.size() || byteAt(i + 1) < low || byteAt(i + 1) > high) return false;
    for (size_t k = 2; k < length; ++k)
      if ((byteAt(i + k) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

Text fromUtf8(std::string_view utf8) {
  Text out;
  out.reserve(utf8.size());
  size_t i = 0;
  auto byteAt = [&](size_t k) { return static_cast<unsigned char>(utf8[k]); };
  while (i < utf8.size()) {
    unsigned char b = byteAt(i);
    uint32_t cp = 0xFFFD;
    size_t len = 1;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      len = 4;
    }
    if (len > 1) {
      bool whole = i + len <= utf8.size();
      for (size_t k = 1; whole && k < len; ++k) whole = (byteAt(i + k) & 0xC0) == 0x80;
      if (whole) {
        cp = b & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (byteAt(i + k) & 0x3F);
      } else {
        len = 1;
      }
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

}  // namespace platform
