#include "files/csv_import.h"

#include <string_view>

#include "files/text_exchange.h"
#include "platform/error.h"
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

using platform::FileSystem;

constexpr long long kBlock = 128;

// The share of the file read, in whole percent of its length in whole 128-byte blocks; a file
// shorter than one block counts as not read until it ends.
int percentRead(const FileSystem& fs, int csvFile, long long blocks) {
  if (blocks == 0) return 0;
  return platform::CInt(static_cast<double>(fs.Loc(csvFile)) / static_cast<double>(blocks) * 100);
}

// Lines of the file as records in `swap` until its end or a stop; returns the records written.
long writeImportedRecords(FileSystem& fs, int csvFile, TableSwap& swap) {
  const ItemLayout layout = layoutOfTable();
  const long long blocks = fs.Lof(csvFile) / kBlock;
  Bytes data(kRecordDataBytes, ' ');
  SpeechState& sp = speech();
  long written = 0;
  int shown = -1;
  while (!fs.Eof(csvFile)) {
    // The stop button unloads the window: test the request before the window is touched.
    if (yieldStopRequested()) {
      sp.sharedArgs[0] = 0;
      break;
    }
    const int percent = percentRead(fs, csvFile, blocks);
    if (percent != shown) frmDOE().Label2.setCaption(platform::Str(percent) + u"%完了");
    shown = percent;
    fillImportedRecord(data, fs.LineInputBytes(csvFile), layout);
    swap.put(data);
    ++written;
  }
  return written;
}

}  // namespace

void readCsvIntoTable(int csvFile) {
  FileSystem& fs = platform::fileSystem();
  ProgressDialogHooks progress;
  progress.clearStopRequest();
  progress.showTitle(u"CSVﾌｧｲﾙ変換、読み込み中");
  try {
    TableReader table;
    TableSwap swap;
    const long written = writeImportedRecords(fs, csvFile, swap);
    for (long r = written + 1; r <= table.count(); ++r) swap.putAsIs(table.get(r));
    // A part of a record after the last whole one stays unless a new record covers it.
    if (written <= table.count()) swap.putAsIs(table.tail());
    fs.Close(csvFile);
    progress.unloadDialog();
    swap.commit();
  } catch (const platform::RuntimeError& failure) {
    fs.Close(csvFile);
    progress.unloadDialog();
    endJob(0);
    reportFailure(failure);
    return;
  }
  endJob(0);
}

}  // namespace zob
