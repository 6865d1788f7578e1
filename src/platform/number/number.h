#pragma once
// The runtime's number functions: number to text (Str, CStr, the Print # form), text to number
// (Val) and the integer conversions.
//
// Single and Double keep separate overloads: a value held as float prints with at most 7
// significant digits and switches to exponent form from 1E+07, a double with 15 digits and from
// 1E+15; both use exponent form below 1E-04. Integers print through the Double form.
// Failures throw RuntimeError: 6 (overflow) when a value does not fit the result type or is not
// finite, 11 (division by zero) for intDiv and Mod.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/text/encoding.h"

namespace platform {

// " 12", "-.25", " 1E+15": a blank in the sign place of a non-negative number.
Text Str(double x);
Text Str(float x);
template <std::integral T>
Text Str(T x) {
  return Str(static_cast<double>(x));
}

// The text that concatenation gives: Str without the sign blank ("12", ".5").
Text CStr(double x);
Text CStr(float x);
template <std::integral T>
Text CStr(T x) {
  return CStr(static_cast<double>(x));
}

// What Print # writes for a number: the Str form and one trailing blank (" 5 ").
Text printForm(double x);
Text printForm(float x);
template <std::integral T>
Text printForm(T x) {
  return printForm(static_cast<double>(x));
}

// The number at the start of the text: blanks, tabs and line feeds are skipped anywhere; reads
// a sign, digits, one point and an exponent (E or D); stops at the first other character
// (full-width digits included); 0 when there is no number. No &H prefix. Throws 6 when the
// number is beyond the Double range.
double Val(std::u16string_view text);
// Val of CP932 bytes that hold only blanks, ASCII digits and at most one point, as a record's
// number cells do, read without making them text first; nothing for any other bytes, for more
// than maxDigits digits, or for a number beyond the Double range.
std::optional<double> valOfPlainDigits(std::string_view bytes,
                                       int maxDigits = std::numeric_limits<int>::max());
// What Val reads back from CStr(x), worked out without the texts, and whether that text is in
// the exponent form.
struct SingleReadBack {
  double value;
  bool exponentForm;
};
SingleReadBack singleReadBack(float x);

// Round half to even into 16-bit Integer and 32-bit Long; throw 6 when out of range.
std::int16_t CInt(double x);
std::int32_t CLng(double x);
// The nearest Single; throws 6 for a value beyond the Single range or not finite.
float CSng(double x);

// Int floors, Fix truncates; a Single stays a Single.
double Int(double x);
float Int(float x);
double Fix(double x);
float Fix(float x);

// The runtime's integer division "\" and Mod: both operands are first rounded half to even to
// Long (6 when out of range), then the division truncates; the remainder takes the dividend's
// sign. A zero divisor throws 11.
std::int32_t intDiv(double a, double b);
std::int32_t Mod(double a, double b);

}  // namespace platform
