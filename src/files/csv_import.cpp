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
#include "storage/item_restructure.h"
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

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The bytes a line may hold: far more than the fields of a record's 254 bytes, and few enough
// that a file of one endless line is refused in little memory rather than read whole.
constexpr size_t kLongestLine = 4 * 1024 * 1024;

// Lines read together, each with the bytes of the file read before it. The batch holds a copy of
// its lines' bytes, so that the file can be read on for the next batch while these lines are
// made into records.
class LineBatch {
 public:
  std::vector<std::string_view> lines;
  std::vector<long long> readBefore;

  void clear() {
    lines.clear();
    readBefore.clear();
  }

  // Copies the lines' bytes into the batch; they lie in order in one stretch of the bytes read.
  void keepBytes() {
    if (lines.empty()) return;
    const char* first = lines.front().data();
    kept_.assign(first, lines.back().data() + lines.back().size());
    for (std::string_view& line : lines)
      line = std::string_view(kept_).substr(line.data() - first, line.size());
  }

  void convertFromUtf8() {
    converted_.resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      converted_[i] = platform::toBytes(platform::fromUtf8(lines[i]));
      lines[i] = converted_[i];
    }
  }

 private:
  Bytes kept_;
  std::vector<Bytes> converted_;
};

// Whether the CSV file is UTF-8: it starts with the byte order mark and the bytes after the mark
// are UTF-8. An editor may have put the mark before CP932 text, which is read as it is.
bool isUtf8Csv(platform::FileSystem& fs, const Text& path, long long length) {
  platform::BulkReader file(fs, path);
  char start[kUtf8Mark.size()];
  if (file.read(0, start, sizeof start) != sizeof start ||
      std::string_view(start, sizeof start) != kUtf8Mark)
    return false;
  return platform::isUtf8(file.mapped(length).substr(kUtf8Mark.size()));
}

// The CSV file's lines, taken a batch at a time: the next line and those after it whose bytes are
// already read. The byte order mark that may start the file is dropped; the lines of a UTF-8 file
// are converted to CP932.
class CsvLineBatches {
 public:
  CsvLineBatches(platform::FileLines& csv, bool utf8) : csv_(csv), utf8_(utf8) {}

  void take(LineBatch& batch) {
    batch.clear();
    while (batch.lines.size() < kBatchLines) {
      const long long before = csv_.consumed();
      // Reading on would end the views of the lines taken.
      const std::optional<std::string_view> line =
          batch.lines.empty() ? csv_.next() : csv_.nextHeld();
      if (!line) break;
      batch.lines.push_back(
          before == 0 && line->starts_with(kUtf8Mark) ? line->substr(kUtf8Mark.size()) : *line);
      batch.readBefore.push_back(before);
    }
    batch.keepBytes();
    if (utf8_) batch.convertFromUtf8();
  }

 private:
  platform::FileLines& csv_;
  const bool utf8_;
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

// Lines of the file as records in `swap` until its end or a stop.
// While the program yields for a batch's lines and then reads the next batch, their records are
// made side by side in one room and the records of the batch before are written from the other;
// only the records whose yield passed are written.
void writeImportedRecords(platform::FileLines& csv, long long csvLength, bool utf8,
                          TableSwap& swap) {
  const ItemLayout layout = layoutOfTable();
  const long long blocks = csvLength / kBlock;
  Bytes rooms[2] = {blankRecords(kBatchLines), blankRecords(kBatchLines)};
  std::string_view unwritten;  // records of the batch before
  CsvLineBatches reading(csv, utf8);
  LineBatch batches[2];
  reading.take(batches[0]);
  int shown = -1;
  bool stopped = false;
  for (size_t turn = 0; !stopped; turn ^= 1) {
    const LineBatch& batch = batches[turn];
    if (batch.lines.empty()) break;
    Bytes& records = rooms[turn];
    const size_t count = batch.lines.size();
    const size_t fillingParts = std::min(kFillingParts, 1 + count / kLeastLinesPerPart);
    size_t passed = 0;
    const auto yieldAndReadOn = [&] {
      passed = yieldForLines(batch, blocks, shown);
      if (passed == count) reading.take(batches[turn ^ 1]);
    };
    platform::runBatchTurn(
        count, fillingParts, yieldAndReadOn, [&] { swap.putAsIs(unwritten); },
        [&](size_t, size_t begin, size_t end) { fillRecords(batch, begin, end, layout, records); });
    unwritten = std::string_view(records).substr(0, passed * kRecordBytes);
    stopped = passed < count;
  }
  swap.putAsIs(unwritten);
  if (stopped) speech().stopRequested = false;
}

}  // namespace

Text lineTooLongMessage(const platform::LineTooLong& tooLong) {
  return platform::CStr(static_cast<double>(tooLong.line())) + u"行目が" +
         platform::CStr(static_cast<double>(tooLong.longest())) +
         u"ﾊﾞｲﾄを超えるため、CSVﾌｧｲﾙを読み込めません";
}

bool readCsvIntoTable(const Text& csvPath) {
  ProgressDialogHooks progress;
  progress.clearStopRequest();
  progress.showTitle(u"CSVﾌｧｲﾙ変換、読み込み中");
  try {
    platform::FileSystem& fs = platform::fileSystem();
    platform::FileLines csv(fs, csvPath, {.lineFeedEnds = true, .longest = kLongestLine});
    const long long csvLength = fs.FileLen(csvPath);
    // The import overwrites a table of the same name: none of its old records stay, as they
    // were laid out by the design the new one replaces.
    TableSwap swap(storage());
    writeImportedRecords(csv, csvLength, isUtf8Csv(fs, csvPath, csvLength), swap);
    progress.unloadDialog();
    // The design the user made for the import replaces the old one only now, together with
    // the records: a table of the same name is never left with records under the other's items.
    commitWithLayout(storage(), swap, itemsOfTable(storage()));
  } catch (const platform::RuntimeError& failure) {
    progress.unloadDialog();
    endJob(0);
    if (const auto* tooLong = dynamic_cast<const platform::LineTooLong*>(&failure)) {
      msgOK(lineTooLongMessage(*tooLong), u"");
    } else {
      reportFailure(failure);
    }
    return false;
  }
  endJob(0);
  return true;
}

}  // namespace zob
