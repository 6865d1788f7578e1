#include "stats_correlation/correlation_run.h"

#include <optional>
#include <utility>

#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/ui/runtime.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "viewers/frm_help.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

using platform::PrintItem;

constexpr char16_t kStopped[] = u"強制終了!!";

// The viewer when it is still there: the user may close it during the run, and reaching it
// would bring it back.
FrmHelp* shownViewer() {
  return frmHelpSlot().isLoaded() ? &frmHelp() : nullptr;
}

void setViewerButtons(FrmHelp& viewer, bool enabled) {
  for (platform::ui::CommandButton* button :
       {&viewer.Command1, &viewer.Command2, &viewer.Command3, &viewer.Command4})
    button->setEnabled(enabled);
}

void unloadViewer() {
  if (FrmHelp* viewer = shownViewer()) viewer->Unload();
}

void closeResultsFile() {
  try {
    platform::fileSystem().Close(kResultsFileNumber);
  } catch (const platform::RuntimeError&) {
    // The fault is told already; what was written stays.
  }
}

void tellDiskFault() {
  platform::ui::Beep();
  msgOK(u"ディスクエラーです", u"ﾃﾞｨｽｸｴﾗｰ");
  closeResultsFile();
  unloadViewer();
  endJob(1);
}

void showProgressDisplay(const Text& title) {
  FrmHelp& viewer = frmHelp();
  viewer.Show();
  setViewerButtons(viewer, false);
  viewer.setCaption(title);
  viewer.RichTextBox1.setText(u"");
}

// The whole results file in the viewer, which takes the focus, once the closing words are said;
// a file that cannot be shown is told (readResultText), and the viewer goes.
void showResults(const Text& path, const char16_t* closing) {
  std::optional<Text> text = readResultText(path);
  if (!text) {
    unloadViewer();
    return;
  }
  if (closing) {
    // The focus given back when the last question closed has just taken the speech's turn,
    // saying nothing: the closing words wait for the next one.
    const SpeechState& sp = speech();
    if (sp.speechMode != 0) platform::waitSeconds(sp.talkInterval);
    Text said = speech().talkPause + closing;
    announce(said);
  }
  FrmHelp& viewer = frmHelp();
  if (!viewer.Visible()) viewer.Show();
  viewer.setCaption(path);
  setViewerButtons(viewer, true);
  viewer.RichTextBox1.setText(std::move(*text));
  viewer.RichTextBox1.SetFocus();
}

}  // namespace

void CorrelationRun::print(const std::vector<PrintItem>& items) {
  platform::fileSystem().Print(kResultsFileNumber, items);
}

void CorrelationRun::yield() {
  platform::ui::DoEvents();
}

bool CorrelationRun::stopRequested() const {
  return sheet().job == Job::kStop;
}

void CorrelationRun::progress(const Text& text) {
  show(text);
  say(text);
}

void CorrelationRun::show(const Text& text) {
  if (FrmHelp* viewer = shownViewer()) viewer->RichTextBox1.setText(text);
}

void CorrelationRun::say(const Text& text) {
  Text said = text;
  announce(said);
}

void chooseRunRecords(CorrelationChoice& choice, bool rangeOfAnyKind) {
  const SheetState& sh = sheet();
  if (sh.rangeKind == kRecordRange || (rangeOfAnyKind && sh.rangeKind != kNoRange)) {
    choice.firstRecord = sh.rangeFirstRecord;
    choice.lastRecord = sh.rangeLastRecord;
  } else {
    choice.firstRecord = 1;
    choice.lastRecord = recordCount(storage(), kTableFile);
  }
}

CorrelationEnd runCorrelationJob(const CorrelationJob& job, const CorrelationChoice& choice,
                                 const Text& path, bool fresh) {
  if (openResultsPath(path, fresh) != 0) {
    tellDiskFault();
    return CorrelationEnd::kFileFault;
  }
  CorrelationRun run;
  run.date = platform::DateS();
  run.time = platform::TimeS();
  CorrelationEnd end;
  try {
    run.print(job.title);
    run.print(u"ﾌｧｲﾙ名:" + storage().filePath);
    run.print({run.date, PrintItem::zone(), run.time});
    showProgressDisplay(job.progressCaption ? job.progressCaption : job.title);
    end = job.run(choice, run);
    if (end != CorrelationEnd::kDone) unloadViewer();
    if (end == CorrelationEnd::kStopped) run.print(kStopped);
    platform::fileSystem().Close(kResultsFileNumber);
  } catch (const platform::RuntimeError&) {
    tellDiskFault();
    return CorrelationEnd::kFileFault;
  }
  if (end == CorrelationEnd::kStopped && job.stopLeftToWindow) {
    platform::ui::Beep();
    return end;
  }
  if (end != CorrelationEnd::kDone || !job.showsResults) {
    unloadViewer();
    endJob(1);
    return end;
  }
  storage().otherPath = path;
  sheet().job = Job::kNone;
  showResults(path, job.closing);
  return end;
}

}  // namespace zob
