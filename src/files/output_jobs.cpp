/*
 * Writes records of the current table into the table named in the dialog, leaving that output
 * alone until the work is complete. prepareOutput refuses unsuitable outputs and builds an
 * OutputFiles, which marks the output and holds work files for its data and its definition.
 * writeOutputCopy or an OutputWorkFile then fills the data, and commit puts both files in place
 * together; dropping the OutputFiles earlier abandons the job. The whole-table and range copies
 * end by asking whether to stay, and switchToOutput moves to the output when the answer is no.
 */
#include "files/output_jobs.h"

#include <sys/stat.h>

#include <algorithm>

#include "files/form_hozon.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/files/names.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/open_sequence.h"
#include "sheet/range_jobs.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "sheet/view_common.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "storage/item_file.h"
#include "storage/record_cache.h"
#include "storage/record_sort.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_lock.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

using platform::fileSystem;
using platform::RuntimeError;

constexpr int kOutputFile = 3;

constexpr char16_t kSaveAsLine[] =
    u"元のﾌｧｲﾙで作業しますか、元のﾌｧｲﾙの場合　はい　、新ﾌｧｲﾙの場合 いいえ を押して下さい。";
constexpr char16_t kRangeCopyLine[] =
    u"元のﾌｧｲﾙで作業しますか?　元のﾌｧｲﾙの場合　はい　、抽出ﾌｧｲﾙの場合 いいえ を押して下さい。";

// prepareOutput has made the dialog inert by the time a refusal is told, so each refusal has to
// end with giveDialogBack.
void refuseOutput() {
  msgOK(u"出力ﾌｧｲﾙが開けません,再度ﾌｧｲﾙ設定をチェｯｸして下さい", u"出力ﾌｧｲﾙ異常");
  giveDialogBack();
}

// Another run has the output open: what it wrote there would be lost when that run saves.
void refuseHeldOutput(const DrivePath& output) {
  msgOK(heldOutputRefusal(output.path), u"出力ﾌｧｲﾙ異常");
  giveDialogBack();
}

// The records would be appended to a table whose items lie elsewhere in the record.
void refuseOtherDesign() {
  msgOK(u"出力ﾌｧｲﾙの項目設定が現在のﾌｧｲﾙと違うため追加できません,再度ﾌｧｲﾙ設定をチェｯｸして下さい",
        u"出力ﾌｧｲﾙ異常");
  giveDialogBack();
}

// The first of the output's two files at whose name stands something other than a plain file or
// a folder (which cannot be opened, and is told so): a link (to a device, to another table), a
// pipe, a device. Nothing is read or written through it.
std::optional<Text> outputFileNotAFile(const DrivePath& output) {
  for (const Text& file : {dataFileOf(output), itemFilePath(output.path, output.drive)}) {
    struct stat st {};
    try {
      // lstat looks at the name itself; stat would follow a link and report the file behind it. A
      // missing file fails the call and counts as no objection, since the job may create it.
      if (::lstat(fileSystem().hostPath(file).c_str(), &st) == 0 && !S_ISREG(st.st_mode) &&
          !S_ISDIR(st.st_mode))
        return file;
    } catch (const RuntimeError&) {
    }
  }
  return std::nullopt;
}

void refuseOutputNotAFile(const Text& file) {
  msgOK(file + u"はﾌｧｲﾙではない(ﾘﾝｸ、ﾊﾟｲﾌﾟ、装置など)ため出力できません", u"出力ﾌｧｲﾙ異常");
  giveDialogBack();
}

// The output's data file, once what jobs that never ended left of the output's files is cleared
// away: a journaled swap finished, stale work files removed.
Text dataFileAfterRecovery(const DrivePath& output) {
  recoverTableFiles(output.path, output.drive);
  return dataFileOf(output);
}

}  // namespace

Text heldOutputRefusal(const Text& path) {
  return path + u"は他のzobﾍﾟﾙﾅで使用中のため書き込めません,閉じられてから出力して下さい";
}

void giveDialogBack() {
  FormHOZON& dialog = formHOZON();
  dialog.readyForName();
  dialog.RichTextBox1.SetFocus();
}

DrivePath outputOfNameBox() {
  return splitAtDrive(formHOZON().RichTextBox1.Text(), storage().fileDrive);
}

Text dataFileOf(const DrivePath& output) {
  return output.drive + u":" + output.path;
}

bool sameFile(const Text& a, const Text& b) {
  try {
    const platform::FileSystem& fs = fileSystem();
    return platform::sameFileName(platform::fromUtf8(fs.hostPath(a)),
                                  platform::fromUtf8(fs.hostPath(b)));
  } catch (const RuntimeError&) {
    return false;
  }
}

bool namesFileOfCurrentTable(const DrivePath& output) {
  const StorageState& st = storage();
  if (platform::Trim(st.filePath).empty()) return false;
  const Text tableFiles[] = {st.fileDrive + u":" + st.filePath,
                             itemFilePath(st.filePath, st.fileDrive)};
  // All four pairs are compared, since the output's data file could be named like the table's
  // definition file too. newItemFilePath is asked because that is where commit writes.
  for (const Text& written : {dataFileOf(output), newItemFilePath(output.path, output.drive)})
    for (const Text& tableFile : tableFiles)
      if (sameFile(written, tableFile)) return true;
  return false;
}

