/*
 * Turns the table's item layout and a record's bytes into the lines of a listing. The staircase,
 * the record lines and the rule lines all take their spacing from the same item widths, so a
 * change to the spacing of one must be made in the others. Nothing is kept between calls and
 * nothing is printed here; the caller gets the text back.
 */
#include "scoring/data_listing.h"

#include <algorithm>

#include "platform/number/number.h"
#include "platform/text/strings.h"

namespace zob {
namespace {

constexpr int kWidestNormalTable = 120;

// A zero-width item makes the staircase's gap negative, so the count is held at 0.
Text blanks(int count) {
  return platform::Space(std::max(0, count));
}

// Item starts count from 1. A record that ends inside the item gives only the bytes it has,
// unpadded, and one that ends before it gives none.
std::string_view itemBytesOf(const StorageState& st, std::string_view record, int item) {
  const size_t start = static_cast<size_t>(std::max(st.itemStart[item] - 1, 0));
  if (start >= record.size()) return {};
  return record.substr(start, static_cast<size_t>(std::max(st.itemWidth[item], 0)));
}

}  // namespace

double listingFontSize(const StorageState& st, bool tenInchPaper) {
  if (tenInchPaper) return 6.6;
  // A last item at 118 with width 3 ends at 120 and gives 9.6; with width 4 it ends at 121 and
  // gives 7.8.
  const int end = st.itemStart[st.itemCount] + st.itemWidth[st.itemCount] - 1;
  return end <= kWidestNormalTable ? 9.6 : 7.8;
}

std::vector<int> listingColumnStarts(const StorageState& st, const ListedItems& items) {
  std::vector<int> starts(kMaxItems + 1, 0);
  int column = items.ruled ? 2 : 1;
  for (int i = items.first; i <= items.last; ++i) {
    // Widths 3 and 5 start at 1 and 4 plain, at 2 and 6 ruled.
    starts[i + 1] = column;
    column += st.itemWidth[i] + (items.ruled ? 1 : 0);
  }
  return starts;
}

Text listingFileLine(const StorageState& st, long recordCount) {
  return u"[ファイル名] " + st.fileDrive + u":" + st.filePath + u"   記録数;" +
         platform::Str(recordCount) + u" ";
}

std::vector<Text> listingItemLines(const StorageState& st, const ListedItems& items) {
  std::vector<Text> lines;
  for (int i = items.first; i <= items.last; ++i) {
    lines.push_back(u"項目" + platform::Str(i) + u"." + st.itemName[i]);
    lines.push_back(u"    幅" + platform::Str(st.itemWidth[i]) + u"/" +
                    (st.itemAlign[i] == u"L" ? u"左詰め　" : u"右詰め"));
  }
  return lines;
}

std::vector<Text> listingStaircase(const StorageState& st, const ListedItems& items) {
  const std::vector<int> starts = listingColumnStarts(st, items);
  auto start = [&starts](int item) { return starts[item + 1]; };
  std::vector<Text> lines;
  for (int i = items.first; i <= items.last; ++i) {
    Text line;
    for (int j = items.first; j < i; ++j) line += blanks(start(j) - start(j - 1) - 1) + u"|";
    // Str puts a blank before the number. Ruled, one space less is laid so that this blank falls
    // on the bar's column and the digits begin at the data column.
    line += blanks(start(i) - start(i - 1) - (items.ruled ? 2 : 1));
    lines.push_back(line + platform::Str(i) + u"." + st.itemName[i]);
  }
  return lines;
}

Bytes plainRecordLine(const StorageState& st, const ListedItems& items, std::string_view record) {
  // from counts from 0 and to is one past the end: items from byte 5 through byte 11 give 4 and
  // 11, seven bytes.
  const int from = st.itemStart[items.first] - 1;
  const int to = st.itemStart[items.last] + st.itemWidth[items.last] - 1;
  if (from < 0 || static_cast<size_t>(from) >= record.size() || to <= from) return {};
  return Bytes(record.substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

Bytes ruledRecordLine(const StorageState& st, const ListedItems& items, std::string_view record) {
  Bytes line = "|";
  for (int i = items.first; i <= items.last; ++i) {
    line += itemBytesOf(st, record, i);
    line += '|';
  }
  return line;
}

Text innerRuleLine(const StorageState& st, const ListedItems& items) {
  Text line = u"|";
  for (int i = items.first; i <= items.last; ++i)
    line += platform::String(st.itemWidth[i], u'-') + (i == items.last ? u"|" : u"+");
  return line;
}

// The extra dash of each item but the last covers the bar's column. Widths 3 and 5 give 11
// columns, as in innerRuleLine and a full ruled record.
Text outerRuleLine(const StorageState& st, const ListedItems& items) {
  Text line = u"+";
  for (int i = items.first; i < items.last; ++i)
    line += platform::String(st.itemWidth[i] + 1, u'-');
  return line + platform::String(st.itemWidth[items.last], u'-') + u"+";
}

}  // namespace zob
