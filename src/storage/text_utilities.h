#pragma once
// Small text, number and list helpers shared by the screens: searching in texts, cutting numbers
// out of texts, building a number pattern for a report column, reading the range lists users
// type ("10-15/80-100/3") and classifying the end of a CP932 line cut.
//
// Positions and lengths count Text units from 1, as the runtime's InStr and Mid do; a missing
// hit is 0. Only the half-width digits "0".."9" are digits. Numeric values are read with the
// runtime's Val, so a text beyond the Double range throws RuntimeError 6 (overflow) as it did.

#include <optional>
#include <string_view>
#include <utility>

#include "platform/text/encoding.h"

namespace zob {

inline bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// Position of the last occurrence of sub in s. An empty sub gives Len(s).
int instrLast(std::u16string_view s, std::u16string_view sub);

// The folder path with "\" at its end, not doubled where it has one (a drive's root).
platform::Text withTrailingBackslash(const platform::Text& folder);

// Position of the n-th occurrence of sep, counting occurrences that do not overlap; 0 when
// n <= 0, sep is empty or s holds fewer than n of them.
int instrNth(std::u16string_view s, int n, std::u16string_view sep);

// Number of non-overlapping occurrences of sub from position start on. A start of 0 is set to
// 1 in the caller's variable. An empty sub gives 0 without searching; otherwise a negative
// start throws RuntimeError 5, as InStr does.
int countOccurrences(std::u16string_view s, std::u16string_view sub, int& start);

// The first hit of a forward search for pat tried from Len(s) - 1 down to start (never below
// 1). For a two-unit pat, such as a line end, that is its last occurrence. A one-unit pat is
// searched for from Len(s) - 1 on, so "acc" gives 2, not 3, and a one-unit s gives 0.
int rinstrS(std::u16string_view s, std::u16string_view pat, int start);

// The last run of digits in s and where it starts: "項目12a34" gives "34" and 6; a text without
// digits gives "" and 0.
platform::Text lastNumberText(std::u16string_view s);
int lastNumberPos(std::u16string_view s);

// 0 when s, trimmed, is a number: its Val is not 0 ("12abc"), or it is digits with at most one
// "." ("0.0", ".0"); -1 when it trims to ""; otherwise the position, in the trimmed text, of
// the first unit that is neither a digit nor the first ".".
int isNumericText(std::u16string_view s);

// The value of a cell of CP932 bytes when it counts as a number, as the statistics read a cell:
// Val of the cell when isNumericText of the cell is 0; nothing otherwise. A plain decimal
// ("12", "-3.5", ".25") is read from its bytes; any other cell goes through the texts.
std::optional<double> cellNumber(std::string_view cellBytes);
// cellNumber, where a number beyond the Double range, which Val cannot read, counts as an infinity
// of its sign: above or below every value a cell can hold.
std::optional<double> cellNumberUnbounded(std::string_view cellBytes);

// s without any half-width or full-width (U+3000) blank; the caller's s is left trimmed of
// half-width blanks at both ends.
platform::Text stripBlanks(platform::Text& s);

// Every "0" before the first of "1".."9" and "." becomes a blank: "00120" gives "  120",
// "-005" gives "-  5".
platform::Text blankLeadingZeros(std::u16string_view s);

// s with blanks in front up to width units; a longer s is returned unchanged.
platform::Text alignRight(std::u16string_view s, int width);

// A Format pattern of "0" digit places and at most one "." that holds both a and b as Str
// prints them, widened with fraction places or cut to width units: 12.5, 3.25, 8 gives
// "00.00000"; 5, 5, 8 gives "0.000000".
platform::Text numberToText(double a, double b, int width);

template <typename T>
void swapValues(T& a, T& b) {
  std::swap(a, b);
}

// The longest range list nextRange reads: it keeps the first kMaxRangeList units of a longer one.
constexpr int kMaxRangeList = 255;

// Takes the next element off a record or item range list such as "10-15/80-100/3": from and
// to get the values of the element ("10" alone gives 10 and 10), in rising order, and list
// loses the element and its separators. A part that does not start with a number reads 0, so
// an empty element gives 0 and 0; the list is cut to 255 units first. The values are not
// rounded or bounded: the callers check them against the record or item count. Callers call it
// while list is not empty.
void nextRange(double& from, double& to, platform::Text& list);

// The same for the group lists of the statistics forms, handing back the texts of the element
// ordered by their numeric value. An element that begins with "-" sets from to "error" and
// leaves to and the rest of list alone (leading "/" are still dropped from list).
void nextGroupRange(platform::Text& from, platform::Text& to, platform::Text& list);

// How a CP932 line cut at the end of s ends: 1 when the last byte opens a double-byte
// character that the cut separates from its second byte, 2 when the last two bytes are one
// double-byte character, -1 when the last byte is a control or invalid byte, else 0 (a whole
// one-byte character; always so for a one-byte s). An empty s throws RuntimeError 5.
int checkDbcsTail(const platform::Bytes& s);

// CP932 bytes without their half-width blanks at both ends. A blank byte is never the second
// byte of a double-byte character, so these are the blanks the text has at its ends.
std::string_view trimBlankBytes(std::string_view bytes);

}  // namespace zob