// The members are made in the order the class declares them, and that order matters: the mark
// comes first, so that the recovery does not touch files another run has open, and the data work
// file is started only after the recovery.
OutputFiles::OutputFiles(const DrivePath& output)
    : output_(output),
      mark_(dataFileOf(output)),
      data_(fileSystem(), dataFileAfterRecovery(output)) {}

bool OutputFiles::writeDefinition() {
  return !writeItemWorkFile(storage(), definition_, output_.path, output_.drive).failed();
}

void OutputFiles::commit() {
  // writeDefinition must have succeeded before this, as definition_ is dereferenced without a
  // test.
  putTableFilesInPlace(data_, dataFileOf(output_), *definition_,
                       newItemFilePath(output_.path, output_.drive));
}

std::optional<PreparedOutput> prepareOutput(const DrivePath& output, ExistingOutput existing) {
  FormHOZON& dialog = formHOZON();
  const Text name = dialog.RichTextBox1.Text();
  dialog.setCaption(name);
  resetHozonForm();
  writeBackRecord();
  platform::FileSystem& fs = fileSystem();
  const Text dataFile = dataFileOf(output);
  if (const std::optional<Text> notAFile = outputFileNotAFile(output)) {
    refuseOutputNotAFile(*notAFile);
    return std::nullopt;
  }
  const bool appending = existing == ExistingOutput::kAppendedTo;
  // The layout matters only where records join existing ones: a file to be replaced may have any
  // layout, and a missing one has none to compare.
  if (fs.FileExists(dataFile) && appending &&
      !definitionMatchesTable(storage(), output.path, output.drive)) {
    refuseOtherDesign();
    return std::nullopt;
  }
  PreparedOutput prepared;
  long records = 0;
  try {
    // Counting waits until OutputFiles is made, because its recovery may change the data file.
    // Only whole records count: 2,600 bytes at 256 a record are 10, the last 40 bytes left out.
    prepared.files = std::make_unique<OutputFiles>(output);
    if (fs.FileExists(dataFile))
      records = static_cast<long>(fs.FileLen(dataFile) / storage().recordLength);
  } catch (const TableInUse&) {
    refuseHeldOutput(output);
    return std::nullopt;
  } catch (const TableLockNotAFile&) {
    msgOK(output.path + u"の使用中の印の名前にﾌｧｲﾙでないものがあるため出力できません",
          u"出力ﾌｧｲﾙ異常");
    giveDialogBack();
    return std::nullopt;
  } catch (const RuntimeError&) {
    refuseOutput();
    return std::nullopt;
  }
  tellStaleMarksCleared();
  dialog.setCaption(name + u":" + platform::Str(records));
  if (!prepared.files->writeDefinition()) {
    giveDialogBack();
    return std::nullopt;
  }
  prepared.keptRecords = appending ? records : 0;
  return prepared;
}

bool writeOutputCopy(PreparedOutput& prepared, const TableCopy& copy,
                     const StopCheck& stopRequested) {
  OutputFiles& files = *prepared.files;
  if (!copyTableRecords(storage(), files.data(), dataFileOf(files.output()), prepared.keptRecords,
                        copy, stopRequested))
    return false;
  files.commit();
  return true;
}

void reportFailedWrite(const std::exception& failure) {
  fileSystem().Close(kOutputFile);
  reportFailure(failure);
  giveDialogBack();
}

bool askToStayOnTable(const Text& questionLine) {
  return askCMsg2(u"作業終了しました!\r" + questionLine + u"\r<<<<<元のﾌｧｲﾙで作業しますか>>>>?") ==
         kAnswerYes;
}

bool switchToOutput(const DrivePath& output) {
  // A full copy, taken before openTableModel works on storage() in place: if that throws halfway,
  // the copy is put back before reopenCurrentTable, which needs the old table's state.
  const StorageState kept = storage();
  closeAllFiles();
  try {
    if (!openTableModel(storage(), output.path, output.drive).failed()) return true;
  } catch (const RuntimeError& failure) {
    closeAllFiles();
    storage() = kept;
    reopenCurrentTable();
    reportFailure(failure);
    return false;
  }
  reopenCurrentTable();
  return false;
}

namespace {

// The plain copies' write and end: what `copy` takes of the table after the output's kept
// records; on a failure, told with the dialog usable again, nothing. Then the job over, asked
// whether to stay (`questionLine`), the answer taken.
CopyEnd copyAndAsk(PreparedOutput& prepared, const TableCopy& copy, const Text& questionLine) {
  try {
    // No stop check is passed, so the default never stops the copy and the result needs no test;
    // failures arrive as exceptions.
    writeOutputCopy(prepared, copy);
  } catch (const RuntimeError& failure) {
    reportFailedWrite(failure);
    return CopyEnd::kNotCopied;
  }
  sheet().job = Job::kNone;
  dropRange();
  // The switch is tried only when the user does not stay. One that fails leaves the user on the
  // table and counts as kOnTable, although the copy itself is done.
  const bool moved = !askToStayOnTable(questionLine) && switchToOutput(prepared.files->output());
  return moved ? CopyEnd::kOnOutput : CopyEnd::kOnTable;
}

}  // namespace

