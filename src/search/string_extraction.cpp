#include "search/string_extraction.h"

#include <memory>
#include <optional>

#include "files/output_jobs.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "search/extraction_texts.h"
#include "search/form2.h"
#include "search/search_state.h"
#include "search/string_search.h"
#include "sheet/form1.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

using platform::Str;

// The first item from `first` to `last` of the record whose cell holds the string.
std::optional<int> firstHeldItem(const CellTest& test, const Bytes& record, int first, int last) {
  if (!test.mayHoldAny(record)) return std::nullopt;
  for (int item = first; item <= last; ++item)
    if (test.holds(itemView(storage(), record, item))) return item;
  return std::nullopt;
}

// The record in work slot 1 written as the next output record, the caption counting the
// output's records.
void writeHit() {
  SearchState& se = search();
  OutputWorkFile& output = *form2().extractionOutput;
  output.put(se.outRecord, storage().recordCache[1]);
  ++se.outRecord;
  ++se.extractCount;
  showOutputCount(Str(output.count()));
}

// A write that failed: the output as it was before the run, the failure told and the dialog
// usable for another name.
void failRun(const platform::RuntimeError& failure) {
  Form2& window = form2();
  window.extractionOutput.reset();
  window.Command1.setEnabled(true);
  reportFailedWrite(failure);
}

// The scan stopped by the user: the cursor shown where it stood, silently.
void endStoppedScan() {
  speech().stopRequested = false;
  platform::ui::Beep();
  loadPage(storage(), storage().currentRecord);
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
  window.Label2.setCaption(kExtractHitGuide);
  window.Command4.setEnabled(true);
  window.Command3.setEnabled(true);
  window.Command4.SetFocus();
}

Text extractionHeading() {
  if (form2().Check1.Value() == 1) return u"全項目についての検索";
  return u"項目" + Str(storage().currentItem) + u"の検索";
}

Text extractionQuestion() {
  const SearchState& se = search();
  return zob::extractionQuestion(extractionHeading(), se.hitCount, se.extractCount);
}

// Yes: the cursor goes back where the extraction began; no: the output becomes the table (one
// that cannot be read keeps the table, as yes).
ExtractionEnd endExtraction(int answer) {
  const bool moved = answer == kAnswerNo && switchToOutput(outputOfNameBox());
  return moved ? ExtractionEnd::kOnOutput : ExtractionEnd::kOnTable;
}

}  // namespace

void showExtractionEnd(ExtractionEnd end) {
  const bool moved = end == ExtractionEnd::kOnOutput;
  sheet().job = Job::kNone;
  StorageState& st = storage();
  if (!moved) {
    st.currentRecord = search().startRecord;
    st.currentItem = search().startItem;
  }
  loadPage(storage(), st.currentRecord);
  if (moved) setMainCaption();
  refreshSheet(st.currentItem);
  if (!moved) form1().txtinputbox.SetFocus();
}

namespace {

// The run over #3 closed; yes and no end the extraction, cancel searches again with a new output.
ExtractionEnd closeRun(int answer) {
  search().extractionHitShown = false;
  closeExtractionOutput();
  if (answer == kAnswerYes || answer == kAnswerNo) return endExtraction(answer);
  return ExtractionEnd::kRunOpen;
}

// Past the last record: the output takes what the run wrote before the question, then the user
// stays on the table with the cursor where the extraction began, goes to the output, or searches
// again with a new output. The extract button's leg says the question first.
ExtractionEnd askExtractionEnd(ExtractionLeg leg) {
  Form2& window = form2();
  closeExtractionOutput();
  window.Label2.setCaption(kExtractionOptionsHeading);
  if (leg == ExtractionLeg::kAfterExtract) {
    const SearchState& se = search();
    Text said = extractionQuestionSaid(extractionHeading(), se.hitCount, se.extractCount) +
                u"検索置換の終了";
    announce(said);
  }
  int answer;
  do {
    answer = askCMsg(extractionQuestion());
  } while (answer != kAnswerYes && answer != kAnswerNo && answer != kAnswerCancel);
  const ExtractionEnd end = closeRun(answer);
  if (answer != kAnswerCancel) return end;
  window.Command3.setEnabled(false);
  window.Command4.setEnabled(false);
  window.Command1.setEnabled(true);
  window.Text1.SetFocus();
  return ExtractionEnd::kRunOpen;
}

// A scan run as a leg, and what follows where it ended. A write that failed ends the run, told,
// with the dialog usable for another name.
ExtractionEnd runLeg(ExtractionLeg leg) {
  SearchState& se = search();
  ExtractionScanEnd end;
  se.extractionScanning = true;
  try {
    end = scanForExtraction(leg);
  } catch (const platform::RuntimeError& failure) {
    se.extractionScanning = false;
    failRun(failure);
    return ExtractionEnd::kRunOpen;
  }
  se.extractionScanning = false;
  switch (end) {
    case ExtractionScanEnd::kStopped:
      endStoppedScan();
      break;
    case ExtractionScanEnd::kAtHit:
      se.extractionHitShown = true;
      if (leg == ExtractionLeg::kFirstPass)
        showHit();
      else
        form2().Command4.SetFocus();
      break;
    case ExtractionScanEnd::kAtEnd:
      return askExtractionEnd(leg);
  }
  return ExtractionEnd::kRunOpen;
}

// The shown hit, when there is one, taken (written or not) and the cursor moved past it; then
// the end question after the last record, else the scan on.
ExtractionEnd goOnFromHit(ExtractionLeg leg) {
  SearchState& se = search();
  if (se.extractionScanning) return ExtractionEnd::kRunOpen;
  Form2& window = form2();
  StorageState& st = storage();
  window.Label2.setCaption(kExtractHitGuide);
  if (se.extractionHitShown) {
    se.extractionHitShown = false;
    if (leg == ExtractionLeg::kAfterExtract) {
      try {
        writeHit();
      } catch (const platform::RuntimeError& failure) {
        failRun(failure);
        return ExtractionEnd::kRunOpen;
      }
    }
    ++st.currentRecord;
  }
  if (st.currentRecord > recordCount(storage(), kTableFile)) return askExtractionEnd(leg);
  if (window.Check1.Value() == 1) st.currentItem = 0;
  return runLeg(leg);
}

}  // namespace

