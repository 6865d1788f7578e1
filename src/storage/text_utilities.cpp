#include "storage/text_utilities.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/text.h"
#include "storage/records.h"

namespace zob {

using platform::Bytes;
using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;
using platform::Text;
using platform::Trim;
using platform::Val;

namespace {

// Only this much of a range list is read; the rest is dropped.

// The first hit of a forward search tried from start positions top, top - 1, ... low. The hit
// from a start is the first occurrence at or after it, so only when nothing lies at or after
// top does a lower start matter, and then it finds the last occurrence that begins below top.
int firstHitSearchingDown(std::u16string_view s, std::u16string_view find, int top, int low) {
  if (top < low) return 0;
  if (int hit = InStr(top, s, find)) return hit;
  if (top < 2) return 0;
  size_t at = s.rfind(find, static_cast<size_t>(top) - 2);
  if (at == std::u16string_view::npos || static_cast<int>(at) + 1 < low) return 0;
  return static_cast<int>(at) + 1;
}

struct DigitRun {
  int start = 0;  // 0: no digit at all
  int length = 0;
};

DigitRun lastDigitRun(std::u16string_view s) {
  DigitRun last;
  size_t i = 0;
  while (i < s.size()) {
    if (!isDigit(s[i])) {
      ++i;
      continue;
    }
    size_t start = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    last = {static_cast<int>(start) + 1, static_cast<int>(i - start)};
  }
  return last;
}

// A number as Str prints it, trimmed, with every digit and sign turned into a "0" digit place.
Text digitPlaces(double x) {
  Text places = Trim(platform::Str(x));
  for (char16_t& u : places) {
    if (isDigit(u) || u == u'+' || u == u'-') u = u'0';
  }
  return places;
}

// A digit-place pattern cut after its first ".": "00.000" is "00." and "000".
struct PatternParts {
  Text integer;
  Text fraction;
  bool hasPoint = false;
};

PatternParts splitAtPoint(const Text& pattern) {
  int point = InStr(pattern, u".");
  if (point == 0) return {pattern, Text(), false};
  return {Left(pattern, point), Mid(pattern, point + 1), true};
}

// The second on a tie; equally long parts hold the same places anyway.
const Text& longer(const Text& a, const Text& b) {
  return Len(a) > Len(b) ? a : b;
}

// The integer places of the column. With a point on one side only, that side's places win only
// when they outnumber the whole other pattern.
Text integerPlaces(const PatternParts& a, const PatternParts& b) {
  if (a.hasPoint && b.hasPoint) return longer(a.integer, b.integer);
  if (!a.hasPoint && !b.hasPoint) return a.integer;
  const PatternParts& pointed = a.hasPoint ? a : b;
  const PatternParts& whole = a.hasPoint ? b : a;
  return Len(pointed.integer) - 1 > Len(whole.integer) ? pointed.integer : whole.integer;
}

void dropLeading(Text& list, std::u16string_view units) {
  list.erase(0, list.find_first_not_of(units));
}

// The element of a list: the text before its first "/", or the whole list.
Text firstElement(const Text& list, int slash) {
  return slash == 0 ? list : Left(list, slash - 1);
}

// Lead bytes as the line cutters take them: 0x80 opens a character here too.
bool isCutLeadByte(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Lead bytes and everything above them up to 0xFF: a byte that cannot close a character.
bool isHighBlockByte(unsigned char b) {
  return (b >= 0x80 && b <= 0x9F) || b >= 0xE0;
}

}  // namespace

int instrLast(std::u16string_view s, std::u16string_view sub) {
  return firstHitSearchingDown(s, sub, Len(s), 1);
}

Text withTrailingBackslash(const Text& folder) {
  return folder.ends_with(u'\\') ? folder : folder + u'\\';
}

int instrNth(std::u16string_view s, int n, std::u16string_view sep) {
  if (n <= 0 || sep.empty()) return 0;
  int hit = 0;
  int from = 1;
  for (int found = 0; found < n; ++found) {
    hit = InStr(from, s, sep);
    if (hit == 0) return 0;
    from = hit + Len(sep);
  }
  return hit;
}

int countOccurrences(std::u16string_view s, std::u16string_view sub, int& start) {
  if (start == 0) start = 1;
  if (sub.empty()) return 0;
  int count = 0;
  for (int hit = InStr(start, s, sub); hit != 0; hit = InStr(hit + Len(sub), s, sub)) ++count;
  return count;
}

int rinstrS(std::u16string_view s, std::u16string_view pat, int start) {
  return firstHitSearchingDown(s, pat, Len(s) - 1, std::max(start, 1));
}

Text lastNumberText(std::u16string_view s) {
  DigitRun run = lastDigitRun(s);
  return run.start == 0 ? Text() : Mid(s, run.start, run.length);
}

int lastNumberPos(std::u16string_view s) {
  return lastDigitRun(s).start;
}

namespace {

// The position (from 1) of the first unit of t that is neither a digit nor the first ".";
// 0 when there is none.
int firstNonNumberUnit(std::u16string_view t) {
  bool pointSeen = false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (isDigit(t[i])) continue;
    if (t[i] == u'.' && !pointSeen) {
      pointSeen = true;
      continue;
    }
    return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

int isNumericText(std::u16string_view s) {
  const Text t = Trim(s);
  if (Val(t) != 0) return 0;
  return t.empty() ? -1 : firstNonNumberUnit(t);
}

namespace {

bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// A trimmed cell of the form [-]digits[.digits] or [-].digits; false for any other form, which
// the texts then read.
bool plainDecimal(std::string_view t, bool& negative, bool& allZero) {
  negative = !t.empty() && t.front() == '-';
  if (negative) t.remove_prefix(1);
  bool pointSeen = false, digitSeen = false;
  allZero = true;
  for (char c : t) {
    if (isAsciiDigit(c)) {
      digitSeen = true;
      allZero = allZero && c == '0';
    } else if (c == '.' && !pointSeen) {
      pointSeen = true;
    } else {
      return false;
    }
  }
  return digitSeen;
}

// The value of digits[.digits] or .digits. Up to 15 digits in all make a whole number that a
// double holds exactly, and so is the power of ten that the places after the point divide it by:
// the division's one rounding then gives the double nearest the decimal, as the decimal reading
// does at several times the cost, and the statistics read every cell of their items.
double plainDecimalValue(std::string_view digits) {
  constexpr int kExactDigits = 15;
  constexpr double kPowersOfTen[kExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::uint64_t whole = 0;
  int count = 0, places = 0;
  bool pointSeen = false;
  for (char c : digits) {
    if (c == '.') {
      pointSeen = true;
      continue;
    }
    if (++count > kExactDigits) break;
    whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    if (pointSeen) ++places;
  }
  if (count <= kExactDigits) return static_cast<double>(whole) / kPowersOfTen[places];
  double value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

std::optional<double> cellNumber(std::string_view cellBytes) {
  const std::string_view t = trimBlanks(cellBytes);
  bool negative = false, allZero = false;
  if (plainDecimal(t, negative, allZero)) {
    // Val 0 counts only as plain digits: "-0" is no number.
    if (allZero) return negative ? std::nullopt : std::optional<double>(0.0);
    const std::string_view digits = negative ? t.substr(1) : t;
    const double value = plainDecimalValue(digits);
    return negative ? -value : value;
  }
  const Text text = platform::toText(cellBytes);
  if (isNumericText(text) != 0) return std::nullopt;
  return platform::Val(text);
}

std::optional<double> cellNumberUnbounded(std::string_view cellBytes) {
  try {
    return cellNumber(cellBytes);
  } catch (const platform::RuntimeError&) {
    const size_t first = cellBytes.find_first_not_of(' ');
    const bool negative = first != std::string_view::npos && cellBytes[first] == '-';
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  }
}

Text stripBlanks(Text& s) {
  Text stripped = s;
  std::erase_if(stripped, [](char16_t u) { return u == u' ' || u == u'\u3000'; });
  s = Trim(s);
  return stripped;
}

Text blankLeadingZeros(std::u16string_view s) {
  Text out(s);
  for (char16_t& u : out) {
    if ((u >= u'1' && u <= u'9') || u == u'.') break;
    if (u == u'0') u = u' ';
  }
  return out;
}

Text alignRight(std::u16string_view s, int width) {
  if (Len(s) >= width) return Text(s);
  return platform::Space(width - Len(s)) + Text(s);
}

Text numberToText(double a, double b, int width) {
  if (b > a) swapValues(a, b);
  const PatternParts partsA = splitAtPoint(digitPlaces(a));
  const PatternParts partsB = splitAtPoint(digitPlaces(b));
  Text integer = integerPlaces(partsA, partsB);
  Text fraction = longer(partsA.fraction, partsB.fraction);
  if (!fraction.empty() && InStr(integer, u".") == 0) integer += u'.';
  const int places = Len(integer) + Len(fraction);
  if (places < width) {
    if (fraction.empty()) {
      fraction = u"." + platform::String(width - places - 1, u'0');
    } else {
      fraction += platform::String(width - places, u'0');
    }
  }
  return Left(integer + fraction, width);
}

void nextRange(double& from, double& to, Text& list) {
  dropLeading(list, u"-/");
  list = Left(list, kMaxRangeList);
  const int slash = InStr(list, u"/");
  const Text element = firstElement(list, slash);
  const int dash = InStr(element, u"-");
  if (dash == 0) {
    from = to = Val(element);
  } else {
    from = Val(Left(element, dash - 1));
    to = Val(Mid(element, dash + 1));
  }
  list = slash == 0 ? Text() : Mid(list, slash + 1);
  dropLeading(list, u"-/");
  if (to < from) swapValues(from, to);
}

void nextGroupRange(Text& from, Text& to, Text& list) {
  dropLeading(list, u"/");
  const int slash = InStr(list, u"/");
  if (slash == 0 && InStr(list, u"-") == 0) {
    from = to = list;
    list.clear();
  } else {
    const Text element = firstElement(list, slash);
    if (element.starts_with(u'-')) {
      from = u"error";
      return;
    }
    const int dash = InStr(element, u"-");
    if (dash == 0) {
      from = to = element;
    } else {
      from = Left(element, dash - 1);
      to = Mid(element, dash + 1);
    }
    // The "/" stays in front of the rest; the next call drops it.
    list = (slash == 0 || slash == Len(list)) ? Text() : Mid(list, slash);
  }
  if (Val(from) > Val(to)) swapValues(from, to);
}

int checkDbcsTail(const Bytes& s) {
  if (s.empty()) platform::throwBadArgument();
  if (s.size() == 1) return 0;
  auto fromEnd = [&](size_t k) -> unsigned char {
    return k <= s.size() ? static_cast<unsigned char>(s[s.size() - k]) : 0;
  };
  const unsigned char b1 = fromEnd(1), b2 = fromEnd(2), b3 = fromEnd(3);
  // Two lead bytes before the last pair up, so the last one opens a new character.
  if (isCutLeadByte(b3) && isCutLeadByte(b2) && isCutLeadByte(b1)) return 1;
  if (isHighBlockByte(b1) && !isHighBlockByte(b2)) return 1;
  if (isCutLeadByte(b2)) return 2;
  if (b1 < 0x20 || b1 > 0xFC) return -1;
  return 0;
}

std::string_view trimBlankBytes(std::string_view bytes) {
  const size_t first = bytes.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return bytes.substr(first, bytes.find_last_not_of(' ') - first + 1);
}

}  // namespace zob
