/*
 * Turns one string into another in up to four passes: case, widening, kana swap, narrowing.
 * StrConv rejects a bad flag set before any work, then hands each pass the result of the one
 * before. The passes work on single UTF-16 units and leave a unit they have no form for as it is.
 * The only shared state is the narrowing table, built on first use and only read from then on.
 */
#include "platform/text/strconv.h"

#include <unordered_map>

#include "platform/text/strings.h"

namespace platform {
namespace {

using strconv::kHiragana;
using strconv::kKatakana;
using strconv::kLowerCase;
using strconv::kNarrow;
using strconv::kProperCase;
using strconv::kUpperCase;
using strconv::kWide;

constexpr char16_t kHalfKanaFirst = u'｡';  // U+FF61
constexpr char16_t kHalfKanaLast = u'ﾟ';   // U+FF9F
constexpr char16_t kVoicedMark = u'ﾞ';
constexpr char16_t kSemiVoicedMark = u'ﾟ';

// The full-width forms of the half-width katakana block, U+FF61 to U+FF9F in order.
constexpr std::u16string_view kWideKana =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
    u"マミムメモヤユヨラリルレロワン゛゜";
// wideKana indexes by the distance from U+FF61, so a kana left out would shift all that follow it
// and let the last index run past the end.
static_assert(kWideKana.size() == kHalfKanaLast - kHalfKanaFirst + 1);

bool isHalfKana(char16_t u) {
  return u >= kHalfKanaFirst && u <= kHalfKanaLast;
}

// Needs isHalfKana(half), as the index is not checked: ｱ (U+FF71) is entry 16, ア.
char16_t wideKana(char16_t half) {
  return kWideKana[half - kHalfKanaFirst];
}

// The one full-width kana that a half-width kana and a sound mark stand for, or 0. Only the
// pairs CP932 holds combine: ﾜﾞ has no CP932 form and stays two characters.
char16_t combinedKana(char16_t half, char16_t mark) {
  // Unicode puts the voiced kana right after the plain one and the semi-voiced one after that: ハ
  // U+30CF, バ U+30D0, パ U+30D1. ヴ does not follow ウ, hence its own case below.
  bool haRow = half >= u'ﾊ' && half <= u'ﾎ';
  if (mark == kSemiVoicedMark) return haRow ? wideKana(half) + 2 : 0;
  if (mark != kVoicedMark) return 0;
  if (half == u'ｳ') return u'ヴ';
  if ((half >= u'ｶ' && half <= u'ﾄ') || haRow) return wideKana(half) + 1;
  return 0;
}

// Full-width characters to their half-width text (one or two units), built once from the
// same tables that widen, so the two directions cannot drift apart.
class NarrowTable {
 public:
  NarrowTable() {
    for (char16_t c = u'!'; c <= u'~'; ++c) add(c + kFullAsciiOffset, Text(1, c));
    add(u'　', u" ");
    // The loop above already maps ＼ to a backslash; ￥ needs an entry too because widening produces
    // it.
    add(u'￥', u"\\");
    add(u'￣', u"~");
    for (char16_t half = kHalfKanaFirst; half <= kHalfKanaLast; ++half) {
      add(wideKana(half), Text(1, half));
      for (char16_t mark : {kVoicedMark, kSemiVoicedMark}) {
        // narrow looks up single units, so ガ needs an entry of its own; 0 marks a pair that does
        // not combine.
        if (char16_t full = combinedKana(half, mark)) add(full, Text{half, mark});
      }
    }
  }
  const Text* find(char16_t full) const {
    auto it = halves_.find(full);
    return it == halves_.end() ? nullptr : &it->second;
  }
  static constexpr char16_t kFullAsciiOffset = u'！' - u'!';

 private:
  void add(char16_t full, Text half) { halves_.emplace(full, std::move(half)); }
  std::unordered_map<char16_t, Text> halves_;
};

const NarrowTable& narrowTable() {
  static const NarrowTable table;
  return table;
}

char16_t wideAscii(char16_t u) {
  // The blank breaks the fixed offset: U+0020 + 0xFEE0 would be U+FF00, not U+3000.
  if (u == u' ') return u'　';
  if (u == u'\\') return u'￥';
  return u + NarrowTable::kFullAsciiOffset;
}

Text widen(std::u16string_view text) {
  Text out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t u = text[i];
    if (u >= u' ' && u <= u'~') {
      out.push_back(wideAscii(u));
    } else if (!isHalfKana(u)) {
      out.push_back(u);
    } else if (char16_t full = i + 1 < text.size() ? combinedKana(u, text[i + 1]) : 0) {
      out.push_back(full);
      // The mark is already part of the combined kana; read again it would come out as ゛ or ゜.
      ++i;
    } else {
      out.push_back(wideKana(u));
    }
  }
  return out;
}

Text narrow(std::u16string_view text) {
  const NarrowTable& table = narrowTable();
  Text out;
  out.reserve(text.size());
  for (char16_t u : text) {
    if (const Text* half = table.find(u)) {
      out += *half;
    } else {
      out.push_back(u);
    }
  }
  return out;
}

constexpr char16_t kKanaOffset = u'ア' - u'あ';

bool isSwappableHiragana(char16_t u) {
  return (u >= u'ぁ' && u <= u'ゔ') || u == u'ゝ' || u == u'ゞ';
}

Text toKatakana(std::u16string_view text) {
  Text out(text);
  for (char16_t& u : out) {
    if (isSwappableHiragana(u)) u += kKanaOffset;
  }
  return out;
}

Text toHiragana(std::u16string_view text) {
  Text out(text);
  for (char16_t& u : out) {
    // A unit below the offset wraps to a high value outside the hiragana ranges: A (0x41) gives
    // 0xFFE1 and stays.
    if (isSwappableHiragana(u - kKanaOffset)) u -= kKanaOffset;
  }
  return out;
}

bool isWordSeparator(char16_t u) {
  return u == u' ' || u == u'　' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\v' ||
         u == u'\f' || u == u'\0';
}

Text properCase(std::u16string_view text) {
  Text out = LCase(text);
  bool wordStart = true;
  for (char16_t& u : out) {
    if (isWordSeparator(u)) {
      wordStart = true;
    } else if (wordStart) {
      // Any non-separator uses up the word start, even one without case: "3RD" gives "3rd".
      u = UCase(std::u16string_view(&u, 1))[0];
      wordStart = false;
    }
  }
  return out;
}

Text changeCase(std::u16string_view text, int caseBits) {
  // kProperCase is both case bits together, so the caller's mask lets through 0 to 3; 0 keeps the
  // text.
  switch (caseBits) {
    case kUpperCase:
      return UCase(text);
    case kLowerCase:
      return LCase(text);
    case kProperCase:
      return properCase(text);
    default:
      return Text(text);
  }
}

void checkConversion(int conversion) {
  constexpr int kKnown = kProperCase | kWide | kNarrow | kKatakana | kHiragana;
  auto both = [&](int a, int b) { return (conversion & (a | b)) == (a | b); };
  if ((conversion & ~kKnown) != 0 || both(kWide, kNarrow) || both(kKatakana, kHiragana))
    throwBadArgument();
}

}  // namespace

Text StrConv(std::u16string_view text, int conversion) {
  checkConversion(conversion);
  Text out = changeCase(text, conversion & kProperCase);
  if (conversion & kWide) out = widen(out);
  if (conversion & kKatakana) out = toKatakana(out);
  if (conversion & kHiragana) out = toHiragana(out);
  if (conversion & kNarrow) out = narrow(out);
  return out;
}

}  // namespace platform
