#include "platform/number/format.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/number/detail.h"
#include "platform/number/number.h"

namespace platform {
namespace {

bool isPlaceholder(char16_t c) {
  return c == u'0' || c == u'#';
}

// The piece of `content` that slot `slot` (0-based, of `slots`) shows when the content is
// filled into the slots from the right: one unit per slot, the first slot taking everything
// left over, a slot beyond the content's length taking nothing.
template <typename String>
String slotPiece(const String& content, std::size_t slots, std::size_t slot) {
  const std::size_t fromRight = slots - 1 - slot;
  if (content.size() <= fromRight) return String();
  if (slot == 0) return content.substr(0, content.size() - fromRight);
  return content.substr(content.size() - 1 - fromRight, 1);
}

// ---- Numbers ----

struct NumberPattern {
  std::size_t point;                 // index of the decimal point, or npos
  std::vector<bool> grouping;        // per character: a thousands comma of the integer part
  bool groups = false;               // the pattern has such a comma
  std::size_t integerSlots = 0;      // placeholders before the point
  std::size_t minIntegerDigits = 0;  // from the first "0" before the point on
  std::size_t decimalSlots = 0;      // placeholders after the point
  std::size_t minDecimals = 0;       // up to the last "0" after the point
  bool percent = false;
};

NumberPattern parseNumberPattern(std::u16string_view pattern) {
  NumberPattern p{pattern.find(u'.'), std::vector<bool>(pattern.size())};
  const std::u16string_view integerPart = pattern.substr(0, std::min(p.point, pattern.size()));
  const std::size_t firstSlot = integerPart.find_first_of(u"0#");
  const std::size_t lastSlot = integerPart.find_last_of(u"0#");
  std::size_t firstZeroSlot = std::u16string_view::npos;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    if (c == u'%') p.percent = true;
    if (i < integerPart.size()) {
      if (c == u'0' && firstZeroSlot == std::u16string_view::npos) firstZeroSlot = p.integerSlots;
      if (isPlaceholder(c)) ++p.integerSlots;
      p.grouping[i] = c == u',' && firstSlot < i && i < lastSlot;
      p.groups = p.groups || p.grouping[i];
    } else if (i > p.point && isPlaceholder(c)) {
      ++p.decimalSlots;
      if (c == u'0') p.minDecimals = p.decimalSlots;
    }
  }
  if (firstZeroSlot != std::u16string_view::npos)
    p.minIntegerDigits = p.integerSlots - firstZeroSlot;
  return p;
}

struct Digits {
  std::string integer;   // without leading zeros; empty for a value below 1
  std::string decimals;  // exactly the requested count
};

// |x| in decimal, rounded half away from zero to `decimals` places after the number text's
// digits (15 for a Double, 7 for a Single) have been taken, so that 2.675 (binary 2.67499999...)
// rounds to 2.68. A percentage moves the point of those digits, not the binary value.
Digits roundedDigits(double x, int significant, bool percent, std::size_t decimals) {
  // A whole number is its own digits, with nothing to round: the common cell of a column.
  if (!percent) {
    if (std::optional<std::string> whole = detail::wholeNumberDigits(std::fabs(x), significant)) {
      if (*whole == "0") whole->clear();
      return {std::move(*whole), std::string(decimals, '0')};
    }
  }
  detail::Decimal d = detail::toDecimal(x, significant);
  if (percent) d.exponent += 2;
  std::string integer, fraction;
  if (d.digits == "0") {
    // zero: no digit on either side before padding
  } else if (d.exponent >= 0) {
    const std::size_t integerDigits = d.exponent + 1;
    integer = d.digits.substr(0, std::min(integerDigits, d.digits.size()));
    integer.resize(integerDigits, '0');
    if (d.digits.size() > integerDigits) fraction = d.digits.substr(integerDigits);
  } else {
    fraction = std::string(-d.exponent - 1, '0') + d.digits;
  }
  const bool roundUp = fraction.size() > decimals && fraction[decimals] >= '5';
  fraction.resize(decimals, '0');
  std::string all = integer + fraction;
  if (roundUp) {
    std::size_t i = all.size();
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0)
      all.insert(all.begin(), '1');
    else
      ++all[i - 1];
  }
  Digits out{all.substr(0, all.size() - decimals), all.substr(all.size() - decimals)};
  out.integer.erase(0, out.integer.find_first_not_of('0'));
  return out;
}

// Appends the integer digits that slot `slot` shows, with the thousands commas that follow
// them when the pattern groups.
void appendIntegerSlot(Text& out, const std::string& digits, const NumberPattern& p,
                       std::size_t slot) {
  const std::string_view piece = slotPiece(std::string_view(digits), p.integerSlots, slot);
  std::size_t position = p.integerSlots - 1 - slot + piece.size() - 1;  // from the right
  for (char c : piece) {
    out.push_back(static_cast<char16_t>(c));
    if (p.groups && position > 0 && position % 3 == 0) out.push_back(u',');
    --position;
  }
}

// The pattern's reading, kept for the next call: a job formats every cell of a column with one
// pattern.
const NumberPattern& readNumberPattern(std::u16string_view pattern) {
  thread_local Text lastPattern;
  thread_local NumberPattern lastReading;
  if (lastReading.grouping.empty() || pattern != lastPattern) {
    lastReading = parseNumberPattern(pattern);
    lastPattern = pattern;
  }
  return lastReading;
}

