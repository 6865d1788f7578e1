// Cell texts through format patterns: the example of the format window, the rewrite's text of a
// cell, and the patterns refused.

#include "editing/format_pattern.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text/encoding.h"
#include "storage/records.h"

namespace zob {
namespace {

using platform::Text;

struct Example {
  Text sample;
  Text pattern;
  bool asText;
  Text shown;
};

TEST(FormatPattern, ExampleOfTheSample) {
  const std::vector<Example> cases = {
      {u"12.3655", u"###.##", false, u"12.37"},
      {u"12.3655", u"00.00", false, u"12.37"},
      {u"12.3655", u"000.00", false, u"012.37"},
      {u"12.3655", u"#,##0", false, u"12"},
      {u"0.56", u"###.##", false, u".56"},
      {u"1234567", u"#,##0", false, u"1,234,567"},
      {u" 1234567 ", u"#,##0円", false, u"1,234,567円"},
      {u"-3.5", u"(0.0)", false, u"-(3.5)"},
      // halves round away from zero
      {u"2.5", u"0", false, u"3"},
      {u"-2.5", u"0", false, u"-3"},
      // the number at the start of the text, or 0
      {u"12abc", u"0.0", false, u"12.0"},
      {u"abc", u"0.0", false, u"0.0"},
      // as a text: a number is still formatted, any other text stays
      {u"12abc", u"###", true, u"12abc"},
      {u"12", u"0.0", true, u"12.0"},
      // an empty pattern: the number's plain text, or the text itself
      {u"12.50", u"", false, u"12.5"},
      {u"12.50", u"", true, u"12.50"},
      // refused patterns and a sample beyond the numbers
      {u"12", u"0;(0)", false, u"invalid!!"},
      {u"12", u"0.00E+00", false, u"invalid!!"},
      {u"12", u"yyyy/mm/dd", false, u"invalid!!"},
      {u"12", u"0 cm", false, u"invalid!!"},
      {u"12", u"@@@", true, u"invalid!!"},
      {u"12", u"&&&", true, u"invalid!!"},
      {u"12", u"\\0", false, u"invalid!!"},
      {u"1E999", u"0", false, u"invalid!!"},
      {u"1E999", u"0", true, u"invalid!!"},
  };
  for (const Example& c : cases)
    EXPECT_EQ(formatExample(c.sample, c.pattern, c.asText), c.shown)
        << platform::toUtf8(c.sample) << " " << platform::toUtf8(c.pattern);
}

TEST(FormatPattern, PatternsTheRewriteTakes) {
  for (std::u16string_view pattern :
       {u"###.##", u"#,##0", u"0.0", u"00%", u"0 個", u"+0.0-", u"0 kg"})
    EXPECT_TRUE(formatPatternSupported(pattern)) << platform::toUtf8(pattern);
  for (std::u16string_view pattern :
       {u"0;0", u"0e-1", u"hh:nn", u"0/0", u"!@", u"<", u">", u"\"x\"0"})
    EXPECT_FALSE(formatPatternSupported(pattern)) << platform::toUtf8(pattern);
}

// "#" makes a numeric pattern: every cell becomes a number. Without it the cell's trimmed text is
// formatted only where it reads as a number.
TEST(FormatPattern, CellTextByNumericOrTextPattern) {
  EXPECT_EQ(formatCellText(u"  12345 ", u"#,##0"), Text(u"12,345"));
  EXPECT_EQ(formatCellText(u"      ", u"###.##"), Text(u"."));
  EXPECT_EQ(formatCellText(u"abc   ", u"###.##"), Text(u"."));
  EXPECT_EQ(formatCellText(u"      ", u"0.0"), Text(u""));
  EXPECT_EQ(formatCellText(u"3     ", u"0.0"), Text(u"3.0"));
  EXPECT_EQ(formatCellText(u"3abc  ", u"0.0"), Text(u"3abc"));
  // too long for a 4-byte item: the last bytes right-aligned, the first left-aligned
  const platform::Bytes grouped = platform::toBytes(*formatCellText(u"12345", u"#,##0"));
  EXPECT_EQ(fitToItem(grouped, 4, true), ",345");
  EXPECT_EQ(fitToItem(grouped, 4, false), "12,3");
  EXPECT_EQ(formatCellText(u"1E999 ", u"###"), std::nullopt);
  EXPECT_EQ(formatCellText(u"1E999 ", u"0"), std::nullopt);
}

}  // namespace
}  // namespace zob
