#pragma once
// Numbers as a Japanese screen reader says them, in katakana: espeak-ng's Japanese voice drops
// the minus sign and the decimal point, reads thousands separators as pauses and phone numbers as
// amounts, and reads a date's 月 as ツキ.

#include <string>
#include <string_view>

namespace reader {

// The digits one by one (03 as ゼロサン).
std::string digitsInKana(std::string_view digits);

// A whole number as an amount (1000 as セン, 20300 as ニマン サンビャク), a blank after each of
// マン, オク and チョウ that more follows; digits one by one when it starts with 0 or is too long
// for the units.
std::string amountInKana(std::string_view digits);

// The number starting at `i` of a text (ASCII digits and signs) in katakana, advancing `i` past
// what it read; empty, leaving `i`, when no number starts there. It reads a minus sign, thousands
// separators, a decimal point with the digits after it one by one (-.25 as マイナス テンニゴ), a
// power of ten (1.5E-05), a phone or postal number digit by digit, a date (2024/3/5) or time
// (9:05) and the 年, 月, 日, 時, 分 or 秒 after a number (3月5日 as サンガツ イツカ).
std::string numberInKana(std::u32string_view text, std::size_t& i);

}  // namespace reader
