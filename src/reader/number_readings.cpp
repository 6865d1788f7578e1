#include "reader/number_readings.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "reader/code_points.h"

namespace reader {
namespace {

constexpr std::string_view kDigitNames[] = {"ゼロ", "イチ", "ニ",   "サン", "ヨン",
                                            "ゴ",   "ロク", "ナナ", "ハチ", "キュウ"};
constexpr std::string_view kThousands[] = {"",         "セン",      "ニセン",   "サンゼン",
                                           "ヨンセン", "ゴセン",    "ロクセン", "ナナセン",
                                           "ハッセン", "キュウセン"};
constexpr std::string_view kHundreds[] = {"",           "ヒャク",      "ニヒャク",   "サンビャク",
                                          "ヨンヒャク", "ゴヒャク",    "ロッピャク", "ナナヒャク",
                                          "ハッピャク", "キュウヒャク"};
constexpr std::string_view kTens[] = {"",           "ジュウ",      "ニジュウ",   "サンジュウ",
                                      "ヨンジュウ", "ゴジュウ",    "ロクジュウ", "ナナジュウ",
                                      "ハチジュウ", "キュウジュウ"};
constexpr std::string_view kGroupUnits[] = {"", "マン", "オク", "チョウ"};
constexpr std::size_t kGroupDigits = 4;
constexpr std::size_t kMostAmountDigits = kGroupDigits * std::size(kGroupUnits);
// The days of a month that have a reading of their own; the rest are the number and ニチ.
constexpr std::pair<int, std::string_view> kDayNames[] = {
    {2, "フツカ"},  {3, "ミッカ"},        {4, "ヨッカ"},  {5, "イツカ"},
    {6, "ムイカ"},  {7, "ナノカ"},        {8, "ヨウカ"},  {9, "ココノカ"},
    {10, "トオカ"}, {14, "ジュウヨッカ"}, {20, "ハツカ"}, {24, "ニジュウヨッカ"}};
constexpr std::string_view kMonthNames[] = {
    "",         "イチガツ", "ニガツ", "サンガツ",   "シガツ",         "ゴガツ",      "ロクガツ",
    "シチガツ", "ハチガツ", "クガツ", "ジュウガツ", "ジュウイチガツ", "ジュウニガツ"};

// The digits from `i`, advancing `i` past them.
std::string digitsAt(std::u32string_view text, std::size_t& i) {
  std::string digits;
  for (; isAsciiDigit(letterAt(text, i)); ++i) digits += static_cast<char>(text[i]);
  return digits;
}

// The value of a day, month or minute, -1 for more digits than any of them has.
int valueOf(std::string_view digits) {
  if (digits.size() > 2) return -1;
  int value = 0;
  for (char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

// A group of four digits or fewer, 1 to 9999.
std::string groupInKana(std::string_view digits) {
  std::string read;
  std::size_t places = digits.size();
  for (char digit : digits) {
    int d = digit - '0';
    --places;
    if (places == 3) read += kThousands[d];
    if (places == 2) read += kHundreds[d];
    if (places == 1) read += kTens[d];
    if (places == 0 && d > 0) read += kDigitNames[d];
  }
  return read;
}

// The reading with its last word `from` said as `to`, as a counter after it makes it.
std::string withEnding(std::string reading, std::string_view from, std::string_view to) {
  if (reading.ends_with(from)) reading.replace(reading.size() - from.size(), from.size(), to);
  return reading;
}

// Digits as a count: 05 as 5.
std::string_view withoutLeadingZeros(std::string_view digits) {
  std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
}

std::string hoursInKana(std::string_view digits) {
  std::string read = withEnding(amountInKana(withoutLeadingZeros(digits)), "ヨン", "ヨ");
  read = withEnding(read, "ナナ", "シチ");
  return withEnding(read, "キュウ", "ク") + "ジ";
}

// The amount before a counter that starts with k or p (個, 件, 分 as プン): its last word
// shortened with a small tsu where it is (イッコ, ロッコ, ハッコ, ジュッコ, ヒャッコ); nothing when
// it is said whole.
std::optional<std::string> shortenedBeforeCounter(const std::string& read) {
  constexpr std::pair<std::string_view, std::string_view> kShortened[] = {{"イチ", "イッ"},
                                                                          {"ロク", "ロッ"},
                                                                          {"ハチ", "ハッ"},
                                                                          {"ジュウ", "ジュッ"},
                                                                          {"ヒャク", "ヒャッ"}};
  for (const auto& [from, to] : kShortened)
    if (read.ends_with(from)) return withEnding(read, from, to);
  return std::nullopt;
}

std::string minutesInKana(std::string_view digits) {
  std::string read = amountInKana(withoutLeadingZeros(digits));
  if (std::optional<std::string> shortened = shortenedBeforeCounter(read))
    return *shortened + "プン";
  for (std::string_view ending : {"サン", "ヨン", "セン", "マン"})
    if (read.ends_with(ending)) return read + "プン";
  return read + "フン";
}

// A count of things, cases or times (1個 as イッコ, 3件 as サンケン, 8回 as ハッカイ).
std::string countInKana(std::string_view digits, std::string_view counter) {
  std::string read = amountInKana(withoutLeadingZeros(digits));
  return shortenedBeforeCounter(read).value_or(read) + std::string(counter);
}

// The counters read with a small tsu before them, with their readings.
std::string_view smallTsuCounter(char32_t kanji) {
  switch (kanji) {
    case U'個':
      return "コ";
    case U'件':
      return "ケン";
    case U'回':
      return "カイ";
    default:
      return {};
  }
}

std::string yearInKana(std::string_view digits) {
  return withEnding(amountInKana(withoutLeadingZeros(digits)), "ヨン", "ヨ") + "ネン";
}

std::string monthInKana(std::string_view digits) {
  int month = valueOf(digits);
  if (month >= 1 && month <= 12) return std::string(kMonthNames[month]);
  return amountInKana(withoutLeadingZeros(digits)) + "ガツ";
}

// `ofDate`: the day of a month, where 1日 is ツイタチ; else a count of days.
std::string dayInKana(std::string_view digits, bool ofDate) {
  int day = valueOf(digits);
  if (day == 1) return ofDate ? "ツイタチ" : "イチニチ";
  for (const auto& [number, name] : kDayNames)
    if (number == day) return std::string(name);
  return amountInKana(withoutLeadingZeros(digits)) + "ニチ";
}

// The kanji of the units of large numbers, written after digits (1000万, 3億) as their katakana.
std::string_view largeUnit(char32_t kanji) {
  constexpr std::u32string_view kUnitKanji = U"万億兆";
  std::size_t unit = kUnitKanji.find(kanji);
  return unit == std::u32string_view::npos ? std::string_view() : kGroupUnits[unit + 1];
}

// The 万, 億 or 兆, the 年, 月, 日, 時, 分 or 秒, or the 個, 件 or 回 after the whole number
// `digits` at `i`, read with it and `i` advanced past it; nothing when the kanji after it makes
// another word (年度, 時点, 分割), left to the dictionary.
std::optional<std::string> withCounter(std::u32string_view text, std::size_t& i,
                                       std::string_view digits, bool ofDate) {
  char32_t counter = letterAt(text, i);
  char32_t next = letterAt(text, i + 1);
  // 間 makes a length of time of each of them (3日間 ミッカカン).
  bool span = next == U'間';
  // An item's name after its number (項目3日付) is the word 日付.
  if (counter == U'日' && next == U'付') return std::nullopt;
  bool anotherWord = isKanji(next) && !span;
  std::string read;
  if (std::string_view unit = largeUnit(counter); !unit.empty()) {
    read = amountInKana(digits) + std::string(unit);
  } else if (counter == U'月') {
    read = monthInKana(digits);
  } else if (counter == U'日') {
    read = dayInKana(digits, ofDate);
  } else if (counter == U'秒') {
    read = amountInKana(digits) + "ビョウ";
  } else if (counter == U'分' && next == U'の') {
    read = amountInKana(digits) + "ブン";
  } else if (std::string_view things = smallTsuCounter(counter);
             !things.empty() && (!anotherWord || next == U'目')) {
    // 目 makes an ordinal of them (3件目 サンケンメ), which the dictionary reads.
    read = countInKana(digits, things);
  } else if (anotherWord) {
    return std::nullopt;
  } else if (counter == U'年') {
    read = yearInKana(digits);
  } else if (counter == U'時') {
    read = hoursInKana(digits);
  } else if (counter == U'分') {
    read = minutesInKana(digits);
  } else {
    return std::nullopt;
  }
  i += span ? 2 : 1;
  if (span) read += "カン";
  // A date goes on to its day: 3月5日, 3月1日 as サンガツ ツイタチ.
  std::size_t day = i;
  std::string dayDigits = digitsAt(text, day);
  if (counter == U'月' && !span && !dayDigits.empty() && letterAt(text, day) == U'日') {
    i = day;
    return read + " " + *withCounter(text, i, dayDigits, true);
  }
  return read;
}

// Digit groups joined by hyphens, from `i`: a phone or postal number, said digit by digit with
// each hyphen ノ; an address (1-2-3) as amounts with ノ; two numbers as a range or a difference.
std::optional<std::string> hyphenedInKana(std::u32string_view text, std::size_t& i) {
  std::size_t end = i;
  std::vector<std::string> groups{digitsAt(text, end)};
  while (letterAt(text, end) == U'-' && isAsciiDigit(letterAt(text, end + 1))) {
    ++end;
    groups.push_back(digitsAt(text, end));
  }
  if (groups.size() < 2) return std::nullopt;
  bool postal = groups.size() == 2 && groups[0].size() == 3 && groups[1].size() == 4;
  bool code = postal;
  for (const std::string& group : groups) code = code || group.starts_with('0');
  std::string read;
  for (const std::string& group : groups) {
    if (!read.empty())
      read += code || groups.size() > 2
                  ? " ノ "
                  : " " + std::string(wordBetween(groups[0], group, false)) + " ";
    read += code ? digitsInKana(group) : amountInKana(group);
  }
  i = end;
  return read;
}

// The year, month and day of a date, each as written.
struct DateParts {
  std::string year, month, day;
};

// Three digit groups joined by one separator (/, - or .), from `i`, advancing `i` past them.
std::optional<std::array<std::string, 3>> threeGroups(std::u32string_view text, std::size_t& i) {
  std::size_t end = i;
  std::array<std::string, 3> groups;
  char32_t separator = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g > 0) {
      char32_t c = letterAt(text, end);
      if (g == 1 && c != U'/' && c != U'-' && c != U'.') return std::nullopt;
      if (g == 1) separator = c;
      if (c != separator || !isAsciiDigit(letterAt(text, end + 1))) return std::nullopt;
      ++end;
    }
    groups[g] = digitsAt(text, end);
  }
  // More groups make no date (an address 1-2-3-4, a version 1.2.3.4).
  if (letterAt(text, end) == separator && isAsciiDigit(letterAt(text, end + 1)))
    return std::nullopt;
  i = end;
  return groups;
}

bool isDate(const DateParts& date) {
  int m = valueOf(date.month), d = valueOf(date.day);
  return !date.year.empty() && m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

std::string dateInKana(const DateParts& date) {
  return yearInKana(date.year) + " " + std::string(kMonthNames[valueOf(date.month)]) + " " +
         dayInKana(date.day, true);
}

// A date, from `i`: the year first (2024/3/5, 2026-01-02, 2026.12.18) or last (12-18-2026,
// 3/5/2024), said in the Japanese order.
std::optional<std::string> writtenDateInKana(std::u32string_view text, std::size_t& i) {
  std::size_t end = i;
  std::optional<std::array<std::string, 3>> groups = threeGroups(text, end);
  if (!groups) return std::nullopt;
  auto& [first, second, third] = *groups;
  DateParts date;
  if (first.size() == 4 && second.size() <= 2 && third.size() <= 2)
    date = {first, second, third};
  else if (third.size() == 4 && first.size() <= 2 && second.size() <= 2)
    date = {third, first, second};
  if (!isDate(date)) return std::nullopt;
  i = end;
  return dateInKana(date);
}

// A time of day (9:05, 12:30:45), from `i`.
std::optional<std::string> timeInKana(std::u32string_view text, std::size_t& i) {
  std::size_t end = i;
  std::string parts[3];
  std::size_t count = 0;
  for (; count < 3; ++count) {
    if (count > 0 && (letterAt(text, end) != U':' || !isAsciiDigit(letterAt(text, end + 1)))) break;
    if (count > 0) ++end;
    parts[count] = digitsAt(text, end);
    if (parts[count].size() > 2 ||
        (count > 0 && (parts[count].size() != 2 || valueOf(parts[count]) > 59)))
      return std::nullopt;
  }
  if (count < 2) return std::nullopt;
  i = end;
  std::string read = hoursInKana(parts[0]) + " " + minutesInKana(parts[1]);
  if (count == 3) read += " " + amountInKana(withoutLeadingZeros(parts[2])) + "ビョウ";
  return read;
}

// Whole numbers joined by colons that make no time, from `i`: a ratio (2:1 as ニ タイ イチ).
std::optional<std::string> ratioInKana(std::u32string_view text, std::size_t& i) {
  std::size_t end = i;
  std::string read = amountInKana(digitsAt(text, end));
  bool joined = false;
  while (letterAt(text, end) == U':' && isAsciiDigit(letterAt(text, end + 1))) {
    ++end;
    read += " タイ " + amountInKana(digitsAt(text, end));
    joined = true;
  }
  // A decimal after the colon is no term of a ratio this reads.
  if (!joined || letterAt(text, end) == U'.') return std::nullopt;
  i = end;
  return read;
}

// A whole number with thousands separators (1,000 or 12,345,678), from `i`: its digits.
std::optional<std::string> separatedDigits(std::u32string_view text, std::size_t& i) {
  std::size_t end = i;
  std::string digits = digitsAt(text, end);
  if (digits.size() > 3 || digits.starts_with('0')) return std::nullopt;
  bool separated = false;
  for (std::size_t group = end; letterAt(text, group) == U',';) {
    ++group;
    std::string more = digitsAt(text, group);
    if (more.size() != 3) break;
    digits += more;
    end = group;
    separated = true;
  }
  if (!separated) return std::nullopt;
  i = end;
  return digits;
}

// A power of ten after a number, from `i` at its E (1.5E-05 as イチテンゴ カケル ジュウノ
// マイナスゴジョウ).
std::optional<std::string> powerOfTenInKana(std::u32string_view text, std::size_t& i) {
  if (letterAt(text, i) != U'E' && letterAt(text, i) != U'e') return std::nullopt;
  std::size_t end = i + 1;
  bool negative = letterAt(text, end) == U'-';
  if (negative || letterAt(text, end) == U'+') ++end;
  // The program prints two digits, three from E+100: more digits are the next figure's, as when
  // the cells of a record are said one after another (1.2E+072026年).
  std::size_t scan = end;
  std::string digits = digitsAt(text, scan);
  if (digits.size() > 3 || (digits.size() == 3 && digits.starts_with('0'))) digits.resize(2);
  end += digits.size();
  if (digits.empty() || isLatinLetter(letterAt(text, end))) return std::nullopt;
  i = end;
  return " カケル ジュウノ " + std::string(negative ? "マイナス" : "") +
         amountInKana(withoutLeadingZeros(digits)) + "ジョウ";
}

// The era a capital Latin letter names in a date (H30.4.1), or empty.
std::string_view eraName(char32_t letter) {
  constexpr std::pair<char32_t, std::string_view> kEras[] = {{U'M', "メイジ"},
                                                             {U'T', "タイショウ"},
                                                             {U'S', "ショウワ"},
                                                             {U'H', "ヘイセイ"},
                                                             {U'R', "レイワ"}};
  for (const auto& [initial, name] : kEras)
    if (initial == letter) return name;
  return {};
}

}  // namespace

std::string_view wordBetween(std::string_view from, std::string_view to, bool dashes) {
  from = withoutLeadingZeros(from);
  to = withoutLeadingZeros(to);
  bool rising = from.size() != to.size() ? from.size() < to.size() : from < to;
  return dashes || rising ? "カラ" : "マイナス";
}

std::optional<std::string> eraDateInKana(std::u32string_view text, std::size_t& i) {
  std::string_view era = eraName(letterAt(text, i));
  if (era.empty() || !isAsciiDigit(letterAt(text, i + 1))) return std::nullopt;
  std::size_t end = i + 1;
  std::optional<std::array<std::string, 3>> groups = threeGroups(text, end);
  if (!groups) return std::nullopt;
  DateParts date{(*groups)[0], (*groups)[1], (*groups)[2]};
  if (date.year.size() > 2 || !isDate(date)) return std::nullopt;
  i = end;
  // The first year of an era is its 元年.
  std::string read = dateInKana(date);
  if (valueOf(date.year) == 1) read.replace(0, read.find(' '), "ガンネン");
  return std::string(era) + " " + read;
}

std::string digitsInKana(std::string_view digits) {
  std::string read;
  for (char digit : digits) read += kDigitNames[digit - '0'];
  return read;
}

std::string amountInKana(std::string_view digits) {
  if (digits == "0") return std::string(kDigitNames[0]);
  if (digits.starts_with('0') || digits.size() > kMostAmountDigits) return digitsInKana(digits);
  std::string read;
  std::size_t groups = (digits.size() + kGroupDigits - 1) / kGroupDigits;
  std::size_t first = digits.size() - (groups - 1) * kGroupDigits;
  for (std::size_t g = 0, start = 0; g < groups; ++g) {
    std::size_t length = g == 0 ? first : kGroupDigits;
    std::string_view group = digits.substr(start, length);
    start += length;
    if (group.find_first_not_of('0') == std::string_view::npos) continue;
    if (!read.empty() && !read.ends_with(' ')) read += ' ';
    std::string_view unit = kGroupUnits[groups - 1 - g];
    std::string said = groupInKana(group);
    read += unit == "チョウ" ? withEnding(said, "イチ", "イッ") : said;
    read += unit;
  }
  return read;
}

std::string numberInKana(std::u32string_view text, std::size_t& i) {
  if (!isAsciiDigit(letterAt(text, i)) &&
      !(letterAt(text, i) == U'.' && isAsciiDigit(letterAt(text, i + 1))))
    return {};
  if (std::optional<std::string> read = writtenDateInKana(text, i)) return *read;
  if (std::optional<std::string> read = timeInKana(text, i)) return *read;
  if (std::optional<std::string> read = ratioInKana(text, i)) return *read;
  if (std::optional<std::string> read = hyphenedInKana(text, i)) return *read;
  std::size_t end = i;
  std::optional<std::string> separated = separatedDigits(text, end);
  std::string whole = separated ? *separated : digitsAt(text, end);
  std::string read;
  if (letterAt(text, end) == U'.' && isAsciiDigit(letterAt(text, end + 1))) {
    ++end;
    // Before a point, 0 is レイ; a figure printed without it (.5) starts at the point.
    read = whole == "0" ? "レイ" : amountInKana(whole);
    read += "テン" + digitsInKana(digitsAt(text, end));
  } else if (std::optional<std::string> counted = withCounter(text, end, whole, false)) {
    i = end;
    return *counted;
  } else {
    read = amountInKana(whole);
  }
  if (std::optional<std::string> power = powerOfTenInKana(text, end)) read += *power;
  i = end;
  return read;
}

}  // namespace reader