void closeExtractionOutput() {
  std::unique_ptr<OutputWorkFile>& open = form2().extractionOutput;
  if (!open) return;
  const std::unique_ptr<OutputWorkFile> output = std::move(open);
  try {
    output->close();
  } catch (const platform::RuntimeError& failure) {
    reportFailure(failure);
  }
}

ExtractionScanEnd scanForExtraction(ExtractionLeg leg) {
  Form2& window = form2();
  StorageState& st = storage();
  SearchState& se = search();
  const Text sought = platform::Trim(window.Text1.Text());
  TableReader table(storage());
  std::optional<CellTest> test;
  for (; st.currentRecord <= table.count(); ++st.currentRecord) {
    platform::ui::DoEvents();
    // The end button may have closed the window in that yield.
    if (speech().stopRequested) return ExtractionScanEnd::kStopped;
    if (st.currentRecord % 10 == 0) window.Label4.setCaption(Str(st.currentRecord));
    const bool allItems = window.Check1.Value() == 1;
    const bool wholeCell = window.Check2.Value() == 1;
    const bool caseSensitive = window.Check3.Value() == 1;
    if (!test || test->wholeCell() != wholeCell || test->caseSensitive() != caseSensitive)
      test.emplace(sought, wholeCell, caseSensitive);
    Bytes& record = st.recordCache[1];
    record.assign(table.get(st.currentRecord));
    const int last = allItems ? st.itemCount : st.currentItem;
    if (std::optional<int> item = firstHeldItem(*test, record, st.currentItem, last)) {
      ++se.hitCount;
      st.currentItem = *item;
      if (leg != ExtractionLeg::kFirstPass) {
        platform::ui::Beep();
        if (leg == ExtractionLeg::kAfterSkip) window.Command4.SetFocus();
        showCursorPage();
      }
      if (window.Check4.Value() == 0) return ExtractionScanEnd::kAtHit;
      writeHit();
    } else {
      st.currentItem = last;
    }
    if (allItems) st.currentItem = 0;
  }
  return ExtractionScanEnd::kAtEnd;
}

ExtractionEnd runExtractionFirstPass() {
  std::optional<PreparedOutput> prepared =
      prepareOutput(outputOfNameBox(), ExistingOutput::kAppendedTo);
  if (!prepared) return ExtractionEnd::kRunOpen;
  Form2& window = form2();
  try {
    window.extractionOutput = std::make_unique<OutputWorkFile>(std::move(*prepared));
  } catch (const platform::RuntimeError& failure) {
    reportFailedWrite(failure);
    return ExtractionEnd::kRunOpen;
  }
  StorageState& st = storage();
  SearchState& se = search();
  window.Command3.setEnabled(true);
  window.Command4.setEnabled(true);
  window.Command2.setEnabled(true);
  se.outRecord = window.extractionOutput->firstNewRecord();
  se.extractCount = 0;
  se.hitCount = 0;
  se.extractionHitShown = false;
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
  speech().stopRequested = false;
  return runLeg(ExtractionLeg::kFirstPass);
}

ExtractionEnd extractShownHit() {
  return goOnFromHit(ExtractionLeg::kAfterExtract);
}

ExtractionEnd skipShownHit() {
  return goOnFromHit(ExtractionLeg::kAfterSkip);
}

// Cancel lets the run go on; with no scan to take the stop request it is dropped, so that the
// next leg scans.
ExtractionEnd endExtractionByButton() {
  SearchState& se = search();
  speech().stopRequested = true;
  platform::waitSeconds(0.5);
  int answer;
  do {
    answer = askCMsg(extractionQuestion());
  } while (answer != kAnswerYes && answer != kAnswerNo && answer != kAnswerCancel);
  if (answer != kAnswerCancel) return closeRun(answer);
  if (!se.extractionScanning) speech().stopRequested = false;
  Form2& window = form2();
  window.Command3.setEnabled(true);
  window.Command4.setEnabled(true);
  window.Command2.setEnabled(true);
  window.Command1.setEnabled(false);
  window.Command4.SetFocus();
  return ExtractionEnd::kRunOpen;
}

}  // namespace zob