// The pattern's text of a value whose digits, rounded to the pattern's places, are d.
Text layOutNumber(bool negative, Digits d, const NumberPattern& p, std::u16string_view pattern) {
  if (d.integer.size() < p.minIntegerDigits)
    d.integer.insert(0, p.minIntegerDigits - d.integer.size(), '0');
  while (d.decimals.size() > p.minDecimals && d.decimals.back() == '0') d.decimals.pop_back();

  Text out;
  if (negative) out.push_back(u'-');
  std::size_t integerSlot = 0, decimalSlot = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    if (i < p.point && isPlaceholder(c)) {
      appendIntegerSlot(out, d.integer, p, integerSlot++);
    } else if (i == p.point) {
      if (p.integerSlots == 0) out.append(d.integer.begin(), d.integer.end());
      out.push_back(u'.');
    } else if (i > p.point && isPlaceholder(c)) {
      if (decimalSlot < d.decimals.size()) out.push_back(d.decimals[decimalSlot]);
      ++decimalSlot;
    } else if (!p.grouping[i]) {
      out.push_back(c);
    }
  }
  return out;
}

Text formatNumber(double x, int significant, std::u16string_view pattern) {
  if (!std::isfinite(x)) throw RuntimeError(err::kOverflow, "Overflow");
  const NumberPattern& p = readNumberPattern(pattern);
  return layOutNumber(x < 0, roundedDigits(x, significant, p.percent, p.decimalSlots), p, pattern);
}

// ---- Texts ----

std::u16string_view trimBlanks(std::u16string_view s) {
  const auto first = s.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(u' ') - first + 1);
}

// The whole text, blanks around it aside, is one number.
bool readsAsNumber(std::u16string_view text) {
  const std::u16string_view s = trimBlanks(text);
  const std::size_t length = detail::scanNumber(s).length;
  return length != 0 && length == s.size();
}

Text fillCharacterSlots(std::u16string_view text, std::u16string_view pattern) {
  std::size_t slots = 0;
  for (char16_t c : pattern) slots += c == u'&';
  Text out;
  std::size_t slot = 0;
  for (char16_t c : pattern) {
    if (c == u'&')
      out += slotPiece(text, slots, slot++);
    else
      out.push_back(c);
  }
  return out;
}

// ---- Dates ----

Text twoDigits(int n) {
  return {static_cast<char16_t>(u'0' + n / 10 % 10), static_cast<char16_t>(u'0' + n % 10)};
}

Text fourDigits(int n) {
  return twoDigits(n / 100) + twoDigits(n % 100);
}

}  // namespace

Text Format(double x, std::u16string_view pattern) {
  return pattern.empty() ? CStr(x) : formatNumber(x, detail::kDoubleDigits, pattern);
}

Text Format(float x, std::u16string_view pattern) {
  return pattern.empty() ? CStr(x) : formatNumber(x, detail::kSingleDigits, pattern);
}

int decimalPlaces(std::u16string_view pattern) {
  return static_cast<int>(readNumberPattern(pattern).decimalSlots);
}

Text Format(std::u16string_view text, std::u16string_view pattern) {
  if (pattern.find(u'&') != std::u16string_view::npos) return fillCharacterSlots(text, pattern);
  if (!pattern.empty() && readsAsNumber(text))
    return formatNumber(Val(text), detail::kDoubleDigits, pattern);
  return Text(text);
}

namespace detail {

int roundingPlaces(std::u16string_view pattern) {
  const NumberPattern& p = readNumberPattern(pattern);
  return static_cast<int>(p.decimalSlots) + (p.percent ? 2 : 0);
}

Text formatRounded(bool negative, std::string_view rounded, std::u16string_view pattern) {
  const NumberPattern& p = readNumberPattern(pattern);
  std::string digits(rounded);
  if (digits.size() < p.decimalSlots) digits.insert(0, p.decimalSlots - digits.size(), '0');
  Digits d{digits.substr(0, digits.size() - p.decimalSlots),
           digits.substr(digits.size() - p.decimalSlots)};
  d.integer.erase(0, d.integer.find_first_not_of('0'));
  return layOutNumber(negative, std::move(d), p, pattern);
}

}  // namespace detail

Text Format(const DateTime& t, std::u16string_view pattern) {
  Text out;
  bool afterHour = false;
  for (std::size_t i = 0; i < pattern.size();) {
    const std::u16string_view rest = pattern.substr(i);
    int value;
    if (rest.starts_with(u"yyyy")) {
      out += fourDigits(t.year);
      i += 4;
      afterHour = false;
      continue;
    }
    if (rest.starts_with(u"mm"))
      value = afterHour ? t.minute : t.month;
    else if (rest.starts_with(u"dd"))
      value = t.day;
    else if (rest.starts_with(u"hh"))
      value = t.hour;
    else if (rest.starts_with(u"nn"))
      value = t.minute;
    else if (rest.starts_with(u"ss"))
      value = t.second;
    else {
      out.push_back(pattern[i++]);  // literals do not break "hh" from a following "mm"
      continue;
    }
    out += twoDigits(value);
    afterHour = rest.starts_with(u"hh");
    i += 2;
  }
  return out;
}

}  // namespace platform
