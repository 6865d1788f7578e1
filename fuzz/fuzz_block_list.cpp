// Block lists as typed ("10-15/80-100/3"): the input's first bytes give the kind of list and the
// table's record and item counts, the rest is the list. The check refuses it or passes it; a
// passed list's blocks lie within the table, its item list is cut at the limit asked for, and the
// block extraction writes exactly the records the blocks name, whole, without a work file left.

#include <cstdint>

#include "editing/block_lists.h"
#include "fuzz_drive.h"
#include "platform/text/encoding.h"
#include "storage/item_file.h"
#include "storage/record_cache.h"

using zob_fuzz::require;

namespace {

const std::string kDefinition = zob_fuzz::linesWithCrLf(
    {"100  ' 0,b,, 2", "1000 'A,R", "1001 'B,L", "1002 'C,R", "2000 ' 4", "2001 ' 6", "2002 ' 3"});

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int kind = data[0] & 1 ? zob::kRecordBlocks : zob::kItemBlocks;
  const long recordCount = data[1] % 16;
  const int itemCount = 2;
  const zob::Text list =
      platform::toText(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  const zob::Text fault = zob::checkBlockList(list, kind, recordCount, itemCount);
  if (!fault.empty()) return 0;

  const std::vector<std::pair<long, long>> blocks = zob::blocksOf(list);
  const long low = kind == zob::kRecordBlocks ? 1 : 0;
  const long high = kind == zob::kRecordBlocks ? recordCount : itemCount;
  long named = 0;
  for (const auto& [from, to] : blocks) {
    require(low <= from && from <= to && to <= high, "a passed block reaches outside the table");
    named += to - from + 1;
  }
  if (kind == zob::kItemBlocks) {
    const std::vector<int> items = zob::expandItemList(list, 5);
    require(items.size() <= 6, "the item list ran past its limit");
    for (int item : items) require(item >= 0 && item <= itemCount, "an item the table lacks");
    return 0;
  }

  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  std::string table;
  for (long r = 1; r <= recordCount; ++r)
    table += zob::fitToItem(std::to_string(r), 254, false) + "\r\n";
  drive.write("Kt.txt", kDefinition);
  drive.write("t.txt", table);
  require(!zob::openTableModel(zob::storage(), u"\\t.txt", u"T").failed(),
          "the table did not open");
  zob::takeOutputLayout({2, 0});
  platform::WorkFile definition(platform::fileSystem(), u"T:\\kout.txt");
  zob::writeRefItemFile(zob::storage(), definition, u"memo", u"stamp");
  int step = 0;
  zob::writeBlockTable(definition, u"T:\\out.txt", u"T:\\kout.txt", blocks, {2, 0}, step);
  const std::string out = drive.read("out.txt");
  require(out.size() == static_cast<size_t>(named) * 256, "the extraction wrote other records");
  require(drive.names() == std::vector<std::string>({"Kt.txt", "kout.txt", "out.txt", "t.txt"}),
          "the extraction left a work file");
  return 0;
}
