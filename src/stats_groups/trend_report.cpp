/*
 * Turns the exact moments of an item's accepted values into rounded figures, and words figures and
 * run ranges as report text. The result of itemMeanFigures feeds the entry builders, which share
 * one wording for mean and deviations. No state is kept and no file touched: the text goes back to
 * the caller.
 */
#include "stats_groups/trend_report.h"

#include "platform/number/number.h"

namespace zob {
namespace {

using platform::printForm;
using platform::Str;

// Mean, SD and SDu with the labels every mode writes them under.
Text meanAndDeviations(const ItemMeanFigures& f) {
  // The blank Str puts before a non-negative number is the only gap after "M=": mean 2 gives "M=
  // 2", mean -2 gives "M=-2".
  return u"M=" + Str(f.mean) + u"SD=" + Str(f.SD) + u"SDu = " + Str(f.SDu);
}

}  // namespace

ItemMeanFigures itemMeanFigures(const platform::ExactMoments& values, double dropped) {
  const platform::PrintedSpread spread = platform::printedSpread(values);
  ItemMeanFigures f{.sum = spread.sum,
                    .N = static_cast<double>(values.n()),
                    .mean = spread.mean,
                    .SD = spread.sd,
                    .SDu = spread.u,
                    .dropped = dropped};
  // Starts from the exact sum, not the rounded mean: values 2 and 3 give 2.5, so point 2. Without
  // values the test prevents a division by zero.
  if (values.n() > 0) f.point = platform::nearestWhole(values.sum() / values.n());
  return f;
}

std::vector<Text> trendHeaderLines(const Text& title, const GroupRunNames& names, const Text& date,
                                   const Text& time) {
  return {
      u"",
      title,
      u"ﾌｧｲﾙ名:" + names.filePath,
      date + u"    " + time,  // the time in the next print zone
      u"記録範囲" + Str(names.firstRecord) + u"～" + Str(names.lastRecord),
      u"項目範囲" + Str(names.firstItem) + u"～" + Str(names.lastItem),
  };
}

Text groupItemLine(int groupItem) {
  return u"群分け項目番号：" + printForm(groupItem);
}

std::vector<Text> searchHeaderLines(const SearchTerms& t) {
  return {
      u"検索文字列：" + t.searched,
      Text(u"検索条件") + (t.wholeCell ? u"一致" : u"包含") +
          (t.caseMatters ? u"大小文字区別" : u"大小文字区別しない"),
      u"検索範囲：" + (t.allItems ? Text(u"全項目") : Str(t.searchItem)),
  };
}

Text itemMeansEntry(int item, const ItemMeanFigures& f) {
  return u"#項目" + Str(item) + meanAndDeviations(f) + u"; N = " + Str(f.N) + u"削除ﾃﾞｰﾀ= " +
         Str(f.dropped);
}

Text groupMeansEntry(int item, const ItemMeanFigures& f) {
  return u"#項目" + printForm(item) + meanAndDeviations(f) + u"N = " + Str(f.N) + u"削除ﾃﾞｰﾀ= " +
         Str(f.dropped);
}

Text searchMeansEntry(int item, const ItemMeanFigures& f) {
  return u"･項目" + Str(item) + meanAndDeviations(f) + u" N = " + Str(f.N);
}

}  // namespace zob
