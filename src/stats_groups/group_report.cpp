#include "stats_groups/group_report.h"

#include <algorithm>

#include "platform/number/format.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::CStr;
using platform::Format;
using platform::printForm;

constexpr int kColumn = 9;        // characters of every column
constexpr int kPatternWidth = 8;  // characters of the number pattern of the figures

Text rule(int last) {
  return platform::String(kColumn * (last + 1), u'-');
}

Text cell(const Text& text) {
  return alignRight(text, kColumn);
}

// The figure's leading "0" characters become blanks, up to its first other character: a sign
// keeps the zeros behind it.
Text blankedZeros(Text s) {
  for (char16_t& u : s) {
    if (u != u'0') break;
    u = u' ';
  }
  return s;
}

Text groupNumberRow(Text label, int last) {
  for (int g = 1; g <= last; ++g) label += cell(Format(g, u"###0    |"));
  return label;
}

// The smallest and largest of the five figures of groups 1..last, starting from group 1's SD.
std::pair<double, double> figureBounds(const GroupFigures& f) {
  double low = f.sd[1], high = f.sd[1];
  for (int g = 1; g <= f.last; ++g) {
    for (double x : {f.mean[g], f.sd[g], f.u[g], f.max[g], f.min[g]}) {
      low = std::min(low, x);
      high = std::max(high, x);
    }
  }
  return {low, high};
}

// F's degrees of freedom in the cell "&   &|" lays out: the numerator with its " / " at the first
// "&", the three blanks, the denominator at the last. The denominator stands whole, where the
// runtime's text pattern would keep only its last digit there and move the others before the
// blanks; "**" has a "*" at each "&".
Text fDegreesCell(const Text& dfText) {
  const size_t blank = dfText.rfind(u' ');
  if (blank == Text::npos) return Format(std::u16string_view(dfText), u"&   &|");
  return dfText.substr(0, blank + 1) + u"   " + dfText.substr(blank + 1) + u"|";
}

}  // namespace

std::vector<Text> runTitleLines(const GroupRunNames& names, const Text& date, const Text& time) {
  return {
      u"群別平均値",
      u"ﾌｧｲﾙ名:" + names.filePath,
      date + u"    " + time,  // the time in the next print zone
      u"群分け項目のﾃﾞｰﾀは1 - 30のこと、",
  };
}

std::vector<Text> runRangeLines(const GroupRunNames& names) {
  Text items;
  for (int i = names.firstItem; i <= names.lastItem; ++i) items += u"/" + printForm(i);
  return {
      u"■ファイル名:" + platform::UCase(names.filePath) + u"(Record:" +
          printForm(names.firstRecord) + u" ---- " + printForm(names.lastRecord) + u")",
      u"",
      u"  §集計項目 ",
      items,
      u"  §群分け項目番号:" + Text(u"( ") + printForm(names.groupItem) + u")" + names.groupItemName,
  };
}

