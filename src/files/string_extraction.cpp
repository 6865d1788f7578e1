/*
 * Searches the table for the string in Form2 and adds records that hold it to the output file,
 * either straight through or halting at each hit for the user to decide. runExtractionFirstPass
 * prepares the output, saves the cursor, moves it to record 1 and calls scanForExtraction, whose
 * result picks the handling of a stop, a hit or the end. The cursor in the storage state doubles
 * as the scan's position, and work slot 1 carries the record from the scan to writeHit. The output
 * stays open on file 3 while a hit waits, and the end question closes it.
 */
#include "files/string_extraction.h"

#include <optional>

#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "search/form2.h"
#include "search/string_search.h"
#include "sheet/form1.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "shell/program.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

using platform::Str;

constexpr int kOutputFile = 3;
constexpr int kYes = 6, kNo = 7, kCancel = 2;

constexpr char16_t kExtractGuide[] =
    u"記録を抽出する時は抽出ｷｰを,\r抽出しないときはSKIP(ALT+N)､\r又以後の検索条件変更も可能です";
constexpr char16_t kExtractionLine[] =
    u"元のﾌｧｲﾙで作業しますか、抽出ﾌｧｲﾙにいきますか。元のﾌｧｲﾙの場合　はい　、抽出ﾌｧｲﾙの場合 "
    u"いいえ 再検索の場合「ｷｬﾝｾﾙ」を押して下さい。";

// The first item from `first` to `last` of the record whose cell holds the string.
std::optional<int> firstHeldItem(const CellTest& test, const Bytes& record, int first, int last) {
  if (!test.mayHoldAny(record)) return std::nullopt;
  for (int item = first; item <= last; ++item)
    if (test.holds(itemView(record, item))) return item;
  return std::nullopt;
}

// The record in work slot 1 written as the next output record, the caption counting the
// output's records.
void writeHit() {
  SearchState& se = search();
  // Relies on the scan having put the record in slot 1 and on outRecord being the next free record
  // number, which is moved on right after.
  putRecord(kOutputFile, se.outRecord, recordData(storage().recordCache[1]) + "\r\n");
  ++se.outRecord;
  ++se.extractCount;
  FormHOZON& dialog = formHOZON();
  dialog.setCaption(dialog.RichTextBox1.Text() + u":" + Str(recordCount(kOutputFile)));
}

// The scan stopped by the user: the cursor shown where it stood, silently.
void endStoppedScan() {
  // Takes back the stop request, as scanForExtraction itself never clears it.
  speech().sharedArgs[0] = 0;
  platform::ui::Beep();
  loadPage(storage().currentRecord);
  MutedSpeech quietly;
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

// A hit one by one: shown, and Form2's extract and skip buttons waiting for the user.
void showHit() {
  platform::ui::Beep();
  showCursorPage();
  Form2& window = form2();
  window.Label2.setCaption(kExtractGuide);
  window.Command4.setEnabled(true);
  window.Command3.setEnabled(true);
  window.Command4.SetFocus();
}

Text extractionQuestion() {
  const Form2& window = form2();
  const SearchState& se = search();
  Text kind = window.Check1.Value() == 0 ? u"項目" + Str(storage().currentItem) + u"の検索"
                                         : Text(u"全項目についての検索");
  // Hits and written records are counted apart: a hit at which the scan halts raises hitCount at
  // once, but extractCount only when writeHit runs.
  Text result = se.hitCount != 0
                    ? Str(se.hitCount) + u"件あり、" + Str(se.extractCount) + u"記録抽出しました"
                    : Text(u"該当ありませんでした!");
  return kind + u"\r終了しました!\r" + result + u"\r" + kExtractionLine +
         u"\r<<<<<元のﾌｧｲﾙで作業しますか>>>>?";
}

// Past the last record: stay on the table with the cursor where the extraction began, go to the
// output, or search again with a new output.
void askExtractionEnd(const DrivePath& output) {
  Form2& window = form2();
  window.Label2.setCaption(kExtractionOptionsHeading);
  int answer;
  do {
    answer = askCMsg(extractionQuestion());
  } while (answer != kYes && answer != kNo && answer != kCancel);
  platform::fileSystem().Close(kOutputFile);
  if (answer == kCancel) {
    window.Command3.setEnabled(false);
    window.Command4.setEnabled(false);
    window.Command1.setEnabled(true);
    window.Text1.SetFocus();
    return;
  }
  // switchToOutput runs only on a no; if it returns false, the user stays on the table and the
  // cursor goes back just as on a yes.
  const bool moved = answer == kNo && switchToOutput(output);
  window.Unload();
  formHOZON().Unload();
  sheet().jobTag.clear();
  StorageState& st = storage();
  if (!moved) {
    // The scan has run the cursor one past the last record, so the place saved at the start is put
    // back.
    st.currentRecord = search().startRecord;
    st.currentItem = search().startItem;
  }
  loadPage(st.currentRecord);
  if (moved) setMainCaption();
  refreshSheet(st.currentItem);
  if (!moved) form1().txtinputbox.SetFocus();
}

}  // namespace

