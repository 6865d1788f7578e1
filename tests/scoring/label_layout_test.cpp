// Address label layout: the answers read as numbers, the sheet's geometry, the address split and
// the five lines of a label.

#include "scoring/label_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zob {
namespace {

// Empty input gives nullopt while text with no leading number gives 0, so a caller can tell an
// unanswered question from a bad answer.
TEST(LabelLayout, AnswersAreReadAsTheNumberAtTheirStart) {
  EXPECT_EQ(typedLabelNumber(u""), std::nullopt);
  EXPECT_EQ(typedLabelNumber(u"３"), 3);
  EXPECT_EQ(typedLabelNumber(u"12mm"), 12);
  EXPECT_EQ(typedLabelNumber(u"abc"), 0);
  EXPECT_EQ(typedLabelNumber(u"2.5"), 2.5);
}

TEST(LabelLayout, LabelCountsAreWholeNumbersFromTwoToSeven) {
  struct Case {
    double n;
    bool accepted;
  };
  // 2.5 lies inside the range and fails only for not being whole.
  const Case cases[] = {{1, false}, {2, true}, {7, true}, {8, false}, {0, false}, {2.5, false}};
  for (const Case& c : cases) EXPECT_EQ(isLabelCount(c.n), c.accepted) << c.n;
}

TEST(LabelLayout, AnA4SheetOfTwoBySixLabels) {
  // At 56.7 twips per millimetre, 210 mm is 11907 and 297 mm is 16839.9; the pitch is that length
  // over 66 lines, the column step half the width.
  const LabelSheet sheet{2, 6, twipsOfMillimetres(210), twipsOfMillimetres(297)};
  EXPECT_EQ(sheet.width, 11907);
  EXPECT_NEAR(sheet.length, 16839.9, 1e-9);
  EXPECT_NEAR(sheet.linePitch(), 255.15, 0.001);
  EXPECT_EQ(sheet.columnX(1, 0) - sheet.columnX(0, 0), 5953.5);
  // The sixth row ends at the sheet's length itself, so pageFull has to hold at equality, not only
  // beyond it.
  const double row = kLabelRowPitches * sheet.linePitch();
  EXPECT_FALSE(sheet.pageFull(5 * row));  // about 14033
  EXPECT_TRUE(sheet.pageFull(6 * row));   // about 16839.9
}

TEST(LabelLayout, TheAddressIsSplitAtItsFirstBlank) {
  struct Case {
    Text address;
    Text first;
    Text second;
    bool forced;
  };
  // One character over the 30 at which an address without a blank is cut.
  const Text long31(31, u'あ');
  // The blank is the 40th character: a blank beyond 30 still decides the split, leaving a first
  // line of 39 and forced false.
  const Text blankAt40 = Text(39, u'い') + u" 港区";
  const Case cases[] = {
      {u"東京都 港区1-2", u"東京都", u"港区1-2", false},
      {u"東京都　港区 1-2", u"東京都　港区", u"1-2", false},  // a half-width blank first
      {u"東京都　港区1-2", u"東京都", u"港区1-2", false},
      {long31, Text(30, u'あ'), u"あ", true},
      {Text(30, u'あ'), Text(30, u'あ'), u"", false},
      {blankAt40, Text(39, u'い'), u"港区", false},
      {u"", u"", u"", false},
  };
  for (const Case& c : cases) {
    const AddressLines lines = splitAddress(c.address);
    EXPECT_EQ(lines.first, c.first);
    EXPECT_EQ(lines.second, c.second);
    EXPECT_EQ(lines.forced, c.forced);
  }
}

TEST(LabelLayout, ABlankTitlePrintsTheNameWithSama) {
  const AddressLines address{u"東京都", u"港区", false};
  // The fourth line stays empty, keeping a gap between address and name.
  EXPECT_EQ(labelLines(u" 100-0001 ", address, u" 山田 ", u"    "),
            (std::array<Text, 5>{u"〒  100-0001", u"東京都", u"港区", u"", u"山田   様"}));
  EXPECT_EQ(labelLines(u"1", address, u"山田", u"先生 ")[4], u"山田  先生");
}

}  // namespace
}  // namespace zob