std::vector<Text> itemTableLines(const GroupRunNames& names, int item, const Text& itemName,
                                 const GroupFigures& f, const ItemValues& counters) {
  const int last = f.last;
  const auto [low, high] = figureBounds(f);
  const Text pattern = numberToText(low, high, kPatternWidth);
  auto countRow = [&](const char16_t* label, auto figure) {
    Text row = cell(label);
    for (int g = 1; g <= last; ++g) row += cell(figure(g, u"#######0|"));
    return row;
  };
  auto figureRow = [&](const char16_t* label, auto figure) {
    Text row = cell(label);
    for (int g = 1; g <= last; ++g) row += blankedZeros(figure(g, pattern)) + u"|";
    return row;
  };
  // Each figure rounded to the pattern's places from its exact value, every digit printed.
  using Pattern = std::u16string_view;
  const auto total = [&](int g, Pattern p) { return platform::formatExact(f.moments[g].sum(), p); };
  const auto mean = [&](int g, Pattern p) {
    const platform::ExactMoments& m = f.moments[g];
    return m.n() > 0 ? platform::formatExact(m.sum() / m.n(), p) : Format(0, p);
  };
  const auto deviation = [&](int divisorLess) {
    return [&, divisorLess](int g, Pattern p) {
      const long n = f.moments[g].n() - divisorLess;
      return n > 0 ? platform::formatExactRoot(f.moments[g].deviationSquares() / n, p)
                   : Format(0, p);
    };
  };
  const auto exact = [](const std::array<mpq_class, kMaxGroups + 1>& xs) {
    return [&xs](int g, Pattern p) { return platform::formatExact(xs[g], p); };
  };
  const auto count = [&](int g, Pattern p) { return Format(f.count[g], p); };
  Text dots = Text(8, u'･') + u"+";
  for (int g = 1; g <= last; ++g) dots += Text(kColumn, u'･');
  return {
      u"群分割ﾃﾞｰﾀ項目" + CStr(names.groupItem) + u":" + names.groupItemName,
      rule(last),
      u"項目" + CStr(item) + u":" + platform::Left(itemName, 120),
      rule(last),
      groupNumberRow(cell(u"群|"), last),
      rule(last),
      countRow(u"total|", total),
      countRow(u"N|", count),
      dots,
      figureRow(u"Mean|", mean),
      figureRow(u"SD|", deviation(0)),
      figureRow(u"u|", deviation(1)),
      figureRow(u"Max.|", exact(f.highest)),
      figureRow(u"Mini.|", exact(f.lowest)),
      rule(last),
      u"無回答者数 群不明＝" + printForm(counters.groupUnknown) + u" ﾃﾞｰﾀ不適＝" +
          printForm(counters.dataUnusable) + u"群不明かつﾃﾞｰﾀ不適＝" +
          printForm(counters.bothUnusable),
      u"",
  };
}

std::vector<Text> pairTableLines(const GroupFigures& f) {
  const int last = f.last;
  Text ruleOfPlus = u"-";
  for (int g = 0; g <= last; ++g) ruleOfPlus += u"--------+";
  std::vector<Text> lines = {u"t値，F値", rule(last), groupNumberRow(u" 群      |", last),
                             ruleOfPlus};
  std::vector<GroupSpread> spreads;
  for (int g = 0; g <= last; ++g) spreads.push_back(spreadOf(f.moments[g]));
  for (int g = 2; g <= last; ++g) {
    Text tRow = cell(Format(g, u"群## t|"));
    Text dfRow = u"       df|";
    Text fRow = u"        F|";
    Text fDfRow = u"       df|";
    for (int j = 1; j < g; ++j) {
      const PairTF p = pairTF(spreads[g], spreads[j]);
      // Format writes a negative's sign before the whole text.
      const Text t = platform::formatExactRoot(p.tSquared, u" ###.000|");
      tRow += cell(p.t < 0 ? u"-" + t : t);
      dfRow += cell(Format(p.df, u"   ##0|"));
      fRow += cell(platform::formatExact(p.ratio, u"###.#0|"));
      fDfRow += cell(fDegreesCell(p.dfText));
    }
    lines.insert(lines.end(), {tRow, dfRow, fRow, fDfRow, rule(last)});
  }
  return lines;
}

Text spokenSummary(const GroupFigures& f, const ItemValues& counters, const Text& talkTag1,
                   const Text& talkPause) {
  Text said = talkTag1;
  for (int g = 1; g <= f.last; ++g) {
    said += u"ｸﾞﾙｰﾌﾟ" + CStr(g) + u"のデータ数は、" + CStr(f.count[g]) + u"。平均は、" +
            CStr(f.mean[g]) + u"。標準偏差は、" + CStr(f.sd[g]) + u"。最大値は､" + CStr(f.max[g]) +
            u"。最小値は、" + CStr(f.min[g]) + u"。";
  }
  said += u"なお、ｸﾞﾙｰﾌﾟ不明データは" + CStr(counters.groupUnknown) + u"個。　データ不備が" +
          CStr(counters.dataUnusable) + u"個。ｸﾞﾙｰﾌﾟ不明かつデータ不備が" +
          CStr(counters.bothUnusable) + u"個ありました。";
  return said + talkPause + u"。再度読み上げはリターンキーを、不要の場合はキャンセルを。";
}

}  // namespace zob