ExtractionScanEnd scanForExtraction() {
  Form2& window = form2();
  StorageState& st = storage();
  SearchState& se = search();
  const Text sought = platform::Trim(window.Text1.Text());
  TableReader table;
  std::optional<CellTest> test;
  // Starts from the cursor rather than from record 1, so that a further call goes on from wherever
  // the cursor was left.
  for (; st.currentRecord <= table.count(); ++st.currentRecord) {
    platform::ui::DoEvents();
    if (st.currentRecord % 10 == 0) window.Label4.setCaption(Str(st.currentRecord));
    if (speech().sharedArgs[0] == 1) return ExtractionScanEnd::kStopped;
    // Read anew for each record because DoEvents lets the user change the boxes during the scan;
    // the test is rebuilt only when an option it was made with has changed.
    const bool allItems = window.Check1.Value() == 1;
    const bool wholeCell = window.Check2.Value() == 1;
    const bool caseSensitive = window.Check3.Value() == 1;
    if (!test || test->wholeCell() != wholeCell || test->caseSensitive() != caseSensitive)
      test.emplace(sought, wholeCell, caseSensitive);
    Bytes& record = st.recordCache[1];
    record.assign(table.get(st.currentRecord));
    // Without the all-items box the search covers the current item alone, first and last being
    // equal.
    const int last = allItems ? st.itemCount : st.currentItem;
    if (std::optional<int> item = firstHeldItem(*test, record, st.currentItem, last)) {
      ++se.hitCount;
      st.currentItem = *item;
      // Returns before the loop moves on, so the cursor stands on the hit and slot 1 holds its
      // record, not yet written.
      if (window.Check4.Value() == 0) return ExtractionScanEnd::kAtHit;
      writeHit();
    } else {
      st.currentItem = last;
    }
    // Each later record is searched from item 0; only the record a call begins on may start
    // further along.
    if (allItems) st.currentItem = 0;
  }
  return ExtractionScanEnd::kAtEnd;
}

void runExtractionFirstPass() {
  const DrivePath output = outputOfNameBox();
  const std::optional<long> kept = prepareOutput(output, ExistingOutput::kAppendedTo, true);
  if (!kept) return;
  Form2& window = form2();
  StorageState& st = storage();
  SearchState& se = search();
  window.Command3.setEnabled(true);
  window.Command4.setEnabled(true);
  window.Command2.setEnabled(true);
  // The first free place after the records kept: with 40 kept, the first one written becomes
  // record 41.
  se.outRecord = *kept + 1;
  se.extractCount = 0;
  se.hitCount = 0;
  window.Command1.setEnabled(false);
  se.startRecord = st.currentRecord;
  se.startItem = st.currentItem;
  st.currentRecord = 1;
  if (window.Check1.Value() == 1) st.currentItem = 0;
  {
    MutedSpeech quietly;
    window.Command4.SetFocus();
  }
  // A request left by an earlier job, or the OK of a question (the same variable), stops nothing.
  speech().sharedArgs[0] = 0;
  ExtractionScanEnd end;
  try {
    end = scanForExtraction();
  } catch (const platform::RuntimeError& failure) {
    // This pass disabled the button, so a failure has to enable it again for another search to be
    // started.
    window.Command1.setEnabled(true);
    reportFailedWrite(failure);
    return;
  }
  switch (end) {
    case ExtractionScanEnd::kStopped:
      endStoppedScan();
      break;
    case ExtractionScanEnd::kAtHit:
      showHit();
      break;
    case ExtractionScanEnd::kAtEnd:
      askExtractionEnd(output);
      break;
  }
}

}  // namespace zob
