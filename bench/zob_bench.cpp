// Benchmarks of whole-table jobs, run by hand: zob_bench [part of a case name].
// Each job runs in the program with its real yielding, timed beside reference commands on the
// same data file (harness.h), and its result is checked against the bytes it must give.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "correlation_bench.h"
#include "crosstab_bench.h"
#include "design/item_width_change.h"
#include "design/table_redesign.h"
#include "distribution_bench.h"
#include "editing/block_lists.h"
#include "editing/cell_copy.h"
#include "editing/cell_rewrite.h"
#include "editing/clip_file.h"
#include "editing/format_pattern.h"
#include "editing/formula_input.h"
#include "editing/paste.h"
#include "editing/text_conversion.h"
#include "extract_bench.h"
#include "factor_bench.h"
#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "group_means_bench.h"
#include "harness.h"
#include "kekka_bench.h"
#include "mdist_bench.h"
#include "msort_bench.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/ui/keys.h"
#include "print_bench.h"
#include "program_hosts.h"
#include "scoring_bench.h"
#include "search/form2.h"
#include "search/replacement.h"
#include "search/search_state.h"
#include "search/string_extraction.h"
#include "search/string_search.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "shell/other_table_jobs.h"
#include "spearman_bench.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_file.h"
#include "storage/item_restructure.h"
#include "storage/record_cache.h"
#include "storage/record_moves.h"
#include "storage/record_sort.h"
#include "storage/records.h"
#include "storage/restructure.h"
#include "text_exchange_bench.h"
#include "trend_bench.h"
#include "trend_graph_bench.h"
#include "viewer_bench.h"
#include "viewers/frm_word.h"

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
         [=] { quickSortRecords(storage(), 1, count, 0, 1, yieldStopRequested); },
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
  bool judged;  // whether the targets hold at this size
};

Case restructureCase(const std::string& job, const Size& size,
                     std::function<JobEnd(ProgressDialogHooks&)> run,
                     std::function<Bytes(const Bytes&)> expected) {
  const long n = size.records;
  Case c{job + " " + size.name,
         kItems,
         [=] { return makeTable(n, Keys::kRandom); },
         withProgressDialog(std::move(run)),
         std::move(expected),
         nullptr,
         Reference::kCopy,
         0};
  return size.judged ? wholeTableJob(std::move(c)) : c;
}

