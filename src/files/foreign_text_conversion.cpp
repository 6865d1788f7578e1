#include "files/foreign_text_conversion.h"

#include <optional>

#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "files/text_exchange.h"
#include "platform/error.h"
#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/muted_speech.h"
#include "storage/item_file.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_lock.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

using platform::FileSystem;
using platform::RuntimeError;

constexpr char16_t kSourceNotOpened[] = u"ﾌｧｲﾙがオープンできません。ﾌｧｲﾙ名を確認してください";

// How far the source of `length` bytes has been read, in whole percent, counted as the runtime
// counts the read position of a text file: in 128-byte blocks.
int percentRead(FileSystem& fs, int source, long long length) {
  if (length == 0) return 0;
  return platform::CInt(static_cast<double>(fs.Loc(source)) * 128 / length * 100);
}

// The records of the source's next line, a line feed alone ending a line within it too (as
// Line Input ends it at CR or CR LF only): those of all but its last piece written to `out`, so
// that a line without an end costs no more memory than a piece; `records` holds the rest. A line
// feed at the end of the line starts no empty line after it.
void appendSourceLine(FileSystem& fs, int source, platform::BulkWriter& out, Bytes& records) {
  constexpr size_t kPieceBytes = 64 * 1024;
  std::optional<LineRecordCutter> line(std::in_place, records);
  for (bool ended = false; !ended;) {
    const Bytes read = fs.LineInputPiece(source, kPieceBytes, ended);
    std::string_view piece = read;
    for (size_t feed; (feed = piece.find('\n')) != std::string_view::npos;
         piece.remove_prefix(feed + 1)) {
      if (!line) line.emplace(records);
      line->take(piece.substr(0, feed));
      line->finish();
      line.reset();
    }
    if (!piece.empty()) {
      if (!line) line.emplace(records);
      line->take(piece);
    }
    if (ended) break;
    out.write(records);
    records.clear();
  }
  if (line) line->finish();
}

// Cuts every line of the open source into records written to `out`, `hooks` showing how far it
// got; false when the user stopped it. The window changes when the share read does: its
// percentage at every tenth, and the record just written as a sign of life.
bool writeRecords(FileSystem& fs, int source, platform::BulkWriter& out, JobHooks& hooks) {
  Bytes records;
  int shown = -1;
  // Taken once: asking the file system for the length at every line was half the job.
  const long long length = fs.Lof(source);
  while (!fs.Eof(source)) {
    const int percent = percentRead(fs, source, length);
    const bool moved = percent != shown;
    if (moved && percent % 10 == 0) hooks.showProgress(platform::Str(percent) + u"%完了");
    shown = percent;
    if (hooks.yieldStopRequested()) return false;
    records.clear();
    appendSourceLine(fs, source, out, records);
    out.write(records);
    if (!moved) continue;
    const std::string_view last(records.data() + records.size() - kRecordDataBytes - 2,
                                kRecordDataBytes);
    hooks.showWrittenRecord(platform::toText(last));
  }
  return true;
}

void writeItemDefinition(FileSystem& fs, const Text& workPath, const Text& filePath) {
  platform::BulkWriter out(fs, workPath);
  out.write(convertedItemDefinition(filePath));
  out.finish();
}

}  // namespace