OutputWorkFile::OutputWorkFile(PreparedOutput prepared)
    : fs_(platform::sharedFileSystem()), files_(std::move(prepared.files)) {
  platform::FileSystem& fs = *fs_;
  const Text dataFile = dataFileOf(files_->output());
  platform::WorkFile& work = files_->data();
  if (fs.FileExists(dataFile)) work.copyFrom(fs.hostPath(dataFile));
  fs.Open(work.path(), platform::OpenMode::kRandom, kOutputFile, storage().recordLength);
  const long long length = fs.Lof(kOutputFile);
  // Rounded to the nearest, where count_ is cut down: 2,700 bytes at 256 a record are 10.55, so
  // the first new record is 12, while count_ stays 10 until a put raises it.
  firstNewRecord_ = platform::CLng(static_cast<double>(length) / storage().recordLength) + 1;
  count_ = static_cast<long>(length / storage().recordLength);
}

OutputWorkFile::~OutputWorkFile() {
  // Records still in held_ are not written, as a work file that was not put in place is removed;
  // #3 has to be closed before files_ is destroyed.
  fs_->Close(kOutputFile);
}

void OutputWorkFile::put(long recNo, std::string_view record) {
  constexpr size_t kHeldBytes = 64 * 1024;
  const size_t length = storage().recordLength;
  // Held records have to be consecutive, since they are written as one block. With heldFirst_ 11
  // and three records held, 14 joins them, while 20 first writes those three and then starts a new
  // block.
  if (!held_.empty() && recNo != heldFirst_ + static_cast<long>(held_.size() / length)) writeHeld();
  if (held_.empty()) heldFirst_ = recNo;
  const size_t at = held_.size();
  held_ += recordData(record);
  held_ += "\r\n";
  // Pads or cuts to exactly one record length, on which the division above and the positions
  // within the block rely.
  held_.resize(at + length, '\0');
  count_ = std::max(count_, recNo);
  if (held_.size() >= kHeldBytes) writeHeld();
}

void OutputWorkFile::writeHeld() {
  if (held_.empty()) return;
  putRecords(kOutputFile, heldFirst_, held_);
  held_.clear();
}

long OutputWorkFile::count() const {
  return count_;
}

void OutputWorkFile::close() {
  // The held records go out first, then #3 is closed, and only then are the files put in place;
  // committing earlier would install an output without its last block.
  writeHeld();
  fs_->Close(kOutputFile);
  files_->commit();
}

void showOutputCount(const Text& count) {
  FormHOZON& dialog = formHOZON();
  dialog.setCaption(dialog.RichTextBox1.Text() + u":" + count);
}

void showCursorPage() {
  StorageState& st = storage();
  loadPage(storage(), st.currentRecord);
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

void showTableFromStart() {
  StorageState& st = storage();
  st.currentRecord = 1;
  st.currentItem = 0;
  st.pageTop = 1;
  form1().setCaption(st.fileDrive + u":" + st.filePath + u"/記録数:" +
                     platform::Str(recordCount(storage(), kTableFile)));
  showCursorPage();
}

CopyEnd copyWholeTable() {
  std::optional<PreparedOutput> prepared =
      prepareOutput(outputOfNameBox(), ExistingOutput::kReplaced);
  if (!prepared) return CopyEnd::kNotCopied;
  return copyAndAsk(*prepared, {.first = 1, .last = recordCount(storage(), kTableFile)},
                    kSaveAsLine);
}

void showSavedTable(CopyEnd end) {
  endJob(0);
  if (end == CopyEnd::kOnOutput) focusCellBox();
}

// A range designated from its higher end copies the same records, in the table's order.
CopyEnd copyRecordRange() {
  std::optional<PreparedOutput> prepared =
      prepareOutput(outputOfNameBox(), ExistingOutput::kAppendedTo);
  if (!prepared) return CopyEnd::kNotCopied;
  const SheetState& sh = sheet();
  const std::optional<RecordBlock> block =
      existingRecords(sh.rangeFirstRecord, sh.rangeLastRecord, recordCount(storage(), kTableFile));
  // A range without existing records gives 1 to 0, an empty copy: the job still goes through, and
  // the output keeps its earlier records.
  const TableCopy copy = block ? TableCopy{.first = block->first, .last = block->last}
                               : TableCopy{.first = 1, .last = 0};
  return copyAndAsk(*prepared, copy, kRangeCopyLine);
}

void showRangeCopiedTable(CopyEnd end) {
  const bool moved = end == CopyEnd::kOnOutput;
  // Only a move changes which table the caption has to name.
  if (moved) setMainCaption();
  showCursorPage();
  if (!moved) focusCellBox();
}

}  // namespace zob
