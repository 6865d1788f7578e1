// What the trend modes of item means write: the item figures against certified reference values,
// the headers and the entries of each mode byte for byte.

#include "stats_groups/trend_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zob {
namespace {

platform::ExactMoments momentsOf(const std::vector<double>& values) {
  platform::ExactMoments moments;
  for (double x : values) moments.add(platform::shownNumber(x));
  return moments;
}

TEST(ItemMeanFigures, CertifiedValuesOfAHardDataSet) {
  // 1000000.2, then 500 pairs 1000000.1 and 1000000.3: mean 1000000.2, s 0.1 (1001 values).
  std::vector<double> values{1000000.2};
  for (int i = 0; i < 500; ++i) {
    values.push_back(1000000.1);
    values.push_back(1000000.3);
  }
  const ItemMeanFigures f = itemMeanFigures(momentsOf(values), 0);
  EXPECT_EQ(f.N, 1001);
  EXPECT_NEAR(f.mean, 1000000.2, 1000000.2 * 1e-9);
  EXPECT_NEAR(f.SDu, 0.1, 0.1 * 1e-9);
  EXPECT_NEAR(f.SD, 0.1 * std::sqrt(1000.0 / 1001), 0.1 * 1e-9);
}

TEST(ItemMeanFigures, OneValueOrNone) {
  const std::vector<double> one{7};
  const ItemMeanFigures single = itemMeanFigures(momentsOf(one), 3);
  EXPECT_EQ(single.mean, 7);
  EXPECT_EQ(single.SD, 0);
  EXPECT_EQ(single.SDu, 0);
  EXPECT_EQ(single.dropped, 3);
  const ItemMeanFigures none = itemMeanFigures({}, 120);
  EXPECT_EQ(none.N, 0);
  EXPECT_EQ(none.mean, 0);
  EXPECT_EQ(none.dropped, 120);
}

// The point of an item is its mean rounded half to even, decided on the exact mean: 1999 cells of
// 2.5 and one a millionth of a millionth off put the mean 5E-16 beside the half, which its 15
// printed digits lose.
TEST(ItemMeanFigures, ThePointRoundsTheExactMeanHalfToEven) {
  struct Case {
    const char* most;  // 1999 cells
    const char* last;
    double point;
  } cases[] = {
      {"2.5", "2.500000000001", 3}, {"2.5", "2.5", 2},
      {"2.5", "2.499999999999", 2}, {"3.5", "3.5", 4},
      {"-2.5", "-2.5", -2},         {"-2.5", "-2.500000000001", -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    platform::ExactMoments moments;
    for (int i = 0; i < 1999; ++i) moments.add(platform::ExactNumber(c.most));
    moments.add(platform::ExactNumber(c.last));
    EXPECT_EQ(itemMeanFigures(moments, 0).point, c.point);
  }
}

TEST(TrendReport, EntriesOfEachMode) {
  const ItemMeanFigures blank{.dropped = 120};
  const ItemMeanFigures some{.sum = 25, .N = 2, .mean = 12.5, .SD = 0.5, .SDu = 0.25, .dropped = 1};
  const ItemMeanFigures negative{.N = 4, .mean = -0.25, .SD = 1, .SDu = 2};
  const std::pair<Text, Text> cases[] = {
      {itemMeansEntry(3, blank), u"#項目 3M= 0SD= 0SDu =  0; N =  0削除ﾃﾞｰﾀ=  120"},
      {itemMeansEntry(12, some), u"#項目 12M= 12.5SD= .5SDu =  .25; N =  2削除ﾃﾞｰﾀ=  1"},
      {groupMeansEntry(4, negative), u"#項目 4 M=-.25SD= 1SDu =  2N =  4削除ﾃﾞｰﾀ=  0"},
      {searchMeansEntry(5, some), u"･項目 5M= 12.5SD= .5SDu =  .25 N =  2"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(TrendReport, HeadersOfEachMode) {
  const GroupRunNames names{.filePath = u"C:\\DATA\\T.TXT",
                            .firstRecord = 1,
                            .lastRecord = 120,
                            .firstItem = 2,
                            .lastItem = 5};
  EXPECT_EQ(trendHeaderLines(u"各項目平均値：全体（項目推移グラフ時における）", names,
                             u"12-14-2026", u"17:02:55"),
            (std::vector<Text>{u"", u"各項目平均値：全体（項目推移グラフ時における）",
                               u"ﾌｧｲﾙ名:C:\\DATA\\T.TXT", u"12-14-2026    17:02:55",
                               u"記録範囲 1～ 120", u"項目範囲 2～ 5"}));
  EXPECT_EQ(groupItemLine(7), u"群分け項目番号： 7 ");
  EXPECT_EQ(
      searchHeaderLines(
          {.searched = u"abc", .allItems = true, .wholeCell = true, .caseMatters = true}),
      (std::vector<Text>{u"検索文字列：abc", u"検索条件一致大小文字区別", u"検索範囲：全項目"}));
  EXPECT_EQ(
      searchHeaderLines({.searched = u"Abc", .searchItem = 3}),
      (std::vector<Text>{u"検索文字列：Abc", u"検索条件包含大小文字区別しない", u"検索範囲： 3"}));
}

}  // namespace
}  // namespace zob