ConversionEnd writeConvertedTable(int source, const DrivePath& output, JobHooks& hooks) {
  FileSystem& fs = platform::fileSystem();
  std::optional<TableLockHold> mark;
  std::optional<platform::WorkFile> data;
  try {
    mark.emplace(dataFileOf(output));
    recoverTableFiles(output.path, output.drive);
    data.emplace(fs, dataFileOf(output));
  } catch (const TableInUse&) {
    fs.Close(source);
    return ConversionEnd::kOutputHeld;
  } catch (const RuntimeError&) {
    fs.Close(source);
    return ConversionEnd::kOutputNotMade;
  }
  hooks.clearStopRequest();
  hooks.showTitle(u"ﾍﾟﾙﾅﾌｧｲﾙ変換中");
  try {
    platform::BulkWriter out(fs, data->path());
    const bool whole = writeRecords(fs, source, out, hooks);
    fs.Close(source);
    if (!whole) return ConversionEnd::kStopped;
    out.finish();
  } catch (const RuntimeError&) {
    fs.Close(source);
    throw;
  }
  std::optional<platform::WorkFile> items;
  try {
    items.emplace(fs, newItemFilePath(output.path, output.drive));
  } catch (const RuntimeError&) {
    return ConversionEnd::kItemFileNotMade;
  }
  writeItemDefinition(fs, items->path(), output.path);
  putTableFilesInPlace(*data, dataFileOf(output), *items,
                       newItemFilePath(output.path, output.drive));
  return ConversionEnd::kCompleted;
}

// The dialog stays inert while the records are written, so that nothing starts a second job.
bool convertForeignText(const Text& source, const DrivePath& output) {
  FileSystem& fs = platform::fileSystem();
  writeBackRecord();
  const int sourceNo = fs.FreeFile();
  try {
    fs.Open(source, platform::OpenMode::kInput, sourceNo);
  } catch (const RuntimeError&) {
    msgOK(kSourceNotOpened, u"");
    return false;
  }
  resetHozonForm();
  ProgressDialogHooks progress;
  ConversionEnd end{};
  try {
    end = writeConvertedTable(sourceNo, output, progress);
  } catch (const RuntimeError& failure) {
    progress.unloadDialog();
    reportFailedWrite(failure);
    return false;
  }
  switch (end) {
    case ConversionEnd::kCompleted:
      progress.unloadDialog();
      return true;
    case ConversionEnd::kStopped:
      break;
    case ConversionEnd::kOutputHeld:
      msgOK(heldOutputRefusal(output.path), u"出力ﾌｧｲﾙ異常");
      break;
    case ConversionEnd::kOutputNotMade:
      msgOK(u"出力ﾌｧｲﾙが開けません。もう一度確認してください", u"出力ﾌｧｲﾙが開けない");
      break;
    case ConversionEnd::kItemFileNotMade:
      progress.unloadDialog();
      storage().ioStatus = u"er";
      msgOK(u"不適切なﾌｧｲﾙを指定しました。", u"ディスクエラー");
      break;
  }
  giveDialogBack();
  return false;
}

namespace {

// The new table current from record 1, item 0; false, the dialog given back, when it cannot be
// read.
bool showConvertedTable(const DrivePath& output) {
  MutedSpeech quietly;
  if (!switchToOutput(output)) {
    giveDialogBack();
    return false;
  }
  form1().Show();
  return true;
}

}  // namespace

Bytes convertedItemDefinition(const Text& filePath) {
  return "100  ' ,  ," + definitionField(platform::toBytes(filePath)) +
         platform::toBytes(u", 0 \r\n1000 ' 0,  L\r\n2000 ' " +
                           platform::CStr(static_cast<double>(kRecordDataBytes)) + u"\r\n");
}

bool convertIntoTable(const Text& source) {
  const Text name = formHOZON().RichTextBox1.Text();
  if (sameFile(source, name)) {
    platform::ui::Beep();
    return false;
  }
  const DrivePath output = outputOfNameBox();
  return convertForeignText(source, output) && showConvertedTable(output);
}

void endConversion() {
  {
    MutedSpeech quietly;
    endJob(0);
  }
  const StorageState& st = storage();
  msgOK(st.fileDrive + u":" + st.filePath +
            u"というzobﾍﾟﾙﾅﾌｧｲﾙが作成されました｡次にこのﾌｧｲﾙが表示されますが、項目区切りは不適切な"
            u"ものです｡ﾌｧｲﾙデザインの変更操作をして､項目の区切り幅などを設定して下さい。",
        u"作業終了ﾒｯｾ-ｼﾞ");
}

}  // namespace zob
