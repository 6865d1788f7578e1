/*
 * Brings a table chosen in a dialog onto the main window, and words the messages that go with
 * opening. openTableModel does the reading; when it reports a failure, the function returns before
 * any window is touched. Otherwise the view is shown, the job ended and the focus set, and the
 * messages about journals and marks come last, when the window is ready.
 */
#include "sheet/open_sequence.h"

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/text/strings.h"
#include "sheet/form1.h"
#include "sheet/frm_kojind.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "sheet/sheet_windows.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_lock.h"

namespace zob {

ItemFileOutcome openTableFromDialog(const platform::Text& path, const platform::Text& drive,
                                    const OpenFrom& from) {
  ItemFileOutcome outcome = openTableModel(storage(), path, drive);
  if (outcome.failed()) return outcome;
  StorageState& st = storage();
  form1().Show();
  // A table without records has no ID to read, so the cell text starts empty.
  sheet().cellText = recordCount(storage(), kTableFile) > 0 ? getWorkItem1(storage(), 0) : Text();
  if (from.statusBoxesAtOnce) updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  if (from.callerWindow) from.callerWindow->Unload();
  showInputLabels();
  if (sheet().displayKind == 0) showStandardSheet();
  if (sheet().displayKind == 1) showCardView();
  st.pageTop = 1;
  endJob(0);
  form1().txtinputbox.SetFocus();
  tellJournalsLeft();
  return outcome;
}

void tellJournalsLeft() {
  std::vector<Text> left;
  // The list is emptied before the first message, so no journal is told twice and the loop runs
  // over a copy of its own.
  std::swap(left, storage().journalsLeft);
  for (const Text& journal : left)
    msgOK(journal + u"は開いたﾌｧｲﾙの作業の記録として使えないため、手を付けずに残しました",
          u"作業の記録");
  tellStaleMarksCleared();
}

void tellStaleMarksCleared() {
  for (const Text& table : takeStaleMarksTaken())
    msgOK(table + u"の使用中の印は終了したzobﾍﾟﾙﾅが残したものだったため、片付けました",
          u"使用中の印");
}

// The first matching type decides the words; a failure of none of these types falls through to the
// last line.
Text dataFileRefusal(const Text& path, const platform::RuntimeError& failure) {
  if (dynamic_cast<const TableInUse*>(&failure) != nullptr)
    return path + u"は他のzobﾍﾟﾙﾅで使用中です。閉じられるまで開けません";
  if (dynamic_cast<const TableUnreadable*>(&failure) != nullptr)
    return path + u"は読み取りが許されていないため読み込めません";
  if (dynamic_cast<const TableReadOnly*>(&failure) != nullptr)
    return path + u"は読み取り専用のため開けません";
  if (dynamic_cast<const TableUnwritable*>(&failure) != nullptr)
    return path + u"は書き込みが許されていないため開けません";
  if (dynamic_cast<const TableNotAFile*>(&failure) != nullptr)
    return path + u"はﾌｧｲﾙではないため開けません";
  if (dynamic_cast<const TableLockNotAFile*>(&failure) != nullptr)
    return path + u"の使用中の印の名前にﾌｧｲﾙでないものがあるため開けません";
  return path + u"はzobﾍﾟﾙﾅﾌｧｲﾙではありません";
}

bool reopenCurrentTable() {
  const StorageState& st = storage();
  // With no current table there is nothing to reopen, which counts as success.
  if (platform::Trim(st.filePath).empty() || tableFileOpen()) return true;
  try {
    // Only the data file is opened: the layout is not read again, so recordLength must still be
    // that of the current table.
    platform::fileSystem().Open(st.fileDrive + u":" + st.filePath, platform::OpenMode::kRandom,
                                kTableFile, st.recordLength);
    return true;
  } catch (const platform::RuntimeError&) {
    return false;
  }
}

}  // namespace zob
