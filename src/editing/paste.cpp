#include "editing/paste.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "editing/clip_file.h"
#include "files/output_jobs.h"
#include "platform/error.h"
#include "platform/files/disk_steps.h"
#include "platform/files/durable.h"
#include "platform/files/file_errors.h"
#include "platform/files/file_lines.h"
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
#include "storage/storage_state.h"
#include "storage/work_files.h"

namespace zob {
namespace {

using platform::FileLines;
using platform::fileSystem;

std::optional<long> nextNumber(FileLines& lines) {
  std::optional<std::string_view> line = lines.next();
  return line ? readNumberLine(*line) : std::nullopt;
}

// Reads `count` lines that must be number lines.
bool skipNumbers(FileLines& lines, long count) {
  for (long i = 0; i < count; ++i)
    if (!nextNumber(lines)) return false;
  return true;
}

// Reads `count` quoted lines; false at the first that is not one, or at the end.
bool readQuotedLines(FileLines& lines, long count) {
  for (long i = 0; i < count; ++i) {
    std::optional<std::string_view> line = lines.next();
    if (!line || !readQuotedLine(*line)) return false;
  }
  return true;
}

// The lines of the file; nothing when it cannot be opened, as when it does not exist.
std::optional<FileLines> openForReading(const Text& name) {
  try {
    return std::optional<FileLines>(std::in_place, fileSystem(), name);
  } catch (const platform::RuntimeError&) {
    return std::nullopt;
  }
}

// The header of the clip file: the counts, the record and item numbers skipped.
std::optional<ClipShape> readClipHeader(FileLines& lines) {
  std::optional<long> records = nextNumber(lines);
  if (!records || *records < 1 || !skipNumbers(lines, *records)) return std::nullopt;
  std::optional<long> items = nextNumber(lines);
  if (!items || *items < 1 || !skipNumbers(lines, *items)) return std::nullopt;
  return ClipShape{*records, *items};
}

// The next quoted line's text, of a file checked already; one that has changed since is read
// past its end. Valid until the next line is read.
std::string_view nextQuoted(FileLines& lines) {
  std::optional<std::string_view> line = lines.next();
  std::optional<std::string_view> text = line ? readQuotedLine(*line) : std::nullopt;
  if (!text) throw platform::fileError(platform::err::kInputPastEnd);
  return *text;
}

void writeLine(platform::BulkWriter& out, std::string_view line) {
  out.write(line);
  out.write("\r\n");
}

// The open table's paste-undo file: beside its data file, named after it. Only the run that holds
// the table (storage/table_lock.h) writes or reads it.
Text undoFileOfTable() {
  const StorageState& st = storage();
  return st.fileDrive + u":" + st.filePath + kPasteUndoSuffix;
}

// Removes the paste-undo file before the table takes a paste it does not name; none there is
// removed already.
void removeUndoFile(const Text& undoFile) {
  if (platform::removeHost(fileSystem().hostPath(undoFile)) != 0 && errno != ENOENT)
    throw platform::errorFromErrno(errno);
}

// The paste-undo file's first record and the number of its texts, once it has been read through
// whole; nothing when it is missing or damaged, or when it is no file this user made (a link,
// another user's file, a file with a second name): nothing planted there is written back.
std::optional<ClipShape> checkUndoFile(const Text& undoFile) {
  if (!platform::ownPlainFile(fileSystem().hostPath(undoFile))) return std::nullopt;
  std::optional<FileLines> lines = openForReading(undoFile);
  if (!lines) return std::nullopt;
  std::optional<long> first = nextNumber(*lines);
  long texts = 0;
  for (std::optional<std::string_view> line; first && *first >= 1 && (line = lines->next());
       ++texts)
    if (!readQuotedLine(*line)) return std::nullopt;
  if (!first || *first < 1 || texts == 0) return std::nullopt;
  return ClipShape{*first, texts};
}

// The sheet after a paste or an undo: the page around the cursor, which does not move.
void redrawAfterPaste() {
  StorageState& st = storage();
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
  setMainCaption();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

// Runs a paste or an undo with the progress dialog; a failure is told with the runtime's message
// once the dialog is gone, and counts as a stop, the table being as it was. `settle` makes the
// sheet and the cell box what the job left before the dialog gives the focus back, so that the
// box is announced with its own text, not the one it held before. The stop request is left
// cleared.
JobEnd runWithDialog(ProgressDialogHooks& hooks, const std::function<JobEnd(JobHooks&)>& job,
                     const std::function<void(JobEnd)>& settle) {
  JobEnd end = JobEnd::kStopped;
  try {
    end = job(hooks);
  } catch (const platform::RuntimeError& failure) {
    hooks.unloadDialog();
    reportFailure(failure);
  }
  settle(end);
  hooks.unloadDialog();
  speech().stopRequested = false;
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
  runWithDialog(
      hooks, [insert](JobHooks& h) { return pasteClip(insert, h); },
      [insert](JobEnd end) {
        if (end == JobEnd::kCompleted) {
          dropRange();
          if (insert) sheet().job = Job::kNone;
        }
        redrawAfterPaste();
        if (!insert) putCellInInputBox(getCellText(storage(), storage().currentItem));
      });
}

}  // namespace

std::optional<ClipShape> checkClipFile() {
  try {
    std::optional<FileLines> lines = openForReading(kClipFile);
    if (!lines) return std::nullopt;
    std::optional<ClipShape> shape = readClipHeader(*lines);
    if (shape && readQuotedLines(*lines, shape->records * shape->items)) return shape;
  } catch (const platform::RuntimeError&) {  // unreadable: as good as missing
  }
  return std::nullopt;
}

JobEnd pasteClip(bool insert, JobHooks& hooks) {
  platform::FileSystem& fs = fileSystem();
  const StorageState& st = storage();
  FileLines clipLines(fs, kClipFile);
  const std::optional<ClipShape> shape = readClipHeader(clipLines);
  if (!shape) throw platform::fileError(platform::err::kInputPastEnd);
  const ClipShape clip = *shape;
  const long first = st.currentRecord;
  const int firstItem = st.currentItem;
  const Text undoFile = undoFileOfTable();
  platform::WorkFile undo(fs, undoFile);
  undo.keepPrivate();
  platform::BulkWriter undoLines(fs, undo.path());
  writeNumberLine(undoLines, first);
  const Bytes blankLine = quotedLine(st.blankRecord);
  const size_t kept = itemsDataLength(storage());
  // The alignment of each item a clip record lands on, looked up once rather than at every cell.
  std::vector<bool> rightAligned;
  for (long item = firstItem; item <= st.itemCount && item - firstItem < clip.items; ++item)
    rightAligned.push_back(st.itemAlign[item] == u"R");
  auto make = [&](long, std::string_view old) {
    if (insert) {
      writeLine(undoLines, blankLine);
    } else {
      writeQuotedLine(undoLines, old.substr(0, kept));
    }
    Bytes record(old);
    for (long j = 0; j < clip.items; ++j) {
      const std::string_view cell = nextQuoted(clipLines);
      if (static_cast<size_t>(j) < rightAligned.size())
        putItemBytes(storage(), record, static_cast<int>(firstItem + j), cell, rightAligned[j]);
    }
    return record;
  };
  auto replaceUndoFile = [&] {
    undoLines.finish();
    removeUndoFile(undoFile);
  };
  const Text title = insert ? u"挿入張り付け作業中" : u"上書き張り付け作業中";
  JobEnd end =
      writeRecordRun(storage(), first, clip.records, insert, title, make, hooks, replaceUndoFile);
  if (end != JobEnd::kCompleted) return end;
  undo.commitFinished();
  if (insert) hooks.announce(platform::Str(clip.records) + u"業挿入されました。");
  return end;
}

JobEnd undoLastPaste(JobHooks& hooks) {
  const Text undoFile = undoFileOfTable();
  std::optional<ClipShape> undo = checkUndoFile(undoFile);
  if (!undo) return JobEnd::kRefused;
  FileLines undoLines(fileSystem(), undoFile);
  undoLines.next();  // the first record, read already
  auto make = [&undoLines](long, std::string_view) {
    Bytes text(nextQuoted(undoLines));
    text.resize(kRecordDataBytes, ' ');
    return text;
  };
  return writeRecordRun(storage(), undo->records, undo->items, false, u"張り付け撤去中", make,
                        hooks);
}

void pasteOverwrite() {
  paste(false);
}

void pasteInsert() {
  paste(true);
}

void undoPaste() {
  if (askOkCancel(u"いちばん最近の貼り付け操作を取り消し,以前の状態に戻します",
                  u".張り付けの取り消し") != kAnswerOk)
    return;
  ProgressDialogHooks hooks(false);
  const JobEnd end = runWithDialog(hooks, undoLastPaste, [](JobEnd undone) {
    if (undone == JobEnd::kRefused) return;
    dropRange();
    redrawAfterPaste();
  });
  if (end == JobEnd::kRefused) msgOK(u"最近張り付け操作をした形跡はありません", u"張付け操作");
}

}  // namespace zob
