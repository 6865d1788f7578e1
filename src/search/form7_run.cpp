// The condition extraction run of Form7: from the output-file dialog's execute (or the user's move
// to the search button after a search again) to the end question.

#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "search/extraction_texts.h"
#include "search/form2.h"
#include "search/form7.h"
#include "search/search_state.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Str;
using platform::ui::Beep;

constexpr char16_t kRunHeading[] = u"指定条件に合致する記録";
constexpr char16_t kRunSoFarHeading[] = u"現在まで、指定条件に合致する記録";

}  // namespace

Form7::~Form7() = default;

bool Form7::runIsOpen() const {
  return output_ != nullptr;
}

// The table checked again (a search again starts a run after the user may have changed it), the
// output prepared and opened through its work file, the counts started and the table scanned
// from record 1. An output that cannot be prepared leaves the dialog usable for another name.
void Form7::startRun() {
  SearchState& se = search();
  StorageState& st = storage();
  se.hitCount = 0;
  preparingRun_ = true;
  const bool prepared = prepareRun();
  preparingRun_ = false;
  if (!prepared) return;
  Command3.setEnabled(true);
  Command4.setEnabled(true);
  Command2.setEnabled(true);
  se.outRecord = output_->firstNewRecord();
  se.extractCount = 0;
  se.hitCount = 0;
  Command1.setEnabled(false);
  stopRequest = 0;
  se.startRecord = st.currentRecord;
  se.startItem = st.currentItem;
  st.currentRecord = 1;
  scanOn(ConditionLeg::kRunStart);
}

// The checks and the output's work file; false, told, when the run cannot start. The messages
// give the focus back to the search button when they close, which must not start the run again.
bool Form7::prepareRun() {
  if (!tableIsSound()) {
    Command1.setEnabled(true);
    Command2.setEnabled(true);
    return false;
  }
  std::optional<PreparedOutput> prepared =
      prepareOutput(outputOfNameBox(), ExistingOutput::kAppendedTo);
  if (!prepared) {
    giveRunBack();
    return false;
  }
  try {
    output_ = std::make_unique<OutputWorkFile>(std::move(*prepared));
  } catch (const platform::RuntimeError& failure) {
    reportFailedWrite(failure);
    giveRunBack();
    return false;
  }
  return true;
}

// The run waits for the dialog again: the user names another output or cancels.
void Form7::giveRunBack() {
  for (platform::ui::CommandButton* button : {&Command1, &Command2, &Command3, &Command4})
    button->setEnabled(false);
}

// A write that failed ends the run with the output as it was; the dialog takes the next try.
void Form7::failRun(const std::exception& failure) {
  output_.reset();
  waitsAtHit_ = false;
  Command3.setEnabled(false);
  Command4.setEnabled(false);
  Command1.setEnabled(true);
  reportFailedWrite(failure);
}

void Form7::scanOn(ConditionLeg leg) {
  ConditionScanEnd end;
  scanning_ = true;
  try {
    end = scanForConditions(*this, *output_, leg);
  } catch (const platform::RuntimeError& failure) {
    scanning_ = false;
    failRun(failure);
    return;
  }
  scanning_ = false;
  switch (end) {
    case ConditionScanEnd::kAtHit:
      stopAtHit(leg);
      break;
    case ConditionScanEnd::kStopped:
      showStop();
      break;
    case ConditionScanEnd::kAtEnd:
      askRunEnd(leg);
      break;
  }
}

// One by one: the hit shown, the extract button waiting.
void Form7::stopAtHit(ConditionLeg leg) {
  waitsAtHit_ = true;
  const long record = storage().currentRecord;
  if (leg == ConditionLeg::kRunStart) {
    Beep();
    loadPage(storage(), record);
  }
  if (leg == ConditionLeg::kAfterSkip) {
    showCursor();
  } else {
    MutedSpeech quietly;
    showCursor();
  }
  if (leg == ConditionLeg::kRunStart)
    Label1.setCaption(kExtractHitGuide);
  else
    Label9.setCaption(Str(record));
  Command3.SetFocus();
}

