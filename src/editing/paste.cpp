#include "editing/paste.h"

#include <algorithm>
#include <string>

#include "editing/clip_file.h"
#include "platform/error.h"
#include "platform/files/durable.h"
#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/work_files.h"

namespace zob {
namespace {

using platform::fileSystem;
using platform::OpenMode;

constexpr int kReadFileNo = 3;
constexpr int kOk = 1;

// The file a paste or an undo reads, closed however the job ends.
struct ClosesPasteFiles {
  ~ClosesPasteFiles() {
    try {
      fileSystem().Close(kReadFileNo);
    } catch (const platform::RuntimeError&) {  // the job's own failure is the one to tell
    }
  }
};

// Line by line through a file open as #3; nothing past its end.
std::optional<Bytes> nextLine() {
  platform::FileSystem& fs = fileSystem();
  if (fs.Eof(kReadFileNo)) return std::nullopt;
  return fs.LineInputBytes(kReadFileNo);
}

std::optional<long> nextNumber() {
  std::optional<Bytes> line = nextLine();
  return line ? readNumberLine(*line) : std::nullopt;
}

// Reads `count` lines that must be number lines.
bool skipNumbers(long count) {
  for (long i = 0; i < count; ++i)
    if (!nextNumber()) return false;
  return true;
}

// Reads `count` quoted lines; false at the first that is not one, or at the end.
bool readQuotedLines(long count) {
  for (long i = 0; i < count; ++i) {
    std::optional<Bytes> line = nextLine();
    if (!line || !readQuotedLine(*line)) return false;
  }
  return true;
}

// Opens the file for reading as #3; false when that fails, as when it does not exist.
bool openForReading(const Text& name) {
  try {
    fileSystem().Open(name, OpenMode::kInput, kReadFileNo);
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

// The header of the clip file open as #3: the counts, the record and item numbers skipped.
std::optional<ClipShape> readClipHeader() {
  std::optional<long> records = nextNumber();
  if (!records || *records < 1 || !skipNumbers(*records)) return std::nullopt;
  std::optional<long> items = nextNumber();
  if (!items || *items < 1 || !skipNumbers(*items)) return std::nullopt;
  return ClipShape{*records, *items};
}

// The next quoted line's text, of a file checked already, seen in `line`, which holds the line;
// one that has changed since is read past its end.
std::string_view nextQuoted(std::optional<Bytes>& line) {
  line = nextLine();
  std::optional<std::string_view> text = line ? readQuotedLine(*line) : std::nullopt;
  if (!text) throw platform::fileError(platform::err::kInputPastEnd);
  return *text;
}

void writeLine(platform::BulkWriter& out, std::string_view line) {
  out.write(line);
  out.write("\r\n");
}

Text tableDrivePath() {
  const StorageState& st = storage();
  return st.fileDrive + u":" + st.filePath;
}

bool sameFile(const Text& a, const Text& b) {
  try {
    return fileSystem().hostPath(a) == fileSystem().hostPath(b);
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

// The paste-undo file's texts, once it has been read through whole: its first record and the
// number of its texts; nothing when it is missing or damaged. Leaves it open as #3 at its first
// text.
std::optional<ClipShape> openUndoFile() {
  if (!openForReading(kPasteUndoFile)) return std::nullopt;
  std::optional<long> first = nextNumber();
  long texts = 0;
  for (std::optional<Bytes> line; first && *first >= 1 && (line = nextLine()); ++texts)
    if (!readQuotedLine(*line)) return std::nullopt;
  fileSystem().Close(kReadFileNo);
  if (!first || *first < 1 || texts == 0 || !openForReading(kPasteUndoFile)) return std::nullopt;
  nextLine();
  return ClipShape{*first, texts};
}

// The sheet after a paste or an undo: the page around the cursor, which does not move.
void redrawAfterPaste() {
  StorageState& st = storage();
  loadPage(st.currentRecord);
  refreshSheet(st.currentItem);
  setMainCaption();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

// Runs a paste or an undo with the progress dialog; a failure is told with the runtime's message
// once the dialog is gone, and counts as a stop, the table being as it was. The stop request is
// left cleared.
JobEnd runWithDialog(ProgressDialogHooks& hooks, const std::function<JobEnd(JobHooks&)>& job) {
  JobEnd end = JobEnd::kStopped;
  try {
    end = job(hooks);
  } catch (const platform::RuntimeError& failure) {
    hooks.unloadDialog();
    reportFailure(failure);
  }
  hooks.unloadDialog();
  speech().sharedArgs[0] = 0;
  return end;
}

void paste(bool insert) {
  if (!checkClipFile()) {
    if (insert) {
      msgOK(
          u"張り付けるべきｸﾘｯﾌﾟﾌｧｲﾙがありません。矢印またはshift+矢印でClip範囲を指定した上で"
          u"本ﾒﾆｭｰを選択して下さい.",
          u"ｸﾘｯﾌﾟ範囲の指定");
    } else {
      msgOK(u"張り付けるべきｸﾘｯﾌﾟﾌｧｲﾙがありません", u"クリップファイルなし");
    }
    return;
  }
  ProgressDialogHooks hooks;
  JobEnd end = runWithDialog(hooks, [insert](JobHooks& h) { return pasteClip(insert, h); });
  if (end == JobEnd::kCompleted) {
    dropRange();
    if (insert) sheet().jobTag.clear();
  }
  redrawAfterPaste();
  if (!insert) putCellInInputBox(getCellText(storage().currentItem));
}

}  // namespace

std::optional<ClipShape> checkClipFile() {
  if (!openForReading(kClipFile)) return std::nullopt;
  ClosesPasteFiles closes;
  try {
    std::optional<ClipShape> shape = readClipHeader();
    if (shape && readQuotedLines(shape->records * shape->items)) return shape;
  } catch (const platform::RuntimeError&) {  // unreadable: as good as missing
  }
  return std::nullopt;
}

JobEnd pasteClip(bool insert, JobHooks& hooks) {
  platform::FileSystem& fs = fileSystem();
  const StorageState& st = storage();
  ClosesPasteFiles closes;
  fs.Open(kClipFile, OpenMode::kInput, kReadFileNo);
  const std::optional<ClipShape> shape = readClipHeader();
  if (!shape) throw platform::fileError(platform::err::kInputPastEnd);
  const ClipShape clip = *shape;
  const long first = st.currentRecord;
  const int firstItem = st.currentItem;
  platform::WorkFile undo(fs, kPasteUndoFile);
  platform::BulkWriter undoLines(fs, undo.path());
  writeNumberLine(undoLines, first);
  const Bytes blankLine = quotedLine(st.blankRecord);
  const size_t kept = itemsDataLength();
  std::optional<Bytes> line;  // the clip file's line of the cell being pasted
  auto make = [&](long, std::string_view old) {
    if (insert) {
      writeLine(undoLines, blankLine);
    } else {
      writeQuotedLine(undoLines, old.substr(0, kept));
    }
    Bytes record(old);
    for (long j = 0; j < clip.items; ++j) {
      const std::string_view cell = nextQuoted(line);
      const long item = firstItem + j;
      if (item <= st.itemCount)
        putItemBytes(record, static_cast<int>(item), cell, st.itemAlign[item] == u"R");
    }
    return record;
  };
  auto replaceUndoFile = [&] {
    undoLines.finish();
    fs.Close(kReadFileNo);
    if (fs.FileExists(kPasteUndoFile)) fs.Kill(kPasteUndoFile);
  };
  const Text title = insert ? u"挿入張り付け作業中" : u"上書き張り付け作業中";
  JobEnd end = writeRecordRun(first, clip.records, insert, title, make, hooks, replaceUndoFile);
  if (end != JobEnd::kCompleted) return end;
  undo.commit();
  sheet().lastPasteTable = tableDrivePath();
  if (insert) hooks.announce(platform::Str(clip.records) + u"業挿入されました。");
  return end;
}

JobEnd undoLastPaste(JobHooks& hooks) {
  const SheetState& sh = sheet();
  if (!sh.lastPasteTable.empty() && !sameFile(sh.lastPasteTable, tableDrivePath()))
    return JobEnd::kRefused;
  ClosesPasteFiles closes;
  std::optional<ClipShape> undo = openUndoFile();
  if (!undo) return JobEnd::kRefused;
  std::optional<Bytes> line;
  auto make = [&line](long, std::string_view) {
    Bytes text(nextQuoted(line));
    text.resize(kRecordDataBytes, ' ');
    return text;
  };
  return writeRecordRun(undo->records, undo->items, false, u"張り付け撤去中", make, hooks);
}

void pasteOverwrite() {
  paste(false);
}

void pasteInsert() {
  paste(true);
}

void undoPaste() {
  if (askOkCancel(u"いちばん最近の貼り付け操作を取り消し,以前の状態に戻します",
                  u".張り付けの取り消し") != kOk)
    return;
  ProgressDialogHooks hooks(false);
  if (runWithDialog(hooks, undoLastPaste) == JobEnd::kRefused) {
    msgOK(u"最近張り付け操作をした形跡はありません", u"張付け操作");
    return;
  }
  dropRange();
  redrawAfterPaste();
}

}  // namespace zob
