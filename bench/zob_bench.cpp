// Benchmarks of whole-table jobs, run by hand: zob_bench [part of a case name].
// Each job runs in the program with its real yielding, timed beside reference commands on the
// same data file (harness.h), and its result is checked against the bytes it must give.

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/item_width_change.h"
#include "design/table_redesign.h"
#include "editing/formula_input.h"
#include "harness.h"
#include "platform/number/number.h"
#include "platform/ui/keys.h"
#include "program_hosts.h"
#include "search/string_search.h"
#include "sheet/form1.h"
#include "speech/job_progress.h"
#include "storage/item_restructure.h"
#include "storage/record_cache.h"
#include "storage/record_moves.h"
#include "storage/record_sort.h"
#include "storage/restructure.h"
#include "viewer_bench.h"

namespace zob::bench {
namespace {

constexpr int kRecordLength = 256;
constexpr int kDataBytes = kRecordLength - 2;
constexpr int kKeyWidth = 10;
constexpr int kSerialWidth = 8;

// How the keys of a table are drawn: printable characters at random (practically all
// different), one key for every record, or one of ten keys at random (a tenth of the table each).
enum class Keys { kRandom, kOne, kTen };

Bytes keyOf(Keys keys, std::mt19937_64& random) {
  std::uniform_int_distribution<int> printable(0x20, 0x7E);
  std::uniform_int_distribution<int> digit(0, 9);
  switch (keys) {
    case Keys::kRandom: {
      Bytes key;
      for (int i = 0; i < kKeyWidth; ++i) key += static_cast<char>(printable(random));
      return key;
    }
    case Keys::kOne:
      return Bytes(kKeyWidth, 'K');
    case Keys::kTen:
      return Bytes(kKeyWidth, static_cast<char>('0' + digit(random)));
  }
  return {};
}

// Records of a 10-byte key, an 8-digit serial number and letters, ending in CR LF. No byte of
// the data is a blank, so that every byte a job moves or blanks shows in its result.
Bytes makeTable(long count, Keys keys) {
  std::mt19937_64 random(20261214);
  Bytes letters;
  for (int i = kKeyWidth + kSerialWidth; i < kDataBytes; ++i)
    letters += static_cast<char>('a' + i % 26);
  Bytes data;
  data.reserve(static_cast<size_t>(count) * kRecordLength);
  for (long n = 0; n < count; ++n) {
    data += keyOf(keys, random);
    Bytes serial = std::to_string(n);
    data += Bytes(kSerialWidth - serial.size(), '0') + serial + letters + "\r\n";
  }
  return data;
}

std::vector<std::string_view> recordsOf(const Bytes& data) {
  std::vector<std::string_view> records;
  for (size_t at = 0; at + kRecordLength <= data.size(); at += kRecordLength)
    records.push_back(std::string_view(data).substr(at, kRecordLength));
  return records;
}

// Each record's data bytes made over by `change`, padded with blanks or cut to the data width.
Bytes eachRecord(const Bytes& data, const std::function<Bytes(std::string_view)>& change) {
  Bytes out;
  out.reserve(data.size());
  for (std::string_view record : recordsOf(data)) {
    Bytes changed = change(record.substr(0, kDataBytes));
    changed.resize(kDataBytes, ' ');
    out += changed + "\r\n";
  }
  return out;
}

Bytes recordRange(const Bytes& data, long first, long last) {  // 1-based, inclusive
  if (last < first) return {};
  return data.substr((first - 1) * kRecordLength, (last - first + 1) * kRecordLength);
}

Bytes sortedByKey(const Bytes& data) {
  std::vector<std::string_view> records = recordsOf(data);
  std::stable_sort(records.begin(), records.end(), [](std::string_view a, std::string_view b) {
    return a.substr(0, kKeyWidth) < b.substr(0, kKeyWidth);
  });
  Bytes out;
  out.reserve(data.size());
  for (std::string_view r : records) out += r;
  return out;
}

// Records with equal keys end up in no fixed order: the same records, in key order.
bool sameRecordsInKeyOrder(const Bytes& expected, const Bytes& result) {
  std::vector<std::string_view> want = recordsOf(expected), got = recordsOf(result);
  if (result.size() != expected.size() || sortedByKey(result) != result) return false;
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  return want == got;
}

Case sortCase(const std::string& name, long count, Keys keys, double target) {
  Case c{name,
         {kKeyWidth, kSerialWidth},
         [=] { return makeTable(count, keys); },
         [=] { quickSortRecords(1, count, 0, 1, yieldStopRequested); },
         sortedByKey,
         nullptr,
         Reference::kGnuSort,
         target};
  if (keys != Keys::kRandom) c.agrees = sameRecordsInKeyOrder;
  return c;
}

// Widths of items 0 .. 4: the key, the serial number and three wide items, 158 bytes in all, so
// that an item can still be inserted. Items 1 and 2 are bytes 10 .. 57.
const std::vector<int> kItems = {kKeyWidth, kSerialWidth, 40, 40, 60};

// A restructuring job as the program's range commands run it: the progress dialog shown, a
// yield to the interface at every record.
template <class Job>
std::function<void()> withProgressDialog(Job job) {
  return [job] {
    ProgressDialogHooks hooks;
    if (job(hooks) != JobEnd::kCompleted) throw std::runtime_error("the job did not complete");
    hooks.unloadDialog();
  };
}

// The records' layout before a redesign: kItems, all left-aligned (the harness's definition file).
StoredLayout benchLayout() {
  StoredLayout stored;
  stored.count = static_cast<int>(kItems.size()) - 1;
  stored.align.fill(Text(u"L"));
  for (int i = 0, start = 1; i < static_cast<int>(kItems.size()); start += kItems[i++]) {
    stored.start[i] = start;
    stored.width[i] = kItems[i];
  }
  return stored;
}

// The width dialog's Confirm after one Ctrl+Space on item 2 (bytes 18 .. 57, left-aligned, so it
// keeps its first bytes): every record re-laid from the widths on disk to the new ones (its items'
// bytes, 157 of them now, then blanks), the definition file written with them.
JobEnd confirmOneByteNarrower(JobHooks& hooks) {
  StorageState& table = storage();
  const ItemWidths start = table.itemWidth;
  table.itemWidth[2] = start[2] - 1;
  confirmItemWidths(start, hooks);
  return JobEnd::kCompleted;
}

// A redesign that gives every item another width and alternates the sides, its records rewritten.
// It writes the design itself, so it runs without the progress dialog.
std::vector<DesignItem> everyWidthChanged() {
  std::vector<DesignItem> items;
  for (int i = 0; i < static_cast<int>(kItems.size()); ++i)
    items.push_back({u"item", i % 2 == 0 ? u"L" : u"R", kItems[i] + (i % 2 == 0 ? 2 : -1), i});
  return items;
}

struct Size {
  long records;
  std::string name;
  double durableCopyTarget;  // 0: none
};

Case restructureCase(const std::string& job, const Size& size,
                     std::function<JobEnd(ProgressDialogHooks&)> run,
                     std::function<Bytes(const Bytes&)> expected) {
  const long n = size.records;
  return {job + " " + size.name,
          kItems,
          [=] { return makeTable(n, Keys::kRandom); },
          withProgressDialog(std::move(run)),
          std::move(expected),
          nullptr,
          Reference::kDurableCopy,
          size.durableCopyTarget};
}

// Every restructuring job on a table of `size` records. The erase blanks items 1-2 of every
// record, the most a block erase can change.
std::vector<Case> restructureCases(const Size& size) {
  const long n = size.records;
  const Bytes blankRecord = Bytes(kDataBytes, ' ') + "\r\n";
  return {
      restructureCase(
          "insert 10 records", size, [](auto& hooks) { return insertRecords(10, hooks); },
          [=](const Bytes& data) {
            Bytes out;
            for (int k = 0; k < 10; ++k) out += blankRecord;
            return out + data;
          }),
      restructureCase(
          "delete records 1-10", size, [](auto& hooks) { return deleteRecords(1, 10, hooks); },
          [=](const Bytes& data) { return recordRange(data, 11, n); }),
      restructureCase(
          "erase items 1-2 all", size, [=](auto& hooks) { return eraseRange(1, n, 1, 2, hooks); },
          [](const Bytes& data) {
            return eachRecord(data, [](std::string_view r) {
              return Bytes(r.substr(0, 10)) + Bytes(48, ' ') + Bytes(r.substr(58));
            });
          }),
      restructureCase(
          "insert item", size, [](auto& hooks) { return insertItems(1, 1, hooks); },
          [](const Bytes& data) {
            return eachRecord(data, [](std::string_view r) {
              return Bytes(r.substr(0, 10)) + " " + Bytes(r.substr(10));
            });
          }),
      restructureCase(
          "delete item", size, [](auto& hooks) { return deleteItems(1, 1, hooks); },
          [](const Bytes& data) {
            return eachRecord(data, [](std::string_view r) {
              return Bytes(r.substr(0, 10)) + Bytes(r.substr(18));
            });
          }),
      restructureCase(
          "move items 1-2 to 4", size, [](auto& hooks) { return moveItems(1, 2, 4, hooks); },
          [](const Bytes& data) {
            return eachRecord(data, [](std::string_view r) {
              return Bytes(r.substr(0, 10)) + Bytes(r.substr(58, 40)) + Bytes(r.substr(10, 48)) +
                     Bytes(r.substr(98, 60));
            });
          }),
      restructureCase(
          "move records", size,
          [=](auto& hooks) { return moveRecords(n / 4, n / 2, n * 3 / 4, hooks); },
          [=](const Bytes& data) {
            return recordRange(data, 1, n / 4 - 1) + recordRange(data, n / 2 + 1, n * 3 / 4 - 1) +
                   recordRange(data, n / 4, n / 2) + recordRange(data, n * 3 / 4, n);
          }),
      restructureCase(
          "redesign all widths", size,
          [](auto&) {
            rewriteTable(storedLayoutOfTable(), everyWidthChanged());
            return JobEnd::kCompleted;
          },
          [](const Bytes& data) {
            const StoredLayout stored = benchLayout();
            const std::vector<DesignItem> items = everyWidthChanged();
            return eachRecord(data, [&](std::string_view r) {
              Bytes out;
              redesignRecord(r, stored, items, out);
              return out;
            });
          }),
      restructureCase("width confirm narrower", size, confirmOneByteNarrower,
                      [](const Bytes& data) {
                        return eachRecord(data, [](std::string_view r) {
                          return Bytes(r.substr(0, 57)) + Bytes(r.substr(58, 100));
                        });
                      }),
  };
}

// Records of 10 items of 20 bytes: letters and digits, each cell filled to a random length and
// padded with blanks.
constexpr int kSearchItems = 10;
constexpr int kSearchItemWidth = 20;

Bytes makeTextTable(long count) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<int> letter(0, sizeof kAlphabet - 2);
  std::uniform_int_distribution<int> length(0, kSearchItemWidth);
  Bytes data;
  data.reserve(static_cast<size_t>(count) * kRecordLength);
  for (int n = 0; n < count; ++n) {
    for (int item = 0; item < kSearchItems; ++item) {
      int filled = length(random);
      for (int i = 0; i < filled; ++i) data += kAlphabet[letter(random)];
      data += Bytes(kSearchItemWidth - filled, ' ');
    }
    data += Bytes(kRecordLength - 2 - kSearchItems * kSearchItemWidth, ' ') + "\r\n";
  }
  return data;
}

// The search as the window runs it, yielding to the interface at every record, with nothing to
// show.
class YieldingScan : public ScanHooks {
 public:
  SearchOptions options() override { return {}; }
  bool yieldStopRequested() override { return zob::yieldStopRequested(); }
};

// An all-items search for a string the table does not hold: one whole round from the last cell,
// beside a plain copy of the data file, the floor for reading every byte once. It leaves the
// table as it was.
Case searchCase(const std::string& name, long count) {
  return {name,
          std::vector<int>(kSearchItems, kSearchItemWidth),
          [=] { return makeTextTable(count); },
          [=] {
            StorageState& st = storage();
            st.currentRecord = count;
            st.currentItem = st.itemCount;
            SearchRun run;
            YieldingScan scan;
            if (scanForString(u"zob!", 0, run, scan) != ScanEnd::kRoundDone)
              throw std::runtime_error(name + " found something");
          },
          [](const Bytes& data) { return data; },
          nullptr,
          Reference::kCopy,
          3.0};
}

// Records of an 8-digit serial number, a 12-byte item holding 1.5, and letters.
constexpr int kNumberWidth = 12;

Bytes makeNumberTable(long count) {
  Bytes rest;
  for (int i = kSerialWidth + kNumberWidth; i < kDataBytes; ++i)
    rest += static_cast<char>('a' + i % 26);
  const Bytes number = "1.5" + Bytes(kNumberWidth - 3, ' ');
  Bytes data;
  data.reserve(static_cast<size_t>(count) * kRecordLength);
  for (long n = 0; n < count; ++n) {
    Bytes serial = std::to_string(n);
    data += Bytes(kSerialWidth - serial.size(), '0') + serial + number + rest + "\r\n";
  }
  return data;
}

// Ctrl with numeric-pad 1 on the last record: item 1 of every record above it read from the
// file and added, beside a plain copy of the data file. It leaves the table as it was and the
// sum in the cell box.
Case columnSumCase(const std::string& name, long count) {
  return {name,
          {kSerialWidth, kNumberWidth},
          [=] { return makeNumberTable(count); },
          [=] {
            StorageState& st = storage();
            st.currentRecord = count;
            st.currentItem = 1;
            loadPage(count);
            formulaInput(platform::ui::key::kNumPad0 + 1, platform::ui::shiftMask::kCtrl);
            const Text sum = platform::CStr(1.5 * (count - 1));
            if (form1().txtinputbox.Text() != sum) throw std::runtime_error(name + ": wrong sum");
          },
          [](const Bytes& data) { return data; },
          nullptr,
          Reference::kCopy,
          4.0};
}

}  // namespace
}  // namespace zob::bench

int main(int argc, char** argv) {
  using namespace zob::bench;
  WindowSystem windows(argc, argv);
  // The targets hold at 10^6 records of 256 bytes.
  std::vector<Case> cases = {
      sortCase("sort 1e5 random keys", 100000, Keys::kRandom, 0),
      sortCase("sort 1e6 random keys", 1000000, Keys::kRandom, 1.0),
      sortCase("sort 1e6 equal keys", 1000000, Keys::kOne, 1.0),
      sortCase("sort 1e6 ten keys", 1000000, Keys::kTen, 1.0),
  };
  for (const Size& size : {Size{100000, "1e5", 0}, Size{1000000, "1e6", 1.5}})
    for (Case& c : restructureCases(size)) cases.push_back(std::move(c));
  cases.push_back(searchCase("search all items, no hit 1e6", 1000000));
  cases.push_back(columnSumCase("column sum on record 1e6", 1000000));
  const std::string filter = argc > 1 ? argv[1] : "";
  const bool jobsRight = runCases(cases, filter);
  return runViewerCases(filter) && jobsRight ? 0 : 1;
}
