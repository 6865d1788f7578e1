/*
 * Turns a typed block list into number ranges and copies the chosen items of the chosen records
 * into a new table. A list is checked first, then expanded by blocksOf or expandItemList, and the
 * results drive the layout, the memo and the record writer. Checking and expanding both read the
 * list through nextRange, which uses up their own copy of the text block by block. The open table
 * in the shared storage state supplies the item widths and source bytes.
 */
#include "editing/block_lists.h"

#include <algorithm>

#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

// The records of a block extraction written into `work`, its bytes brought to the disk.
void writeBlockRecords(platform::WorkFile& work, const std::vector<std::pair<long, long>>& blocks,
                       const std::vector<int>& items) {
  platform::BulkWriter out(platform::fileSystem(), work.path());
  TableReader table(storage());
  Bytes record;  // one buffer for every record written
  for (auto [from, to] : blocks)
    for (long r = from; r <= to; ++r) {
      std::string_view source = table.get(r);
      record.clear();
      for (int item : items) {
        // A cell cut short by the end of the record's data keeps its width all the same.
        const size_t at = record.size();
        record += itemView(storage(), source, item);
        record.resize(at + std::max(storage().itemWidth[item], 0), ' ');
      }
      // Brings the joined items to the fixed record length: a shorter record gains blanks, and one
      // that repeated items made longer is cut.
      record.resize(kRecordDataBytes, ' ');
      record += "\r\n";
      out.write(record);
    }
  out.finish();
}

constexpr int kLongestMemo = 200;

// The characters a list may hold, and one "-" a block.
Text characterFault(const Text& list) {
  int dashes = 0;
  for (char16_t c : list) {
    if (!isDigit(c) && c != u'-' && c != u'/')
      return u"数字-/以外の文字が含まれる、又は無駄なスペースが含まれる";
    // Each block may have its own dash, so "1-2/3-4" passes while "1-2-3" fails at its second
    // dash.
    if (c == u'/') dashes = 0;
    if (c == u'-' && ++dashes > 1) return u"ブロック中に１以上の「－」がある";
  }
  return {};
}

// One test per side is enough because from is never above to. Items count from 0, so itemCount is
// itself the highest valid number.
Text boundFault(double from, double to, int kind, long recordCount, int itemCount) {
  if (kind == kRecordBlocks) {
    if (to > recordCount) return u"レコード番号がオーバ";
    if (from < 1) return u"指定値が１より小さい";
  } else {
    if (to > itemCount) return u"指定値が最大項目番号をオーバ";
    if (from < 0) return u"指定値が０より小さい";
  }
  return {};
}

}  // namespace

Text checkBlockList(Text list, int kind, long recordCount, int itemCount) {
  if (!list.ends_with(u'/')) list += u'/';
  if (Text fault = characterFault(list); !fault.empty()) return fault;
  while (!list.empty()) {
    double from = 0, to = 0;
    nextRange(from, to, list);
    if (Text fault = boundFault(from, to, kind, recordCount, itemCount); !fault.empty())
      return fault;
  }
  return {};
}

std::vector<std::pair<long, long>> blocksOf(Text list) {
  std::vector<std::pair<long, long>> blocks;
  while (!list.empty()) {
    double from = 0, to = 0;
    nextRange(from, to, list);
    // The bounds arrive as doubles, and one too large for a long has no defined conversion, so the
    // list must have passed checkBlockList.
    blocks.emplace_back(static_cast<long>(from), static_cast<long>(to));
  }
  return blocks;
}

std::vector<int> expandItemList(const Text& list, size_t limit) {
  std::vector<int> items;
  for (auto [from, to] : blocksOf(list))
    for (long item = from; item <= to; ++item) {
      // Tested before the push, so one number beyond the limit gets in: "0-9" with limit 3 returns
      // 0, 1, 2, 3, and a size above the limit tells the caller the list is too long.
      if (items.size() > limit) return items;
      items.push_back(static_cast<int>(item));
    }
  return items;
}

OutputName splitOutputName(const Text& answer) {
  OutputName name{u"", answer};
  // "b:data" gives drive "B" and path "data", which then becomes "data.TXT" and finally
  // "\data.TXT".
  if (platform::Mid(answer, 2, 1) == u":") {
    name.drive = platform::UCase(platform::Left(answer, 1));
    name.path = platform::Mid(answer, 3);
  }
  if (platform::InStr(name.path, u".") == 0) name.path += u".TXT";
  if (!name.path.starts_with(u'\\')) name.path = u"\\" + name.path;
  return name;
}

bool isDriveLetter(const Text& drive) {
  return drive.size() == 1 && drive[0] >= u'A' && drive[0] <= u'Z';
}

Text extractionMemo(const Text& sourcePath, const std::vector<int>& items) {
  Text memo = sourcePath + u"より、項目";
  for (int item : items) {
    // The length is tested before a number is added, so the finished memo can run somewhat past
    // the limit.
    if (platform::Len(memo) > kLongestMemo) {
      memo += u"等";
      break;
    }
    memo += platform::Str(item) + u"､";
  }
  return memo + u"を転送による";
}

void writeBlockTable(platform::WorkFile& definition, const Text& dataFile, const Text& itemFile,
                     const std::vector<std::pair<long, long>>& blocks,
                     const std::vector<int>& items, int& step) {
  step = 7;
  platform::WorkFile data(platform::fileSystem(), dataFile);
  step = 8;
  writeBlockRecords(data, blocks, items);
  putTableFilesInPlace(data, dataFile, definition, itemFile);
}

void takeOutputLayout(const std::vector<int>& items) {
  StorageState& st = storage();
  // Holds the highest index, not the number of items: three items give 2.
  st.refItemCount = static_cast<int>(items.size()) - 1;
  for (size_t k = 0; k < items.size(); ++k) {
    st.refItemName[k] = st.itemName[items[k]];
    st.refItemAlign[k] = st.itemAlign[items[k]];
    st.refItemWidth[k] = st.itemWidth[items[k]];
  }
}

}  // namespace zob
