// Benchmarks of whole-table operations, run by hand: zob_bench [part of a case name].
// Each case is timed beside a reference command doing the same job on the same data file.

#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "design/table_redesign.h"
#include "harness.h"
#include "platform/host/session.h"
#include "platform/text/strings.h"
#include "shell/program.h"
#include "speech/speech.h"
#include "storage/item_restructure.h"
#include "storage/record_moves.h"
#include "storage/record_sort.h"
#include "storage/restructure.h"
#include "storage/storage_state.h"
#include "viewers/frm_help.h"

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
  };
}

// A results file of report lines of 254 bytes: a serial number, Japanese words, ASCII figures.
// Every line holds as many characters as the next, so that the caret can be put lines from the
// end by arithmetic.
constexpr int kReportLines = 1000000;
constexpr int kReportLineBytes = 254;

Bytes reportLine(int n) {
  Bytes serial = std::to_string(n);
  Bytes line = Bytes(8 - serial.size(), '0') + serial + " ";
  const Bytes words = platform::toBytes(u"平均値の差の検定標準偏差");  // 24 bytes
  for (int i = 0; i < 4; ++i) line += words + " 12.345";
  line.resize(kReportLineBytes, '-');
  return line + "\r\n";
}

Bytes makeResultsFile() {
  Bytes data;
  data.reserve(static_cast<size_t>(kReportLines) * (kReportLineBytes + 2));
  for (int n = 0; n < kReportLines; ++n) data += reportLine(n);
  return data;
}

// The results viewer on the headless host, which keeps the program in step with the bench as
// with a test; the program speaks as the user has it.
struct ViewerRun {
  std::unique_ptr<platform::host::Session> session;

  void load() {
    SpeechState& sp = speech();
    sp.speechMode = 2;
    sp.speechEndMark = kSpeechEndMark;
    sp.talkInterval = 0.2;
    session = std::make_unique<platform::host::Session>();
    session->start([] { loadResultText(u"B:\\data.txt"); });
    if (!program().frmHelp.isLoaded()) throw std::runtime_error("the results file was not shown");
  }
  // The caret at the start of the line `lines` lines above the last.
  void caretLinesFromTheEnd(int lines) {
    session->call([lines] {
      auto& box = frmHelp().RichTextBox1;
      const int lineUnits = platform::Len(platform::toText(reportLine(0)));
      box.setSelStart(platform::Len(box.Text()) - (lines + 1) * lineUnits);
    });
  }
  void pressDown(int times) {
    const size_t said = session->journal().size();
    for (int i = 0; i < times; ++i) session->key("Down");
    if (session->journal().size() != said + times) throw std::runtime_error("a line was not said");
  }
};

// loadResultText of the whole file beside `cp` of it; then Down keys near its end, each saying
// its line: the time of 1000 keys in seconds is the time of one in milliseconds.
std::vector<Case> resultsViewerCases() {
  auto viewer = std::make_shared<ViewerRun>();
  return {
      {"loadResultText 1e6 lines",
       kRecordLength,
       {kKeyWidth},
       makeResultsFile,
       [viewer] { viewer->load(); },
       kCopyReference,
       false,
       {},
       [viewer] { viewer->session.reset(); }},
      {"1000 Down keys, 1e6 lines",
       kRecordLength,
       {kKeyWidth},
       makeResultsFile,
       [viewer] { viewer->pressDown(1000); },
       "",
       false,
       [viewer] {
         viewer->load();
         viewer->caretLinesFromTheEnd(1000);
       },
       [viewer] { viewer->session.reset(); }},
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
  for (zob::bench::Case& c : zob::bench::resultsViewerCases()) cases.push_back(std::move(c));
  return zob::bench::runCases(cases, argc > 1 ? argv[1] : "") ? 0 : 1;
}
