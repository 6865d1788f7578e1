#include "files/csv_import.h"

#include <optional>
#include <string_view>

#include "files/text_exchange.h"
#include "platform/error.h"
#include "platform/files/file_lines.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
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

// Lines of the file as records in `swap` until its end or a stop; returns the records written.
long writeImportedRecords(platform::FileLines& csv, long long csvLength, TableSwap& swap) {
  const ItemLayout layout = layoutOfTable();
  const long long blocks = csvLength / kBlock;
  Bytes data(kRecordDataBytes, ' ');
  SpeechState& sp = speech();
  long written = 0;
  int shown = -1;
  for (;;) {
    const long long bytesRead = csv.consumed();
    const std::optional<std::string_view> line = csv.next();
    if (!line) break;
    // The stop button unloads the window: test the request before the window is touched.
    if (yieldStopRequested()) {
      sp.sharedArgs[0] = 0;
      break;
    }
    const int percent = percentRead(bytesRead, blocks);
    if (percent != shown) frmDOE().Label2.setCaption(platform::Str(percent) + u"%完了");
    shown = percent;
    fillImportedRecord(data, *line, layout);
    swap.put(data);
    ++written;
  }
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
