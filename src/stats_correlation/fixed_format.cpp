/*
 * Turns numbers into fixed-place text by working on their decimal digits. The three formatters
 * share one template and differ in the types they give it: it takes the number's text, moves the
 * number by one unit when the first dropped digit is 5 or more, and cuts the new text behind the
 * point. Exponent form is written out beforehand, because the cut counts characters from the
 * point.
 */
#include "stats_correlation/fixed_format.h"

#include <algorithm>
#include <cstdlib>

#include "platform/number/number.h"

namespace zob {

namespace {

constexpr size_t kFilledLength = 255;
constexpr int kExponentFiller = 45;

size_t exponentMarker(const Text& s) {
  for (char16_t marker : {u'E', u'D', u'e', u'd'}) {
    const size_t at = s.find(marker);
    if (at != Text::npos) return at;
  }
  return Text::npos;
}

Text trimmedBlanks(const Text& s) {
  const size_t first = s.find_first_not_of(u' ');
  if (first == Text::npos) return {};
  return s.substr(first, s.find_last_not_of(u' ') - first + 1);
}

// The number text as the formatter reads it: plain digits, no leading blank, a point, then
// zeros up to 255 characters so that every decimal asked for is there.
template <typename Number>
Text filledDigits(Number x) {
  Text t = platform::Str(x);
  t = expandExponent(t);
  // A leading blank left here would take one of the w integer places.
  t.erase(0, t.find_first_not_of(u' '));
  if (t.find(u'.') == Text::npos) t += u'.';
  if (t.size() < kFilledLength) t.append(kFilledLength - t.size(), u'0');
  return t;
}

// 10^-d as the report's own text gives it, held in the formatter's unit type.
template <typename Unit>
Unit unitOf(int d) {
  const Text unit = d > 0 ? u"0." + Text(d - 1, u'0') + u"1" : Text(u"1.0");
  return static_cast<Unit>(platform::Val(unit));
}

bool readsAsZero(const Text& integerPart) {
  return integerPart.empty() || integerPart == u"-" || platform::Val(integerPart) == 0;
}

Text integerPlaces(const Text& part, int w) {
  if (static_cast<int>(part.size()) < w) return Text(w - part.size(), u' ') + part;
  // Tested ahead of the overflow case, which would turn a plain "0" into "%" as well.
  if (w == 0) return readsAsZero(part) ? Text() : Text(u"%");
  // "1234" with w = 2 gives "%34", one character wider than w.
  if (static_cast<int>(part.size()) > w) return u"%" + part.substr(part.size() - w);
  return part;
}

template <typename Number, typename Unit>
Text fixedText(Number x, int w, int d) {
  w = std::max(w, 0);
  d = std::max(d, 0);
  if (w == 0 && d == 0) return u".";
  Text t = filledDigits(x);
  const size_t roundingAt = t.find(u'.') + d + 1;
  // A whole unit is added and the rest is cut off: 2.347 with d = 2 becomes 2.357 and gives
  // "2.35".
  if (t[roundingAt] > u'4') {
    const Unit unit = unitOf<Unit>(d);
    // A negative x only moves further from 0 here, so the next test cannot undo the step.
    if (x < 0) x = static_cast<Number>(x - unit);
    if (x > 0) x = static_cast<Number>(x + unit);
    t = filledDigits(x);
  }
  // Found again because a carry can lengthen the integer part: 9.996 with d = 2 becomes 10.006.
  const size_t point = t.find(u'.');
  return integerPlaces(t.substr(0, point), w) + u"." + t.substr(point + 1, d);
}

}  // namespace

Text formatFixed(double x, int w, int d) {
  return fixedText<double, float>(x, w, d);
}

Text formatFixed(float x, int w, int d) {
  return fixedText<float, float>(x, w, d);
}

Text formatFixedDouble(double x, int w, int d) {
  return fixedText<double, double>(x, w, d);
}

Text expandExponent(Text& s) {
  if (exponentMarker(s) == Text::npos) return s;
  s = trimmedBlanks(s);
  Text sign;
  if (!s.empty() && (s[0] == u'+' || s[0] == u'-')) {
    sign = s.substr(0, 1);
    s.erase(0, 1);
  }
  // Searched again, since dropping the blanks and the sign has shifted it.
  const size_t marker = exponentMarker(s);
  Text mantissa = s.substr(0, marker);
  mantissa.erase(mantissa.find_last_not_of(u' ') + 1);
  const Text exponentText = s.substr(marker + 1);
  const size_t point = s.find(u'.');
  Text integerDigits = mantissa, fractionDigits;
  if (point != Text::npos && point < marker) {
    integerDigits = mantissa.substr(0, point);
    fractionDigits = mantissa.substr(point + 1);
  }
  integerDigits = trimmedBlanks(integerDigits);
  fractionDigits = trimmedBlanks(fractionDigits);
  int e = exponentText.empty() ? 0 : static_cast<int>(platform::Val(exponentText.substr(1)));
  if (!exponentText.empty() && exponentText[0] == u'-') e = -e;
  // As many filler zeros as the exponent needs, and never fewer than the report always had.
  const size_t filler = std::max(kExponentFiller, std::abs(e));
  // The filler is at least as long as the exponent, so the point can move either way without
  // leaving the digits. "1.5E-05" puts the point five places before the end of the zeros and "1",
  // giving "00001" and then "5" behind it.
  integerDigits = Text(filler, u'0') + integerDigits;
  fractionDigits += Text(filler, u'0');
  Text joined;
  if (e < 0) {
    const size_t cut = integerDigits.size() - static_cast<size_t>(-e);
    joined = integerDigits.substr(0, cut) + u"." + integerDigits.substr(cut) + fractionDigits;
  } else {
    joined = integerDigits + fractionDigits.substr(0, e) + u"." + fractionDigits.substr(e);
  }
  joined.erase(0, joined.find_first_not_of(u'0'));
  // The point stops this trim, so the zeros of "2000." stay.
  joined.erase(joined.find_last_not_of(u'0') + 1);
  return sign + joined;
}

}  // namespace zob
