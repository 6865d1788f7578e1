#include "stats_correlation/report_format.h"

#include <algorithm>
#include <array>

#include "platform/number/number.h"
#include "platform/text/strings.h"

namespace zob {
namespace {

using platform::Left;
using platform::Len;
using platform::Mid;
using platform::Right;
using platform::Trim;

// Zeros put around the digits of an exponent form, so that the point can move into them; an
// exponent beyond them gets as many as it needs.
constexpr int kFillerZeros = 45;
// How many places have their unit read once and kept: more than any report prints.
constexpr int kKeptUnits = 16;

Text zeros(int count) {
  return platform::String(count, u'0');
}

size_t exponentMarker(const Text& s) {
  const size_t e = s.find_first_of(u"Ee");
  return e != Text::npos ? e : s.find_first_of(u"Dd");
}

// The value's printed text as plain digits, its sign blank dropped, with a point and zeros
// after it up to d + 1 decimals: the d decimals taken and the one that rounds them. (Filling it
// further, as the runtime's formatters did, changes neither; a report of scores formats hundreds
// of thousands of numbers.)
template <class Value>
Text filledText(Value x, int d) {
  Text s = platform::Str(x);
  Text t = platform::LTrim(expandExponent(s));
  if (t.find(u'.') == Text::npos) t += u'.';
  const int wanted = static_cast<int>(t.find(u'.')) + d + 2;
  if (Len(t) < wanted) t += zeros(wanted - Len(t));
  return t;
}

// 10 to the power -d, read from its decimal text as the runtime's formatters made it.
double readUnitValue(int d) {
  return platform::Val(d > 0 ? u"0." + zeros(d - 1) + u"1" : Text(u"1.0"));
}

// readUnitValue, read once for the places reports print.
double unitValue(int d) {
  static const std::array<double, kKeptUnits> kept = [] {
    std::array<double, kKeptUnits> units{};
    for (int k = 0; k < kKeptUnits; ++k) units[k] = readUnitValue(k);
    return units;
  }();
  return d < kKeptUnits ? kept[d] : readUnitValue(d);
}

Text integerPlaces(const Text& part, int w) {
  if (Len(part) < w) return platform::Space(w - Len(part)) + part;
  if (w == 0) return platform::Val(part) == 0 ? Text() : Text(u"%");
  if (Len(part) > w) return u"%" + Right(part, w);
  return part;
}

template <class Value, class Unit>
Text fixedPlaces(Value x, int w, int d) {
  w = std::max(w, 0);
  d = std::max(d, 0);
  if (w == 0 && d == 0) return u".";
  Text t = filledText(x, d);
  const size_t point = t.find(u'.');
  if (t[point + d + 1] > u'4') {
    const Unit unit = static_cast<Unit>(unitValue(d));
    if (x < 0) x = x - unit;
    if (x > 0) x = x + unit;
    t = filledText(x, d);
  }
  const size_t p = t.find(u'.');
  return integerPlaces(t.substr(0, p), w) + u"." + t.substr(p + 1, d);
}

}  // namespace

Text formatFixed(float value, int w, int d) {
  return fixedPlaces<float, float>(value, w, d);
}

Text formatFixed(double value, int w, int d) {
  return fixedPlaces<double, float>(value, w, d);
}

Text formatFixedDouble(double value, int w, int d) {
  return fixedPlaces<double, double>(value, w, d);
}

Text expandExponent(Text& s) {
  if (s.find_first_of(u"EeDd") == Text::npos) return s;
  s = Trim(s);
  Text sign;
  if (!s.empty() && (s[0] == u'+' || s[0] == u'-')) {
    sign = s.substr(0, 1);
    s.erase(0, 1);
  }
  const size_t marker = exponentMarker(s);
  const Text mantissa = platform::RTrim(s.substr(0, marker));
  const Text exponentText = marker == Text::npos ? Text() : s.substr(marker + 1);

  const int point = platform::InStr(s, u".");
  Text integerDigits, fractionDigits;
  if (point == 0) {
    integerDigits = mantissa;
  } else if (point == 1) {
    fractionDigits = Mid(mantissa, 2);
  } else {
    integerDigits = Left(mantissa, point - 1);
    fractionDigits = Mid(mantissa, point + 1);
  }
  const int e = static_cast<int>(platform::Val(Mid(exponentText, 2)));
  const bool negative = !exponentText.empty() && exponentText[0] == u'-';
  const int filler = std::max(kFillerZeros, e);
  integerDigits = zeros(filler) + Trim(integerDigits);
  fractionDigits = Trim(fractionDigits) + zeros(filler);

  Text joined = negative
                    ? Left(integerDigits, Len(integerDigits) - e) + u"." + Right(integerDigits, e) +
                          fractionDigits
                    : integerDigits + Left(fractionDigits, e) + u"." + Mid(fractionDigits, e + 1);
  joined.erase(0, joined.find_first_not_of(u'0'));
  joined.erase(joined.find_last_not_of(u'0') + 1);
  return sign + joined;
}

}  // namespace zob
