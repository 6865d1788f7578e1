#include "files/csv_import.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "files/text_exchange.h"
#include "platform/error.h"
#include "platform/files/file_lines.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/threads/side_by_side.h"
#include "sheet/range_masks.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

constexpr long long kBlock = 128;

// The share of the file read, in whole percent of its length in whole 128-byte blocks, as the
// runtime counts a sequential file's place: a started block counts whole. A file shorter than
// one block counts as not read until it ends.
int percentRead(long long bytesRead, long long blocks) {
  if (blocks == 0) return 0;
  const long long blocksRead = (bytesRead + kBlock - 1) / kBlock;
  return platform::CInt(static_cast<double>(blocksRead) / static_cast<double>(blocks) * 100);
}

constexpr size_t kRecordBytes = kRecordDataBytes + 2;
// Lines taken at a time: their records are made together, side by side.
constexpr size_t kBatchLines = 8192;
constexpr size_t kFillingParts = 4;
constexpr size_t kLeastLinesPerPart = 512;

// Lines read together, each with the bytes of the file read before it: the next line and those
// after it whose bytes are already read. They stay valid until the file is read on.
struct LineBatch {
  std::vector<std::string_view> lines;
  std::vector<long long> readBefore;

  void take(platform::FileLines& csv) {
    lines.clear();
    readBefore.clear();
    long long before = csv.consumed();
    for (std::optional<std::string_view> line = csv.next(); line;
         line = lines.size() < kBatchLines ? csv.nextHeld() : std::nullopt) {
      lines.push_back(*line);
      readBefore.push_back(before);
      before = csv.consumed();
    }
  }
};

// Records of the batch's lines in [begin, end), each of 254 data bytes and CR LF, made into
// `records`, whose bytes outside the items are blanks.
void fillRecords(const LineBatch& batch, size_t begin, size_t end, const ItemLayout& layout,
                 Bytes& records) {
  for (size_t i = begin; i < end; ++i)
    fillImportedRecord(records.data() + i * kRecordBytes, batch.lines[i], layout);
}

Bytes blankRecords(size_t count) {
  Bytes records;
  records.reserve(count * kRecordBytes);
  for (size_t i = 0; i < count; ++i) records.append(kRecordDataBytes, ' ').append("\r\n");
  return records;
}

// Yields once before each of the batch's lines, showing the share of the file read before it;
// returns the lines whose yield passed: all, unless a stop was asked.
size_t yieldForLines(const LineBatch& batch, long long blocks, int& shown) {
  size_t passed = 0;
  for (; passed < batch.lines.size(); ++passed) {
    // The stop button unloads the window: test the request before the window is touched.
    if (yieldStopRequested()) break;
    const int percent = percentRead(batch.readBefore[passed], blocks);
    if (percent != shown) frmDOE().Label2.setCaption(platform::Str(percent) + u"%完了");
    shown = percent;
  }
  return passed;
}

// Lines of the file as records in `swap` until its end or a stop; returns the records written.
// While the program yields for a batch's lines, their records are made side by side in one room
// and the records of the batch before are written from the other; only the records whose yield
// passed are written.
long writeImportedRecords(platform::FileLines& csv, long long csvLength, TableSwap& swap) {
  const ItemLayout layout = layoutOfTable();
  const long long blocks = csvLength / kBlock;
  Bytes rooms[2] = {blankRecords(kBatchLines), blankRecords(kBatchLines)};
  std::string_view unwritten;  // records of the batch before
  LineBatch batch;
  long written = 0;
  int shown = -1;
  bool stopped = false;
  for (size_t turn = 0; !stopped; turn ^= 1) {
    batch.take(csv);
    if (batch.lines.empty()) break;
    Bytes& records = rooms[turn];
    const size_t count = batch.lines.size();
    const size_t fillingParts = std::min(kFillingParts, 1 + count / kLeastLinesPerPart);
    size_t passed = 0;
    platform::runBatchTurn(
        count, fillingParts, [&] { passed = yieldForLines(batch, blocks, shown); },
        [&] { swap.putAsIs(unwritten); },
        [&](size_t, size_t begin, size_t end) { fillRecords(batch, begin, end, layout, records); });
    unwritten = std::string_view(records).substr(0, passed * kRecordBytes);
    written += static_cast<long>(passed);
    stopped = passed < count;
  }
  swap.putAsIs(unwritten);
  if (stopped) speech().sharedArgs[0] = 0;
  return written;
}

}  // namespace

void readCsvIntoTable(const Text& csvPath) {
  ProgressDialogHooks progress;
  progress.clearStopRequest();
  progress.showTitle(u"CSVﾌｧｲﾙ変換、読み込み中");
  try {
    platform::FileSystem& fs = platform::fileSystem();
    platform::FileLines csv(fs, csvPath);
    const long long csvLength = fs.FileLen(csvPath);
    TableReader table;
    TableSwap swap;
    const long written = writeImportedRecords(csv, csvLength, swap);
    for (long r = written + 1; r <= table.count(); ++r) swap.putAsIs(table.get(r));
    // A part of a record after the last whole one stays unless a new record covers it.
    if (written <= table.count()) swap.putAsIs(table.tail());
    progress.unloadDialog();
    swap.commit();
  } catch (const platform::RuntimeError& failure) {
    progress.unloadDialog();
    endJob(0);
    reportFailure(failure);
    return;
  }
  endJob(0);
}

}  // namespace zob
