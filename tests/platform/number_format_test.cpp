/*
 * Runs Format over a table of patterns and inputs and compares the text it gives. Each row holds
 * its input in a variant, and a helper unpacks it so that Format is called with the row's own
 * type: whole number, Double, Single, text or date. The type matters, because the digits kept
 * before rounding depend on it. One failure stands outside the table, since numeric text beyond a
 * Double raises an error and has no output to compare.
 */
#include <gtest/gtest.h>

#include <variant>

#include "platform/error.h"
#include "platform/number/format.h"

namespace platform {
namespace {

// Month, day, hour, minute and second all have one digit, so a lost zero fill would show. Month
// and minute differ, which tells the two readings of mm apart: "mm-dd-yyyy" must give 03 for it
// and "hh:mm:ss" must give 07.
constexpr DateTime kMorning{2024, 3, 5, 9, 7, 5};

using Input = std::variant<int, double, float, const char16_t*, DateTime>;

// Rows are filled by position, so the order of the fields counts. The way the input is written
// picks the variant's type: 3 goes in as int, 3.0 as Double, 2.0005f as Single and a u"" literal
// as text. Changing a literal's form therefore changes what the row tests: 12345678.0f under "0"
// prints 12345680, where the same number as a Double would keep its 8. The last field explains the
// row and is printed when it fails.
struct Case {
  const char16_t* pattern;
  Input input;
  const char16_t* expected;
  const char* usedFor;
};

// The generic lambda is compiled once for each type in Input, so a type added there needs a Format
// that accepts it, and each of these calls must return the same type, as std::visit demands.
// Passing the variant's content, not a common Double, keeps a Single on its seven digits and lets
// text such as "12abc" come back as it was.
Text formatted(const Input& input, const char16_t* pattern) {
  return std::visit([pattern](const auto& value) { return Format(value, pattern); }, input);
}

// Every pattern the system passes to Format, with the outputs its reports and screens show.
const Case kCases[] = {
    // Group statistics table
    {u"###0    |", 3, u"3    |", "group number in the column heads"},
    {u"###0    |", 12, u"12    |", "group number in the column heads"},
    {u"#######0|", 1234.5, u"1235|", "group total, rounded to a whole number"},
    {u"#######0|", 0, u"0|", "count of an empty group"},
    {u"#######0|", 2.5, u"3|", "total rounds half away from zero"},
    {u"00.00000", 8.5, u"08.50000", "mean column whose pattern comes from the value range"},
    {u"00.00000", 0.5, u"00.50000", "mean below one keeps its zero-filled places"},
    {u"00.00000", -3.25, u"-03.25000", "negative mean"},
    {u"0000.000", 1000.5, u"1000.500", "mean column of values up to four digits"},
    // Two-group t and F table
    {u"群## t|", 2, u"群2 t|", "row label of a group pair"},
    {u" ###.000|", 1.6104, u" 1.610|", "t of a group pair"},
    {u" ###.000|", 0.5, u" .500|", "t below one shows no digit before the point"},
    {u" ###.000|", -1.6104, u"- 1.610|", "negative t: the minus stands before the leading blank"},
    {u" ###.000|", 0.0, u" .000|", "t of a pair caught by the guard"},
    {u"   ##0|", 7, u"   7|", "degrees of freedom of t"},
    {u"###.#0|", 3.75, u"3.75|", "F ratio"},
    {u"###.#0|", 3.7, u"3.70|", "F ratio: the last 0 keeps both decimals"},
    {u"###.#0|", 0.0, u".00|", "F of a pair caught by the guard"},
    {u"&   &|", u"14 / 9", u"14 /    9|", "degrees of freedom of F, filled from the right"},
    {u"&   &|", u"**", u"*   *|", "degrees of freedom of F of a guarded pair"},
    {u"&   &|", u"9", u"   9|", "fewer characters than slots leave the first slots empty"},
    // Histogram window labels and frequency table
    {u"= ###0", 0, u"= 0", "count of records without a number"},
    {u"= ###0", 17, u"= 17", "count of records without a number"},
    {u"項目 ###:", 5, u"項目 5:", "item label above the histogram"},
    {u"####", 1234, u"1234", "first and last record of the range"},
    {u"####", 12345, u"12345", "digits beyond the placeholders all stand"},
    {u"####", 0.0, u"", "a zero under # alone shows nothing"},
    {u"00000.00000　～ ", 12.5, u"00012.50000　～ ", "lower class limit in the class table"},
    {u" 00000.00000", -2.25, u"- 00002.25000", "upper class limit below zero"},
    {u"   ###0", 7, u"   7", "class count in the class table"},
    // Frequency count report
    {u"    ####", 25, u"    25", "count of a kind"},
    {u"     ###.00%        ", 0.25, u"     25.00%        ", "share of a kind as a percentage"},
    {u"     ###.00%        ", 1.0, u"     100.00%        ", "share of a kind as a percentage"},
    {u"     ###.00%        ", 0.005, u"     .50%        ", "share below one percent"},
    {u"     ###.00%        ", 1.0 / 3, u"     33.33%        ", "share rounded to two decimals"},
    // Graph axes and distribution windows
    {u"#.####", 12.5, u"12.5", "value axis label"},
    {u"#.####", 10.0, u"10.", "value axis label keeps its point"},
    {u"#.####", 0.0, u".", "value axis label at zero"},
    {u"#.####", 0.123456, u".1235", "value axis label with four decimals at most"},
    {u"##", 7, u"7", "item number under the horizontal axis"},
    {u"##", 0, u"", "item number zero shows nothing"},
    {u"#.###", 3.0, u"3.", "class centre under the histogram"},
    {u"#.###", 0.5, u".5", "class centre below one"},
    {u"#.###", u" 2.5625", u"2.563", "class centre given as its trimmed number text"},
    {u"#.###", 2.0005f, u"2.001", "class centre computed in Single rounds on its 7 digits"},
    {u"#.###", 2.0005, u"2.001", "the same centre in Double"},
    {u"#.###", u"1.5E-05", u".", "class centre whose text is in exponent form"},
    {u"####", 40, u"40", "N under a group distribution"},
    {u"######.######", 3.14159265, u"3.141593", "mean under a group distribution"},
    {u"#####.######", 0.25, u".25", "SD under a group distribution"},
    // Correlation and test windows
    {u"###/", 3, u"3/", "first item of a pair label"},
    {u"###] ***** (n=", 12, u"12] ***** (n=", "second item of a pair label"},
    {u"###)", 0, u")", "pair count of zero writes no digit"},
    {u"######.0000000000", 3.84, u"3.8400000000", "chi-square in the test window"},
    {u"#.000000000", 0.05, u".050000000", "phi and probability in the test window"},
    {u"###.###", 0.0, u".", "t in the test window before any count"},
    {u"###.###", -1.61039, u"-1.61", "t in the test window"},
    {u"#####.###", 3.75, u"3.75", "F in the test window"},
    // Factor analysis report
    {u"    X(00)", 3, u"    X(03)", "column number heading"},
    {u"X(00)", 12, u"X(12)", "row number label"},
    {u"X(00)", 123, u"X(123)", "row number beyond two digits"},
    {u"  eps                  = 0.00000", 0.001, u"  eps                  = 0.00100",
     "tolerance line; its letters are literal"},
    {u"  0000  I ", 7, u"  0007  I ", "variable number of a loading line"},
    {u"  f(00) ", 2, u"  f(02) ", "factor number heading"},
    // Patterns a user types in the format window
    {u"###.##", 12.3655, u"12.37", "typed pattern"},
    {u"00.00", 12.3655, u"12.37", "typed pattern"},
    {u"000.00", 12.3655, u"012.37", "typed pattern"},
    {u"#,##0", 12.3655, u"12", "typed pattern with a thousands comma"},
    {u"#,##0", 12345.0, u"12,345", "typed pattern with a thousands comma"},
    {u"#,##0", -1234567.0, u"-1,234,567", "thousands comma repeats over extra digits"},
    {u"#,##0.00", 1234.5, u"1,234.50", "thousands comma with decimals"},
    {u"###.##", 0.56, u".56", "typed pattern, value below one"},
    {u"0.0 kg", 2.25, u"2.3 kg", "unit text after the number"},
    {u"(0)", -4.0, u"-(4)", "brackets are literal, not a negative form"},
    {u"00.00", u"12.3655", u"12.37", "text sample that reads as a number"},
    {u"00.00", u" -3 ", u"-03.00", "text sample with blanks around a number"},
    {u"00.00", u"12abc", u"12abc", "text that is not wholly a number comes back"},
    {u"00.00", u"abc", u"abc", "text without a number comes back"},
    {u"", 0.5, u".5", "empty pattern gives the plain number text"},
    {u"", -3, u"-3", "empty pattern gives the plain number text"},
    {u"", 0.1f, u".1", "empty pattern gives the Single's own number text"},
    {u"", u"abc", u"abc", "empty pattern gives the text itself"},
    // Rounding on the 15-digit decimal form, half away from zero
    {u"0.00", 2.675, u"2.68", "binary 2.67499... still rounds up"},
    {u"0.00", 1.005, u"1.01", "binary 1.00499... still rounds up"},
    {u"0", 0.5, u"1", "half rounds away from zero"},
    {u"0", -0.5, u"-1", "half rounds away from zero"},
    {u"0", 9.5, u"10", "carry adds a digit"},
    {u"0.00", -0.001, u"-0.00", "a negative value keeps its minus when it rounds to zero"},
    {u"0", 1E20, u"100000000000000000000", "large number in plain digits"},
    {u"#,##0", 999999999999999.0, u"999,999,999,999,999", "fifteen digits stand as they are"},
    {u"0", 1234567890123456.0, u"1234567890123460", "a sixteenth digit rounds on the fifteen"},
    {u"#,##0", -12000.0, u"-12,000", "a whole number's trailing zeros stay"},
    {u"0", 12345678.0f, u"12345680", "a Single's eighth digit rounds on its seven"},
    {u"0.0%", 0.285, u"28.5%", "a percentage moves the point of the digits"},
    // Dates and times of report headers
    {u"mm-dd-yyyy", kMorning, u"03-05-2024", "date in a report header"},
    {u"hh:mm:ss", kMorning, u"09:07:05", "time in a report header"},
    {u"hh:nn", kMorning, u"09:07", "nn is always the minute"},
};

// Two rows worth tracing before changing Format. With "&   &|" and the text "14 / 9" the slots
// fill from the right: the last & takes "9", the first takes all the rest, "14 / ", and the three
// literal blanks stay between them, giving "14 /    9|". With "#.###" and the text "1.5E-05" the
// text is read as the number 0.000015, which rounds to zero at three places; # writes no digit for
// a zero, so the point alone remains.
TEST(Format, CaseTable) {
  for (const auto& c : kCases) {
    // Names the row in each failure message until the end of this pass. The pattern alone would
    // not do, because many rows share one, so the row's purpose is added.
    SCOPED_TRACE(toUtf8(c.pattern) + " / " + c.usedFor);
    // An EXPECT and not an ASSERT, so one wrong row does not hide the results of the rows after
    // it.
    EXPECT_EQ(formatted(c.input, c.pattern), c.expected);
  }
}

// Text that is not wholly a number comes back unchanged, but "1e400" is wholly a number, only too
// large. It must therefore raise the overflow error and not be returned as if it were plain text.
TEST(Format, NumericTextBeyondDoubleOverflows) {
  try {
    Format(u"1e400", u"0.00");
    // Reached only when Format returns. Without it the test would pass when no error is raised at
    // all, since the check of the number sits in the handler.
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    // The number is checked as well as the type, because other runtime errors are thrown as the
    // same class. An exception of another type is not caught here and fails the test through the
    // framework.
    EXPECT_EQ(e.number(), err::kOverflow);
  }
}

}  // namespace
}  // namespace platform