// Every restructuring job on a table of `size` records. The erase blanks items 1-2 of every
// record, the most a block erase can change.
std::vector<Case> restructureCases(const Size& size) {
  const long n = size.records;
  const Bytes blankRecord = Bytes(kDataBytes, ' ') + "\r\n";
  return {
      restructureCase(
          "insert 10 records", size,
          [](auto& hooks) { return insertRecords(storage(), 10, hooks); },
          [=](const Bytes& data) {
            Bytes out;
            for (int k = 0; k < 10; ++k) out += blankRecord;
            return out + data;
          }),
      restructureCase(
          "delete records 1-10", size,
          [](auto& hooks) { return deleteRecords(storage(), 1, 10, hooks); },
          [=](const Bytes& data) { return recordRange(data, 11, n); }),
      restructureCase(
          "erase items 1-2 all", size,
          [=](auto& hooks) { return eraseRange(storage(), 1, n, 1, 2, hooks); },
          [](const Bytes& data) {
            return eachRecord(data, [](std::string_view r) {
              return Bytes(r.substr(0, 10)) + Bytes(48, ' ') + Bytes(r.substr(58));
            });
          }),
      restructureCase(
          "insert item", size, [](auto& hooks) { return insertItems(storage(), 1, 1, hooks); },
          [](const Bytes& data) {
            return eachRecord(data, [](std::string_view r) {
              return Bytes(r.substr(0, 10)) + " " + Bytes(r.substr(10));
            });
          }),
      restructureCase(
          "delete item", size, [](auto& hooks) { return deleteItems(storage(), 1, 1, hooks); },
          [](const Bytes& data) {
            return eachRecord(data, [](std::string_view r) {
              return Bytes(r.substr(0, 10)) + Bytes(r.substr(18));
            });
          }),
      restructureCase(
          "move items 1-2 to 4", size,
          [](auto& hooks) {
            // With speech on the move ends by leaving its last words 1.5 s to be heard: a pause
            // for the listener, not work of the job.
            const int mode = std::exchange(speech().speechMode, 0);
            const JobEnd end = moveItems(storage(), 1, 2, 4, hooks);
            speech().speechMode = mode;
            return end;
          },
          [](const Bytes& data) {
            return eachRecord(data, [](std::string_view r) {
              return Bytes(r.substr(0, 10)) + Bytes(r.substr(58, 40)) + Bytes(r.substr(10, 48)) +
                     Bytes(r.substr(98, 60));
            });
          }),
      restructureCase(
          "move records", size,
          [=](auto& hooks) { return moveRecords(storage(), n / 4, n / 2, n * 3 / 4, hooks); },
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
  return randomTextTable(count, kSearchItems, kSearchItemWidth);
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

// The cell copy of items 1-2 onto items 3-4 of the same rows, through the work file, beside a
// plain copy of it. Item 4 is the last item, so the bytes after it become blanks.
Case cellCopyCase(const std::string& name, long count) {
  return wholeTableJob({name, kItems, [=] { return makeTable(count, Keys::kRandom); },
                        [=] {
                          copyCells({1, count, 1, 2}, 1, 3, false);
                        },
                        [](const Bytes& data) {
                          return eachRecord(data, [](std::string_view r) {
                            return Bytes(r.substr(0, 58)) + Bytes(r.substr(10, 8)) +
                                   Bytes(32, ' ') + Bytes(r.substr(18, 40)) + Bytes(20, ' ');
                          });
                        },
                        nullptr, Reference::kCopy, 4.0});
}

// Records of an 8-digit serial number, a cell of `cellWidth` bytes that `cell` gives for each
// record, and letters.
Bytes serialTable(long count, int cellWidth, const std::function<Bytes()>& cell) {
  Bytes rest;
  for (int i = kSerialWidth + cellWidth; i < kDataBytes; ++i)
    rest += static_cast<char>('a' + i % 26);
  Bytes data;
  data.reserve(static_cast<size_t>(count) * kRecordLength);
  for (long n = 0; n < count; ++n) {
    Bytes serial = std::to_string(n);
    data += Bytes(kSerialWidth - serial.size(), '0') + serial + cell() + rest + "\r\n";
  }
  return data;
}

// Records whose 12-byte item 1 holds 1.5.
constexpr int kNumberWidth = 12;

Bytes makeNumberTable(long count) {
  const Bytes number = "1.5" + Bytes(kNumberWidth - 3, ' ');
  return serialTable(count, kNumberWidth, [&] { return number; });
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
            loadPage(storage(), count);
            formulaInput(platform::ui::key::kNumPad0 + 1, platform::ui::shiftMask::kCtrl);
            const Text sum = platform::CStr(1.5 * (count - 1));
            if (form1().txtinputbox.Text() != sum) throw std::runtime_error(name + ": wrong sum");
          },
          [](const Bytes& data) { return data; },
          nullptr,
          Reference::kCopy,
          4.0};
}

// Ctrl+W on a table that has only item 0, 254 bytes wide: every record read into the word
// editor's text, with the progress dialog and a yield at each record, beside a plain copy of the
// data file. It leaves the table as it was and the whole text in the editor.
Case wordTextCase(const std::string& name, long count) {
  return {name,
          {kDataBytes},
          [=] { return makeNumberTable(count); },
          [=] {
            form1().mnuW.onClick();
            const Text& text = frmWord().RichTextBox1.Text();
            if (text.size() != static_cast<size_t>(count) * kRecordLength ||
                text.substr(text.size() - 4) != u"st\r\n")
              throw std::runtime_error(name + ": wrong text");
            frmWord().Unload();
          },
          [](const Bytes& data) { return data; },
          nullptr,
          Reference::kCopy,
          4.0};
}

// A table of only item 0, 254 bytes wide: each record a Japanese text of 40 to 60 bytes with its
// number, the rest blanks.
Bytes makeJapaneseTextTable(long count) {
  const Bytes phrase = platform::toBytes(u"日本語の文章、記録");
  Bytes data;
  data.reserve(static_cast<size_t>(count) * kRecordLength);
  for (long r = 1; r <= count; ++r) {
    Bytes text = phrase + std::to_string(r) + phrase.substr(0, 2 * (r % 10));
    text.resize(kDataBytes, ' ');
    data += text + "\r\n";
  }
  return data;
}

// The word editor opened on such a table (every record read into its text) and its text saved at
// 100 bytes a line: every line cut again, its blanks past the text dropped. The records keep
// their bytes; the definition file gets the new width.
Case wordEditorCase(const std::string& name, long count) {
  return wholeTableJob({name,
                        {kDataBytes},
                        [=] { return makeJapaneseTextTable(count); },
                        [=] {
                          form1().mnuW.onClick();
                          FrmWord& editor = frmWord();
                          editor.Text1.setText(u"100");
                          editor.Command2.onClick();
                          if (storage().itemWidth[0] != 100)
                            throw std::runtime_error(name + ": not saved");
                        },
                        [](const Bytes& data) { return data; },
                        nullptr,
                        Reference::kCopy,
                        10.0});
}

// The clip file of items 1 and 2 (the serial number and the first wide item) of records
// first .. last, as the clip command writes it.
Bytes clipOfItems1And2(const Bytes& data, long first, long last) {
  Bytes clip = " " + std::to_string(last - first + 1) + " \r\n";
  for (long r = first; r <= last; ++r) clip += " " + std::to_string(r) + " \r\n";
  clip += " 2 \r\n 1 \r\n 2 \r\n";
  for (long r = first; r <= last; ++r) {
    std::string_view record = std::string_view(data).substr((r - 1) * kRecordLength);
    clip +=
        "\"" + Bytes(record.substr(10, 8)) + "\"\r\n\"" + Bytes(record.substr(18, 40)) + "\"\r\n";
  }
  return clip;
}

void writeFile(const char* name, const Bytes& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The paste procedures' job with the progress dialog, from the cursor at record, item.
std::function<void()> pasteAt(long record, int item, bool insert) {
  return [=] {
    StorageState& st = storage();
    st.currentRecord = record;
    st.currentItem = item;
    ProgressDialogHooks hooks;
    if (pasteClip(insert, hooks) != JobEnd::kCompleted)
      throw std::runtime_error("the paste did not complete");
    hooks.unloadDialog();
  };
}

// The clip command on items 1-2 of every record, the paste of such a clip over the table from
// record 1 on (one item further right, so that every record changes), the insert paste of a
// tenth of it, and the block extraction of three items of every record into another table.
std::vector<Case> clipAndBlockCases(long n) {
  const std::string size = n == 1000000 ? "1e6" : std::to_string(n);
  auto table = [n] { return makeTable(n, Keys::kRandom); };
  auto unchanged = [](const Bytes& data) { return data; };
  return {
      wholeTableJob({"clip items 1-2 all " + size, kItems, table,
                     [n] {
                       SheetState& sh = sheet();
                       sh.rangeKind = 1;
                       sh.rangeFirstRecord = 1;
                       sh.rangeLastRecord = n;
                       sh.rangeFirstItem = 1;
                       sh.rangeLastItem = 2;
                       makeClipFile();
                       if (speech().stopRequested) throw std::runtime_error("the clip was stopped");
                     },
                     unchanged, nullptr, Reference::kCopy, 3.0},
                    kWholeTableTarget, "PIMCLip"),
      // The overwrite paste writes two files of the table's size: the undo file and the table.
      wholeTableJob({"paste over, all " + size, kItems,
                     [n] {
                       Bytes data = makeTable(n, Keys::kRandom);
                       writeFile("PIMCLip", clipOfItems1And2(data, 1, n));
                       return data;
                     },
                     pasteAt(1, 2, false),
                     [](const Bytes& data) {
                       return eachRecord(data, [](std::string_view r) {
                         return Bytes(r.substr(0, 18)) + Bytes(r.substr(10, 8)) + Bytes(32, ' ') +
                                Bytes(r.substr(18, 40)) + Bytes(r.substr(98));
                       });
                     },
                     nullptr, Reference::kCopy, 3.0},
                    2 * kWholeTableTarget),
      wholeTableJob({"paste insert 1e5 in " + size, kItems,
                     [n] {
                       Bytes data = makeTable(n, Keys::kRandom);
                       writeFile("PIMCLip", clipOfItems1And2(data, 1, n / 10));
                       return data;
                     },
                     pasteAt(1, 1, true),
                     [n](const Bytes& data) {
                       Bytes inserted =
                           eachRecord(recordRange(data, 1, n / 10), [](std::string_view r) {
                             return Bytes(10, ' ') + Bytes(r.substr(10, 48));
                           });
                       return inserted + data;
                     },
                     nullptr, Reference::kCopy, 3.0}),
      wholeTableJob({"block extract 3 items " + size, kItems, table,
                     [n] {
                       takeOutputLayout({0, 1, 2});
                       // The window hands the extraction drive paths, as the output dialog gives
                       // them.
                       const Text folder = platform::fileSystem().CurDir();
                       const Text dataFile = outputPathIn(u"out.txt", folder),
                                  itemFile = outputPathIn(u"kout.txt", folder);
                       platform::WorkFile definition(platform::fileSystem(), itemFile);
                       writeRefItemFile(storage(), definition, u"memo", u"stamp");
                       int step = 0;
                       writeBlockTable(definition, dataFile, itemFile, {{1, n}}, {0, 1, 2}, step);
                       if (platform::fileSystem().FileLen(u"out.txt") != n * kRecordLength)
                         throw std::runtime_error("the extraction is not whole");
                     },
                     unchanged, nullptr, Reference::kCopy, 3.0},
                    kWholeTableTarget, "out.txt"),
  };
}

// The output-file dialog with out.txt named beside the table, the output prepared as its jobs
// prepare it.
PreparedOutput preparedOutput(ExistingOutput existing) {
  FormHOZON& dialog = formHOZON();
  dialog.setNameText(outputPathIn(u"out.txt", dialog.Dir1.Path()));
  std::optional<PreparedOutput> prepared = prepareOutput(outputOfNameBox(), existing);
  if (!prepared) throw std::runtime_error("no output");
  return std::move(*prepared);
}

// Save as into a new file, the end question left out, beside a plain copy of the data file.
Case saveAsCase(const std::string& name, long count) {
  return wholeTableJob(
      {name, kItems, [=] { return makeTable(count, Keys::kRandom); },
       [] {
         PreparedOutput output = preparedOutput(ExistingOutput::kReplaced);
         writeOutputCopy(output, {.first = 1, .last = recordCount(storage(), kTableFile)});
       },
       [](const Bytes& data) { return data; }, nullptr, Reference::kCopy, 1.5, "out.txt"});
}

// The sorted copy by the 10-byte key, ascending, into a new file, beside GNU sort on the same
// key columns.
Case sortedCopyCase(const std::string& name, long count) {
  return {name,
          {kKeyWidth, kSerialWidth},
          [=] { return makeTable(count, Keys::kRandom); },
          [] {
            PreparedOutput output = preparedOutput(ExistingOutput::kAppendedTo);
            const long records = recordCount(storage(), kTableFile);
            if (!writeOutputCopy(output,
                                 {.first = 1,
                                  .last = records,
                                  .keys = {{0, true}},
                                  .sortFirst = 1,
                                  .sortLast = records},
                                 yieldStopRequested))
              throw std::runtime_error("the sort stopped");
          },
          sortedByKey,
          sameRecordsInKeyOrder,
          Reference::kGnuSort,
          1.0,
          "out.txt"};
}

// Every hundredth record holds "zob!" in item 5.
constexpr long kHitEvery = 100;

Bytes makeTableWithHits(long count) {
  Bytes data = makeTextTable(count);
  for (long n = 0; n < count; n += kHitEvery)
    data.replace(n * kRecordLength + 5 * kSearchItemWidth, 4, "zob!");
  return data;
}

// The string extraction's automatic first pass over all items into a new file, the end question
// left out, beside a plain copy of the data file.
Case extractionCase(const std::string& name, long count) {
  return {name,
          std::vector<int>(kSearchItems, kSearchItemWidth),
          [=] { return makeTableWithHits(count); },
          [=] {
            Form2& window = form2();
            window.extractionOutput =
                std::make_unique<OutputWorkFile>(preparedOutput(ExistingOutput::kAppendedTo));
            window.Text1.setText(u"zob!");
            window.Check1.setValue(1);
            window.Check4.setValue(1);
            search().outRecord = 1;
            storage().currentRecord = 1;
            storage().currentItem = 0;
            if (scanForExtraction() != ExtractionScanEnd::kAtEnd)
              throw std::runtime_error(name + " did not reach the end");
            closeExtractionOutput();
          },
          [](const Bytes& data) {
            Bytes hits;
            for (size_t at = 0; at < data.size(); at += kHitEvery * kRecordLength)
              hits += data.substr(at, kRecordLength);
            return hits;
          },
          nullptr,
          Reference::kCopy,
          3.0,
          "out.txt"};
}
// A second table beside the open one, as its commands name it: drive:path.
Text besideTheTable(const Text& name) {
  const StorageState& st = storage();
  return st.fileDrive + u":" + folderPart(st.filePath) + name;
}

// The order in which the order table lists the table's records: all of them, shuffled.
std::vector<long> shuffledRecords(long count) {
  std::vector<long> order(count);
  std::iota(order.begin(), order.end(), 0L);
  std::shuffle(order.begin(), order.end(), std::mt19937_64(20261215));
  return order;
}

// The table of random keys put into the order of an order table o.txt of as many records, whose
// item 0 holds the same keys shuffled, beside GNU sort of the table on its keys. Every key finds
// its record, so the table ends with the same records in the order table's order.
Case orderCase(const std::string& name, long count) {
  return wholeTableJob({name,
                        {kKeyWidth, kSerialWidth},
                        [=] { return makeTable(count, Keys::kRandom); },
                        [=] {
                          orderByOtherTable({.orderTable = besideTheTable(u"o.txt"),
                                             .orderItem = {1, kKeyWidth},
                                             .first = 1,
                                             .last = count,
                                             .item = 0,
                                             .mode = CaseMode::kExact});
                        },
                        [=](const Bytes& data) {
                          const std::vector<std::string_view> records = recordsOf(data);
                          Bytes out;
                          out.reserve(data.size());
                          for (long m : shuffledRecords(count)) out += records[m];
                          return out;
                        },
                        nullptr,
                        Reference::kGnuSort,
                        2.0,
                        "t.txt",
                        [=](const Bytes& data) {
                          const std::vector<std::string_view> records = recordsOf(data);
                          const Bytes padding = Bytes(kDataBytes - kKeyWidth, ' ') + "\r\n";
                          Bytes order;
                          order.reserve(data.size());
                          for (long m : shuffledRecords(count))
                            order += Bytes(records[m].substr(0, kKeyWidth)) + padding;
                          std::ofstream("o.txt", std::ios::binary) << order;
                        }});
}

constexpr int kCodeWidth = 20;
constexpr int kCodes = 10000;

// A code of the code item: "C" and four digits, padded with blanks.
Bytes codeOf(int code) {
  char text[8];
  std::snprintf(text, sizeof text, "C%04d", code);
  return Bytes(text) + Bytes(kCodeWidth - 5, ' ');
}

// What the code table gives for a code: its item 1, 20 bytes of which the blanks are kept.
Bytes replacementOf(int code) {
  char text[16];
  std::snprintf(text, sizeof text, "name %04d", code);
  return Bytes(text) + Bytes(kCodeWidth - 9, ' ');
}

// Records whose code item holds one of the codes C0000 .. C9999 at random.
Bytes makeCodedTable(long count) {
  std::mt19937_64 random(20261214);
  std::uniform_int_distribution<int> code(0, kCodes - 1);
  return serialTable(count, kCodeWidth, [&] { return codeOf(code(random)); });
}

// Every record's code item (item 1, left-aligned; item 2 holds the letters) replaced through a
// code table c.txt of 10^4 codes, beside a plain copy of the data file.
Case codeCase(const std::string& name, long count) {
  return wholeTableJob({name,
                        {kSerialWidth, kCodeWidth, kDataBytes - kSerialWidth - kCodeWidth},
                        [=] { return makeCodedTable(count); },
                        [=] {
                          replaceCodes({.codeTable = besideTheTable(u"c.txt"),
                                        .codeWidth = kCodeWidth,
                                        .replacement = {kCodeWidth + 1, kCodeWidth},
                                        .firstRecord = 1,
                                        .lastRecord = count,
                                        .firstItem = 1,
                                        .lastItem = 1,
                                        .mode = CaseMode::kExact});
                        },
                        [](const Bytes& data) {
                          return eachRecord(data, [](std::string_view r) {
                            const int code = std::stoi(Bytes(r.substr(kSerialWidth + 1, 4)));
                            return Bytes(r.substr(0, kSerialWidth)) + replacementOf(code) +
                                   Bytes(r.substr(kSerialWidth + kCodeWidth));
                          });
                        },
                        nullptr,
                        Reference::kCopy,
                        3.0,
                        "t.txt",
                        [](const Bytes&) {
                          const Bytes padding = Bytes(kDataBytes - 2 * kCodeWidth, ' ') + "\r\n";
                          Bytes codes;
                          for (int code = 0; code < kCodes; ++code)
                            codes += codeOf(code) + replacementOf(code) + padding;
                          std::ofstream("c.txt", std::ios::binary) << codes;
                        }});
}

// Item 1 (the 8-digit serial number, left-aligned) of every record rewritten as the text
// conversion's continuous run and the format window's OK do it, through the table's work file,
// beside a plain copy of the data file. Every cell changes.
Case cellRewriteCase(const std::string& name, long count, CellRewrite rewrite,
                     std::function<Bytes(std::string_view serial)> newItem) {
  return wholeTableJob({name, kItems, [=] { return makeTable(count, Keys::kRandom); },
                        [=] {
                          rewriteCells({1, count, 1, 1}, rewrite);
                        },
                        [=](const Bytes& data) {
                          return eachRecord(data, [&](std::string_view r) {
                            Bytes item = newItem(r.substr(kKeyWidth, kSerialWidth));
                            item.resize(kSerialWidth, ' ');
                            return Bytes(r.substr(0, kKeyWidth)) + item +
                                   Bytes(r.substr(kKeyWidth + kSerialWidth));
                          });
                        },
                        nullptr, Reference::kCopy, 4.0});
}

// The serial's first four digits in full width: the eight digits widened are 16 bytes.
Bytes widenedSerial(std::string_view serial) {
  Bytes wide;
  for (char digit : serial.substr(0, kSerialWidth / 2))
    wide += {'\x82', static_cast<char>(0x4F + digit - '0')};
  return wide;
}

// The serial's value with thousands separators ("#,##0").
Bytes groupedSerial(std::string_view serial) {
  Bytes digits = std::to_string(std::stol(Bytes(serial)));
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return digits;
}

std::vector<Case> cellRewriteCases(long count) {
  const TextConversions wide{.alnumFull = true};
  return {
      cellRewriteCase(
          "full-width conversion of one item 1e6", count,
          [=](std::u16string_view cell, int) { return convertedCell(cell, wide); }, widenedSerial),
      cellRewriteCase(
          "format #,##0 of one item 1e6", count,
          [](std::u16string_view cell, int) { return formatCellText(cell, u"#,##0"); },
          groupedSerial)};
}

// The text table with "zob!" written into item 3 of every record, at a place that moves from
// record to record; no other cell can hold it ("!" is no letter of the table).
constexpr int kReplacedItem = 3;
constexpr std::string_view kReplacedText = "zob!";

Bytes makeReplaceTable(long count) {
  Bytes data = makeTextTable(count);
  for (long n = 0; n < count; ++n) {
    size_t at = n * kRecordLength + kReplacedItem * kSearchItemWidth + n % 16;
    data.replace(at, kReplacedText.size(), kReplacedText);
  }
  return data;
}

// Item 3 of every record with its "zob!" replaced by "#", the cell filled up with blanks.
Bytes replacedTable(const Bytes& data) {
  return eachRecord(data, [](std::string_view r) {
    const size_t start = kReplacedItem * kSearchItemWidth;
    Bytes cell(r.substr(start, kSearchItemWidth));
    cell.replace(cell.find(kReplacedText), kReplacedText.size(), "#");
    cell.resize(kSearchItemWidth, ' ');
    return Bytes(r.substr(0, start)) + cell + Bytes(r.substr(start + kSearchItemWidth));
  });
}

// The hits of a continuous run, which asks about none.
class NeverAsked : public ReplaceHooks {
 public:
  HitAnswer hit(RecordBlocks&) override { throw std::logic_error("a continuous run asked"); }
};

// A continuous run replacing the matched part, from record 1 over the whole table, of item 3 or of
// all items: one hit in every record. It writes every record back in place, so it is set beside
// a plain copy of the data file.
Case replaceCase(const std::string& name, long count, bool allItems, double target) {
  return wholeTableJob(
      {name, std::vector<int>(kSearchItems, kSearchItemWidth),
       [=] { return makeReplaceTable(count); },
       [=] {
         const int first = allItems ? 0 : kReplacedItem;
         const int last = allItems ? kSearchItems - 1 : kReplacedItem;
         StorageState& st = storage();
         st.currentRecord = 1;
         st.currentItem = first;
         NeverAsked hooks;
         ReplaceOptions options{.searchText = u"zob!", .replacementText = u"#", .continuous = true};
         ReplaceOutcome outcome = replaceInArea(options, {1, count, first, last}, 1, first, hooks);
         if (outcome.replaced != count)
           throw std::runtime_error(name + " replaced " + std::to_string(outcome.replaced));
       },
       replacedTable, nullptr, Reference::kCopy, target});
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
  for (const Size& size : {Size{100000, "1e5", false}, Size{1000000, "1e6", true}})
    for (Case& c : restructureCases(size)) cases.push_back(std::move(c));
  cases.push_back(searchCase("search all items, no hit 1e6", 1000000));
  cases.push_back(columnSumCase("column sum on record 1e6", 1000000));
  cases.push_back(cellCopyCase("cell copy items 1-2 to 3-4 1e6", 1000000));
  cases.push_back(wordTextCase("word text of item 0 only 1e6", 1000000));
  cases.push_back(wordEditorCase("word editor read and save 1e6", 1000000));
  for (Case& c : clipAndBlockCases(1000000)) cases.push_back(std::move(c));
  cases.push_back(orderCase("order by other table 1e6", 1000000));
  cases.push_back(codeCase("code replace 1e6 by 1e4", 1000000));
  for (Case& c : cellRewriteCases(1000000)) cases.push_back(std::move(c));
  cases.push_back(replaceCase("replace one item, a hit a record 1e6", 1000000, false, 4.0));
  cases.push_back(replaceCase("replace all items, a hit a record 1e6", 1000000, true, 6.0));
  cases.push_back(saveAsCase("save as 1e6", 1000000));
  cases.push_back(sortedCopyCase("sorted copy 1e6 random keys", 1000000));
  cases.push_back(extractionCase("extraction all items 1% 1e6", 1000000));
  for (Case& c : scoringCases()) cases.push_back(std::move(c));
  for (Case& c : kindCountCases()) cases.push_back(std::move(c));
  for (Case& c : groupMeansCases()) cases.push_back(std::move(c));
  for (Case& c : trendCases()) cases.push_back(std::move(c));
  for (Case& c : crossTabulationCases()) cases.push_back(std::move(c));
  for (Case& c : correlationCases()) cases.push_back(std::move(c));
  for (Case& c : factorCases()) cases.push_back(std::move(c));
  for (Case& c : textExchangeCases()) cases.push_back(std::move(c));
  for (Case& c : multiKeySortCases()) cases.push_back(std::move(c));
  for (Case& c : extractCases()) cases.push_back(std::move(c));
  for (Case& c : spearmanCases()) cases.push_back(std::move(c));
  const std::string filter = argc > 1 ? argv[1] : "";
  const bool jobsRight = runCases(cases, filter);
  const bool resultsViewerRight = runResultsViewerCases(filter);
  const bool resultsScrollingRight = runResultsScrollingCases(filter);
  const bool printRight = runPrintCases(filter);
  const bool distributionRight = runDistributionCases(filter);
  const bool groupDistributionRight = runGroupDistributionCases(filter);
  const bool trendGraphRight = runTrendGraphCases(filter);
  return runViewerCases(filter) && jobsRight && resultsViewerRight && resultsScrollingRight &&
                 printRight && distributionRight && groupDistributionRight && trendGraphRight
             ? 0
             : 1;
}