// A scan that saw the stop request: the cursor shown where it stood.
void Form7::showStop() {
  stopRequest = 0;
  Beep();
  loadPage(storage(), storage().currentRecord);
  MutedSpeech quietly;
  showCursor();
}

Text Form7::runQuestion(const Text& heading) const {
  const SearchState& se = search();
  return extractionQuestion(heading, se.hitCount, se.extractCount);
}

// Past the last record: the output takes what the run wrote before the question, then the user
// stays on the table, goes to the output, or searches again into the same output.
void Form7::askRunEnd(ConditionLeg leg) {
  closeOutput();
  int answer;
  do {
    answer = askCMsg(runQuestion(kRunHeading));
  } while (answer != kAnswerYes && answer != kAnswerNo && answer != kAnswerCancel);
  if (answer != kAnswerCancel) {
    endRun(answer, leg == ConditionLeg::kRunStart, leg == ConditionLeg::kRunStart);
    return;
  }
  waitsAtHit_ = false;
  Command3.setEnabled(false);
  Command4.setEnabled(false);
  Command1.setEnabled(true);
  Text1.SetFocus();
}

// Yes puts the cursor back where the run began, no makes the output the table (an output that
// cannot be read keeps the table, as yes); both close the window and the dialog.
void Form7::endRun(int answer, bool closeForm2, bool quietEnd) {
  StorageState& st = storage();
  const SearchState& se = search();
  const bool moved = answer == kAnswerNo && switchToOutput(outputOfNameBox());
  if (closeForm2 && form2Slot().isLoaded()) form2().Unload();
  Unload();
  if (formHOZONSlot().isLoaded()) formHOZON().Unload();
  if (!moved) {
    st.currentRecord = se.startRecord;
    st.currentItem = se.startItem;
  }
  if (quietEnd) {
    MutedSpeech quietly;
    endJob(0);
  } else {
    endJob(0);
  }
  form1().txtinputbox.SetFocus();
}

// While a run is open: a scan that yields stops once the question is answered; only yes and no
// are offered.
void Form7::endRunByButton() {
  stopRequest = 1;
  platform::waitSeconds(0.5);
  const int answer = askCMsg2(runQuestion(kRunSoFarHeading));
  closeOutput();
  if (answer == kAnswerYes || answer == kAnswerNo)
    endRun(answer, false, false);
  else
    Unload();
}

// The output gets what the run wrote; a failure to put it in place is told, the output kept.
void Form7::closeOutput() {
  if (!output_) return;
  const std::unique_ptr<OutputWorkFile> output = std::move(output_);
  waitsAtHit_ = false;
  platform::fileSystem().Close(kItemDefinitionFile);
  try {
    output->close();
  } catch (const platform::RuntimeError& failure) {
    reportFailure(failure);
  }
}

// Extract and skip go on with the table as it stands; a table made faulty at the hit is told and
// the hit waits again.
bool Form7::legMayGoOn() {
  if (!waitsAtHit_ || scanning_) return false;
  return tableIsSound();
}

void Form7::Command3_Click() {
  if (!legMayGoOn()) return;
  waitsAtHit_ = false;
  StorageState& st = storage();
  try {
    writeConditionHit(*output_);
  } catch (const platform::RuntimeError& failure) {
    failRun(failure);
    return;
  }
  ++st.currentRecord;
  if (st.currentRecord > recordCount(storage(), kTableFile)) {
    askRunEnd(ConditionLeg::kAfterExtract);
    return;
  }
  showOutputCount(platform::Trim(Str(output_->count())));
  {
    MutedSpeech quietly;
    platform::waitSeconds(0.2);
  }
  scanOn(ConditionLeg::kAfterExtract);
}

void Form7::Command4_Click() {
  if (!legMayGoOn()) return;
  waitsAtHit_ = false;
  StorageState& st = storage();
  ++st.currentRecord;
  if (st.currentRecord > recordCount(storage(), kTableFile))
    askRunEnd(ConditionLeg::kAfterSkip);
  else
    scanOn(ConditionLeg::kAfterSkip);
}

}  // namespace zob
