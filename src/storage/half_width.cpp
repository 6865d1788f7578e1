#include "storage/half_width.h"

namespace zob {
namespace {

using platform::Text;

// Each table lists the characters of one width and, at the same places, their forms in the other.

// The digits and Latin letters lie in the same order in both widths, this far apart.
constexpr char16_t kFullWidthOffset = u'０' - u'0';

constexpr std::u16string_view kSymbolsToHalf =
    u"＞＜＝　／＋＊￥］［．＾＠・－（）？！：；，、。「」＃％＆＿｜";
constexpr std::u16string_view kSymbolsFromFull = u"><= /+*\\][.^@･-()?!:;,､｡｢｣#%&_|";

// The blank is not here: it becomes two half-width blanks, the width of a full-width one.
constexpr std::u16string_view kSymbolsToFull = u"><=/+*\\][.^@-?!:;,､｡｢｣#%&_･|";
constexpr std::u16string_view kSymbolsFromHalf =
    u"＞＜＝／＋＊￥］［．＾＠ー？！：；，、。「」＃％＆＿・｜";

constexpr std::u16string_view kFullKana =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    u"ァィゥェォャュョッ";
constexpr std::u16string_view kHalfKana =
    u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ"
    u"ｧｨｩｪｫｬｭｮｯ";
constexpr std::u16string_view kVoicedKana = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr std::u16string_view kVoicedBases = u"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳ";
constexpr std::u16string_view kSemiVoicedKana = u"パピプペポ";
constexpr std::u16string_view kSemiVoicedBases = u"ﾊﾋﾌﾍﾎ";
constexpr char16_t kVoicedMark = u'ﾞ';
constexpr char16_t kSemiVoicedMark = u'ﾟ';

static_assert(kSymbolsToHalf.size() == 31 && kSymbolsFromFull.size() == 31);
static_assert(kSymbolsToFull.size() == 28 && kSymbolsFromHalf.size() == 28);
static_assert(kFullKana.size() == 55 && kHalfKana.size() == 55);
static_assert(kVoicedKana.size() == kVoicedBases.size());
static_assert(kSemiVoicedKana.size() == kSemiVoicedBases.size());

bool isHalfAlnum(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isFullAlnum(char16_t c) {
  return c >= kFullWidthOffset && isHalfAlnum(static_cast<char16_t>(c - kFullWidthOffset));
}

// c's form at the same place of `to` when `from` lists it.
bool appendListed(Text& out, char16_t c, std::u16string_view from, std::u16string_view to) {
  size_t at = from.find(c);
  if (at == std::u16string_view::npos) return false;
  out += to[at];
  return true;
}

// The full-width kana that the half-width base `c` and the sound mark `mark` stand for; 0 when
// they stand for none.
char16_t soundedKana(char16_t c, char16_t mark) {
  if (mark != kVoicedMark && mark != kSemiVoicedMark) return 0;
  std::u16string_view bases = mark == kVoicedMark ? kVoicedBases : kSemiVoicedBases;
  std::u16string_view kana = mark == kVoicedMark ? kVoicedKana : kSemiVoicedKana;
  size_t at = bases.find(c);
  return at == std::u16string_view::npos ? 0 : kana[at];
}

}  // namespace

Text toHalfWidthInput(std::u16string_view s) {
  Text out;
  for (char16_t c : s) {
    if (isFullAlnum(c)) {
      out += static_cast<char16_t>(c - kFullWidthOffset);
    } else if (!appendListed(out, c, kSymbolsToHalf, kSymbolsFromFull)) {
      out += c;
    }
  }
  return out;
}

Text alnumToFullWidth(std::u16string_view s) {
  Text out;
  out.reserve(s.size() * 2);  // a blank's two units are the most a unit becomes
  for (char16_t c : s) {
    if (isHalfAlnum(c)) {
      out += static_cast<char16_t>(c + kFullWidthOffset);
    } else if (c == u' ') {
      out += u"  ";
    } else if (!appendListed(out, c, kSymbolsToFull, kSymbolsFromHalf)) {
      out += c;
    }
  }
  return out;
}

Text kanaToHalfWidth(std::u16string_view s) {
  Text out;
  for (char16_t c : s) {
    if (appendListed(out, c, kVoicedKana, kVoicedBases)) {
      out += kVoicedMark;
    } else if (appendListed(out, c, kSemiVoicedKana, kSemiVoicedBases)) {
      out += kSemiVoicedMark;
    } else if (!appendListed(out, c, kFullKana, kHalfKana)) {
      out += c;
    }
  }
  return out;
}

Text kanaToFullWidth(std::u16string_view s) {
  Text out;
  for (size_t i = 0; i < s.size(); ++i) {
    char16_t sounded = i + 1 < s.size() ? soundedKana(s[i], s[i + 1]) : 0;
    if (sounded != 0) {
      out += sounded;
      ++i;
    } else if (!appendListed(out, s[i], kHalfKana, kFullKana)) {
      out += s[i];
    }
  }
  return out;
}

}  // namespace zob
