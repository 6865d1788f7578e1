#pragma once
// Numbers as a Japanese screen reader says them, in katakana: espeak-ng's Japanese voice drops
// the minus sign and the decimal point, reads thousands separators as pauses and phone numbers as
// amounts, and reads a date's 月 as ツキ.

#include <optional>
#include <string>
#include <string_view>

namespace reader {

// The digits one by one (03 as ゼロサン).
std::string digitsInKana(std::string_view digits);

// A whole number as an amount (1000 as セン, 20300 as ニマン サンビャク), a blank after each of
// マン, オク and チョウ that more follows; digits one by one when it starts with 0 or is too long
// for the units.
std::string amountInKana(std::string_view digits);

// The word a hyphen between two whole numbers is said as: カラ for a range (1-30, 1 - 30, and
// 1 ---- 10 with `dashes`, a run of hyphens), マイナス for a difference (5-3).
std::string_view wordBetween(std::string_view from, std::string_view to, bool dashes);

// A date of a Japanese era from `i` at its initial (H30.4.1 as ヘイセイ サンジュウネン シガツ
// ツイタチ), advancing `i` past it; nothing, leaving `i`, when no such date starts there.
std::optional<std::string> eraDateInKana(std::u32string_view text, std::size_t& i);

// The number starting at `i` of a text (ASCII digits and signs) in katakana, advancing `i` past
// what it read; empty, leaving `i`, when no number starts there. It reads a minus sign, thousands
// separators, a decimal point with the digits after it one by one (-.25 as マイナス テンニゴ), a
// power of ten (1.5E-05), a phone or postal number digit by digit, a range (1-30), a date
// (2024/3/5, 2026-01-02, 12-18-2026, 2026.12.18), a time (9:05), a ratio (2:1) and the counter
// after a number (3月5日 as サンガツ イツカ, 1個 as イッコ).
std::string numberInKana(std::u32string_view text, std::size_t& i);

}  // namespace reader
