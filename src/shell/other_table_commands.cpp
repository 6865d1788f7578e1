// The two commands that work from a second table: the code-file replacement (Shift+F1) and the
// ordering by another table (Shift+F2). Each lets the user choose the table and one of its items
// in frmFileNo, asks whether upper and lower case differ and runs its job (other_table_jobs.h)
// on the designated records, or on all of them; afterwards no range is designated.

#include <optional>

#include "files/frm_file_no.h"
#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "shell/main_window.h"
#include "shell/other_table_jobs.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "storage/item_file.h"
#include "storage/records.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

constexpr char16_t kNothingWritten[] = u"現在編集中のﾌｧｲﾙは全く未記入です";
constexpr char16_t kConfirm[] = u"確認";

bool tableHasRecords() {
  if (recordCount(storage(), kTableFile) != 0) return true;
  platform::ui::Beep();
  msgOK(kNothingWritten, kConfirm);
  return false;
}

// Exact for Yes, upper case for No, nothing for any other answer.
std::optional<CaseMode> askCaseMode() {
  int answer = askCMsg(u"大文字小文字を区別しますか");
  if (answer == kAnswerYes) return CaseMode::kExact;
  if (answer == kAnswerNo) return CaseMode::kUpperCase;
  return std::nullopt;
}

// The chosen item of the second table, or -1 when the dialog was cancelled.
int chosenItem() {
  return speech().otherTableItem;
}

Text otherDataFile() {
  const StorageState& st = storage();
  return st.otherDrive + u":" + st.otherPath;
}

// The open table's layout read again and the job ended on the screen, the range cleared.
void rereadAndEnd() {
  const StorageState& st = storage();
  readItemFile(storage(), st.filePath, st.fileDrive);
  endJob(0);
}

// Runs a job on the table: the current record first goes to the file, so that the job moves or
// changes it with the rest; whatever befalls the job, the page shows the table as it is after.
template <class Job>
void runTableJob(Job job) {
  writeBackRecord();
  try {
    job();
  } catch (const platform::RuntimeError&) {
    endJob(0);
    throw;
  }
  rereadAndEnd();
}

// Records to work on, and the dialog prepared for a second table.
bool readyForOtherTable() {
  if (!tableHasRecords()) return false;
  frmFileNo().Check1.setEnabled(false);
  return true;
}

struct OtherItemChoice {
  int item;
  CaseMode mode;
};

// The second table and its item chosen in the dialog, then the case mode asked; nothing when the
// user stopped short, with the screen ended as that way of stopping ends it.
std::optional<OtherItemChoice> chooseOtherItem(MainWindow& window) {
  window.getfileno();
  const int item = chosenItem();
  if (item < 0) {
    endJob(1);
    return std::nullopt;
  }
  std::optional<CaseMode> mode = askCaseMode();
  if (!mode) {
    rereadAndEnd();
    return std::nullopt;
  }
  return OtherItemChoice{item, *mode};
}

}  // namespace

Text MainWindow::getfileno() {
  frmFileNo().Show(platform::ui::vbModal);
  const StorageState& st = storage();
  return st.otherDrive + u":" + st.otherPath + u" ITEM= " + platform::Str(chosenItem());
}

void MainWindow::mnuDICT_Click() {
  if (tableOpenOrBeep() && readyForOtherTable()) codeReplace();
}

void MainWindow::codeReplace() {
  std::optional<OtherItemChoice> choice = chooseOtherItem(*this);
  if (!choice) return;
  const int item = choice->item;
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  CodeRun run{.codeTable = otherDataFile(),
              .codeWidth = st.refItemWidth[0],
              .replacement = {st.refItemStart[item], st.refItemWidth[item]},
              .firstRecord = 1,
              .lastRecord = recordCount(storage(), kTableFile),
              .firstItem = st.currentItem,
              .lastItem = st.currentItem,
              .mode = choice->mode};
  if (sh.rangeKind != kNoRange) {
    run.firstRecord = std::min(sh.rangeFirstRecord, sh.rangeLastRecord);
    run.lastRecord = std::max(sh.rangeFirstRecord, sh.rangeLastRecord);
    run.firstItem = std::min(sh.rangeFirstItem, sh.rangeLastItem);
    run.lastItem = std::max(sh.rangeFirstItem, sh.rangeLastItem);
  }
  if (otherTableRecords(run.codeTable) == 0) {
    msgOK(u"コードﾌｧｲﾙには記入が有りません", kConfirm);
    return;
  }
  if (run.firstRecord <= 0) {
    msgOK(kNothingWritten, kConfirm);
    return;
  }
  runTableJob([&] { replaceCodes(run); });
}

void MainWindow::IDSORT_Click() {
  if (tableOpenOrBeep() && readyForOtherTable()) otherFoder();
}

void MainWindow::otherFoder() {
  std::optional<OtherItemChoice> choice = chooseOtherItem(*this);
  if (!choice) return;
  const int item = choice->item;
  const StorageState& st = storage();
  const SheetState& sh = sheet();
  OrderRun run{.orderTable = otherDataFile(),
               .orderItem = {st.refItemStart[item], st.refItemWidth[item]},
               .first = 1,
               .last = recordCount(storage(), kTableFile),
               .item = st.currentItem,
               .mode = choice->mode};
  if (sh.rangeKind != kNoRange) {
    run.first = sh.rangeFirstRecord;
    run.last = sh.rangeLastRecord;
    if (run.first > run.last) swapValues(run.first, run.last);
  }
  if (otherTableRecords(run.orderTable) == 0) {
    msgOK(u"順序指定ﾌｧｲﾙにはﾃﾞｰﾀがありません", kConfirm);
    return;
  }
  // A range that starts before record 1 names records the table does not have.
  if (run.first < 1) {
    msgOK(kNothingWritten, kConfirm);
    return;
  }
  runTableJob([&] { orderByOtherTable(run); });
}

}  // namespace zob
