// Benchmarks of whole-table operations, run by hand: zob_bench [part of a case name].
// Each case is timed beside a reference command doing the same job on the same data file.

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "design/item_width_change.h"
#include "design/table_redesign.h"
#include "harness.h"
#include "storage/item_restructure.h"
#include "storage/record_moves.h"
#include "storage/record_sort.h"
#include "storage/restructure.h"
#include "storage/storage_state.h"

namespace zob::bench {
namespace {

constexpr int kRecordLength = 256;
constexpr int kKeyWidth = 10;
constexpr int kSerialWidth = 8;

// Records of a 10-byte key, an 8-digit serial number and blanks, ending in CR LF.
Bytes makeTable(int count, bool randomKeys) {
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<int> printable(0x20, 0x7E);
  Bytes data;
  data.reserve(static_cast<size_t>(count) * kRecordLength);
  for (int n = 0; n < count; ++n) {
    for (int i = 0; i < kKeyWidth; ++i)
      data += randomKeys ? static_cast<char>(printable(random)) : 'K';
    Bytes serial = std::to_string(n);
    data += Bytes(kSerialWidth - serial.size(), ' ') + serial;
    data += Bytes(kRecordLength - 2 - kKeyWidth - kSerialWidth, ' ') + "\r\n";
  }
  return data;
}

// GNU sort on the same byte columns as the key; no tab in the data, so the whole line is one
// field. -s: records with equal keys need no further comparison, as in ours.
const std::string kSortReference = "LC_ALL=C sort -s -t \"$(printf '\\t')\" -k1.1,1." +
                                   std::to_string(kKeyWidth) + " data.txt -o ref.txt";

Case sortCase(const std::string& name, int count, bool randomKeys) {
  return {name,
          kRecordLength,
          {kKeyWidth, kSerialWidth},
          [=] { return makeTable(count, randomKeys); },
          [=] { quickSortRecords(1, count, 0, 1); },
          kSortReference,
          randomKeys};
}

// The restructuring jobs rewrite the whole table whatever they change, so each is set beside
// a plain copy of the data file: the floor for reading and writing every byte once.
const std::string kCopyReference = "cp data.txt ref.txt";

// Widths of items 0 .. 4: the key, the serial number and three wide items, 158 bytes in all, so
// that an item can still be inserted.
const std::vector<int> kRestructureItems = {kKeyWidth, kSerialWidth, 40, 40, 60};

Case restructureCase(const std::string& name, int count, std::function<JobEnd(long)> job) {
  return {name,
          kRecordLength,
          kRestructureItems,
          [=] { return makeTable(count, true); },
          [=] {
            storage().currentRecord = 1;
            if (job(count) != JobEnd::kCompleted) throw std::runtime_error(name + " not completed");
          },
          kCopyReference,
          false};
}

// A redesign that gives every item another width and alternates the sides, its records rewritten.
JobEnd redesignEveryWidth() {
  std::vector<DesignItem> items;
  for (int i = 0; i < static_cast<int>(kRestructureItems.size()); ++i)
    items.push_back(
        {u"item", i % 2 == 0 ? u"L" : u"R", kRestructureItems[i] + (i % 2 == 0 ? 2 : -1), i});
  rewriteTable(storedLayoutOfTable(), items);
  return JobEnd::kCompleted;
}

// The width dialog's Confirm after one Ctrl+Space on item 2: every record re-laid from the widths
// on disk to the new ones, the definition file written with them.
JobEnd confirmOneByteNarrower(JobHooks& hooks) {
  StorageState& table = storage();
  const ItemWidths start = table.itemWidth;
  table.itemWidth[2] = start[2] - 1;
  confirmItemWidths(start, hooks);
  return JobEnd::kCompleted;
}

// Every restructuring job on a table of `count` records, with the block each one works on. The
// erase blanks items 1-2 of every record, the most a block erase can change.
std::vector<Case> restructureCases(int count, const std::string& size) {
  static JobHooks quiet;
  return {
      restructureCase("insert 10 records " + size, count,
                      [](long) { return insertRecords(10, quiet); }),
      restructureCase("delete records 1-10 " + size, count,
                      [](long) { return deleteRecords(1, 10, quiet); }),
      restructureCase("erase items 1-2 all " + size, count,
                      [](long n) { return eraseRange(1, n, 1, 2, quiet); }),
      restructureCase("insert item " + size, count, [](long) { return insertItems(1, 1, quiet); }),
      restructureCase("delete item " + size, count, [](long) { return deleteItems(1, 1, quiet); }),
      restructureCase("move items 1-2 to 4 " + size, count,
                      [](long) { return moveItems(1, 2, 4, quiet); }),
      restructureCase("move records " + size, count,
                      [](long n) { return moveRecords(n / 4, n / 2, n * 3 / 4, quiet); }),
      restructureCase("redesign all widths " + size, count,
                      [](long) { return redesignEveryWidth(); }),
      restructureCase("width confirm narrower " + size, count,
                      [](long) { return confirmOneByteNarrower(quiet); }),
  };
}

}  // namespace
}  // namespace zob::bench

int main(int argc, char** argv) {
  using zob::bench::restructureCases;
  using zob::bench::sortCase;
  std::vector<zob::bench::Case> cases = {
      sortCase("sort 1e5 random keys", 100000, true),
      sortCase("sort 1e6 random keys", 1000000, true),
      sortCase("sort 1e6 equal keys", 1000000, false),
  };
  for (auto& [count, size] : {std::pair{100000, "1e5"}, std::pair{1000000, "1e6"}})
    for (zob::bench::Case& c : restructureCases(count, size)) cases.push_back(std::move(c));
  return zob::bench::runCases(cases, argc > 1 ? argv[1] : "") ? 0 : 1;
}
