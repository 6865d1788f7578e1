#include "stats_correlation/cross_report.h"

#include <algorithm>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "stats_correlation/report_format.h"

namespace zob {
namespace {

using platform::Str;

constexpr int kNameLength = 10;

Text repeated(std::u16string_view piece, int times) {
  Text out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The text right-aligned in width places.
Text aligned(const Text& text, int width) {
  return platform::Space(width - static_cast<int>(text.size())) + text;
}

// A count right-aligned in width places and closed by "|".
Text countCell(long long n, int width) {
  return aligned(platform::CStr(n), width) + u"|";
}

// The places of the count columns: 4, or as many as the total has digits, which no count of the
// table exceeds; the share blocks' columns take 5 or that many.
int countPlaces(const CrossTable& t, int fewest) {
  return std::max(fewest, static_cast<int>(platform::CStr(t.grandTotal).size()));
}

// 100·a/b in single precision; 0 when b is 0.
float percent(long long a, long long b) {
  return b == 0 ? 0 : static_cast<float>(100.0 * static_cast<double>(a) / static_cast<double>(b));
}

Text percentText(long long a, long long b) {
  return formatFixed(percent(a, b), 3, 1);
}

// k right-aligned in the last w characters; a column of the top category says "+" after it.
Text label(int k, int w, bool column = false) {
  Text text = Str(k);
  if (column && k == kTopCategory) text += u"+";
  return platform::Right(platform::Space(w) + text, w);
}

Text columnLabels(const CrossTable& t, int w) {
  Text out;
  for (int x = 1; x <= t.lastColumn; ++x) out += label(x, w, true) + u"|";
  return out;
}

// A rule under the label column `first`, then `columns` columns of `places` fill characters,
// each closed by "+".
Text rule(const Text& first, char16_t fill, int places, int columns) {
  return first + repeated(platform::String(places, fill) + u"+", columns);
}

// The figures of the counts: each cell's count and share of the whole, the totals, the test.
void countBlock(std::vector<Text>& lines, const CrossTable& t, const TableTest& test) {
  const int w = t.lastColumn;
  const int places = countPlaces(t, 4);
  const long long n = t.grandTotal;
  const Text edge = platform::String(5 + (places + 1) * (w + 1), u'-');
  lines.push_back(edge);
  lines.push_back(u"    |" + columnLabels(t, places) + platform::Space(places - 1) + u"計");
  lines.push_back(rule(u"----+", u'-', places, w + 1));
  for (int y = 1; y <= t.lastRow; ++y) {
    Text counts = label(y, 4) + u"|";
    Text shares = u"     ";
    for (int x = 1; x <= w; ++x) {
      counts += countCell(t.count[x][y], places);
      shares += aligned(percentText(t.count[x][y], n), places + 1);
    }
    lines.push_back(counts + countCell(t.rowTotal[y], places));
    lines.push_back(shares + aligned(percentText(t.rowTotal[y], n), places + 1));
    lines.push_back(rule(u"････+", u'･', places, w + 1));
  }
  Text totals = u"計  |";
  Text shares = u"     ";
  for (int x = 1; x <= w; ++x) {
    totals += countCell(t.columnTotal[x], places);
    shares += aligned(percentText(t.columnTotal[x], n), places + 1);
  }
  lines.push_back(totals + countCell(n, places));
  lines.push_back(shares + platform::Space(places + 1));
  lines.push_back(edge);
  lines.push_back(chiLine(test));
  lines.push_back(u"");
}

void rowShareBlock(std::vector<Text>& lines, const CrossTable& t) {
  const int w = t.lastColumn;
  const int places = countPlaces(t, 5);
  const Text divider = rule(u"-----+", u'-', places, w + 1);
  lines.push_back(u"横合計に対する各カテゴリー％");
  lines.push_back(platform::String(6 + (places + 1) * (w + 1), u'-'));
  lines.push_back(u"     |" + columnLabels(t, places) + platform::Space(places - 2) + u"Ｎ|");
  lines.push_back(divider);
  for (int y = 1; y <= t.lastRow; ++y) {
    Text row = label(y, 5) + u"|";
    for (int x = 1; x <= w; ++x)
      row += aligned(percentText(t.count[x][y], t.rowTotal[y]), places) + u"|";
    lines.push_back(row + countCell(t.rowTotal[y], places));
    lines.push_back(divider);
  }
  lines.push_back(u"");
  lines.push_back(u"");
}

void columnShareBlock(std::vector<Text>& lines, const CrossTable& t) {
  const int w = t.lastColumn;
  const int places = countPlaces(t, 5);
  const Text divider = rule(u"-----+", u'-', places, w);
  lines.push_back(u"縦計に対する各カテゴリー％");
  lines.push_back(platform::String(6 + (places + 1) * w, u'-'));
  lines.push_back(u"     |" + columnLabels(t, places));
  lines.push_back(divider);
  for (int y = 1; y <= t.lastRow; ++y) {
    Text row = label(y, 5) + u"|";
    for (int x = 1; x <= w; ++x)
      row += aligned(percentText(t.count[x][y], t.columnTotal[x]), places) + u"|";
    lines.push_back(row);
    lines.push_back(divider);
  }
  Text totals = u"Ｎ   |";
  for (int x = 1; x <= w; ++x) totals += countCell(t.columnTotal[x], places);
  lines.push_back(totals);
  lines.push_back(divider);
}

// What the cell tests mean, shown on a made-up table.
constexpr const char16_t* kCellTestExample[] = {
    u"集計表各ｾﾙ頻度 VS.その他ｶﾃｺﾞﾘ計2×2分割表(例)によるｶｲ自乗値と連関値",
    u"                            (頻度５以下の場合はｲｪﾂの修正値)",
    u"例      | ｶﾃｺﾞﾘH| H以外|",
    u" -----------------------",
    u"  ｶﾃｺﾞﾘv|     65|   530|",
    u" -----------------------",
    u"　 V以外|  　120|   420|",
    u" ------------------------",
};

// Every cell against the rest of the table: chi-square, phi and p, one line each.
void cellTestBlock(std::vector<Text>& lines, const CrossTable& t) {
  const int w = t.lastColumn;
  lines.insert(lines.end(), std::begin(kCellTestExample), std::end(kCellTestExample));
  lines.push_back(platform::String(7 * (w + 1), u'-'));
  lines.push_back(u"      |" + columnLabels(t, 6));
  lines.push_back(repeated(u"------+", w + 1));
  for (int y = 1; y <= t.lastRow; ++y) {
    Text chi = label(y, 2) + u"  X2|";
    Text phi = u"   Phi|";
    Text p = u"     p|";
    for (int x = 1; x <= w; ++x) {
      const TwoByTwoTest test = chiSquare2x2(fillCellTable(t, x, y));
      // No test (a count of 0) and no association (ad = bc) alike show no figures.
      const bool nothing = test.chiSquare == 0 && test.phi == 0;
      chi += (nothing ? Text(u"     *") : formatFixed(test.chiSquare, 3, 2)) + u"|";
      phi += formatFixed(test.phi, 2, 3) + u"|";
      p += (nothing ? Text(u"     *") : formatFixedDouble(test.probability, 0, 5)) + u"|";
    }
    lines.insert(lines.end(), {chi, phi, p, repeated(u"------+", w + 1)});
  }
}

}  // namespace

Text crossPairLine(const CrossPair& pair) {
  return u"■" + Str(pair.firstItem) + u":" + platform::Left(pair.firstName, kNameLength) + u"×" +
         Str(pair.secondItem) + u":" + platform::Left(pair.secondName, kNameLength);
}

Text crossHeaderText(const Text& filePath, const Text& date, const Text& time) {
  return u"クロス集計\r\nﾌｧｲﾙ名:" + filePath + u"\r\n" + date + u" " + time + u"\r\n";
}

std::vector<Text> crossReportLines(const CrossPair& pair, const CrossTable& table,
                                   const TableTest& test) {
  std::vector<Text> lines = {crossPairLine(pair)};
  countBlock(lines, table, test);
  rowShareBlock(lines, table);
  columnShareBlock(lines, table);
  cellTestBlock(lines, table);
  return lines;
}

}  // namespace zob
