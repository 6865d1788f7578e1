#include "stats_correlation/factor_job.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/runtime.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

constexpr char16_t kDataReview[] = u"ﾃﾞｰﾀの見直し";
constexpr char16_t kUnusableAnswer[] = u"不適当な値";
constexpr char16_t kRunLeft[] = u"因子分析の中止";

// The questions as the program asks every other: spoken dialogs, the runtime's input box, and
// the results viewer as the progress display.
class WindowDialogs : public FactorDialogs {
 public:
  explicit WindowDialogs(CorrelationRun& run) : run_(run) {}

  // A question follows at once on the answer to the one before, whose closing dialog gave the
  // focus back to the viewer that says so: the question is said once that has been heard,
  // never dropped by the pacing.
  void announce(const Text& text) override {
    Text said = text;
    waitForPacing();
    zob::announce(said);
  }
  Text askText(const Text& prompt, const Text& title, const Text& proposed) override {
    return zob::askText(prompt, title, proposed);
  }
  // The box is heard as the text-input dialog's: its text with the question (and the title the
  // question is announced with) when it takes the focus, at once after that announcement, and at
  // every change, so that what is typed there is echoed.
  Text inputBox(const Text& prompt, const Text& title, const Text& defaultText) override {
    const SpeechState& sp = speech();
    const Text question = title.empty() ? prompt : prompt + u"." + title;
    const auto said = [&](const Text& tag, const Text& text) {
      return tag + text + sp.talkPause + question;
    };
    return platform::ui::InputBox(
        prompt, title, defaultText,
        {.focused =
             [&](const Text& text) {
               Text words = said(sp.talkTag2, text);
               talk(words);
             },
         .changed =
             [&](const Text& text) {
               Text words = said(sp.talkTag0, text);
               talkIfIdle(words);
             }});
  }
  int askCMsg(const Text& question) override { return zob::askCMsg(question); }
  void beep() override { platform::ui::Beep(); }
  void tell(const Text& why) override {
    platform::ui::Beep();
    msgOK(why, kUnusableAnswer);
  }
  void showProgress(const Text& text) override { run_.show(text); }

 private:
  CorrelationRun& run_;
};

// The table's records by number, sequentially read; those past its end are the "/" record.
class CaseRecords {
 public:
  std::string_view get(long recNo) {
    if (recNo < 1 || recNo > table_.count()) return storage().slashRecord;
    return table_.get(recNo);
  }

 private:
  TableReader table_{storage()};
};

}  // namespace

CorrelationEnd factorJob(const CorrelationChoice& choice, CorrelationRun& run) {
  WindowDialogs dialogs(run);
  return factorJobAnsweredBy(dialogs, choice, run);
}

CorrelationEnd factorJobAnsweredBy(FactorDialogs& dialogs, const CorrelationChoice& choice,
                                   CorrelationRun& run) {
  const StorageState& st = storage();
  FactorRunInput input;
  for (int item : choice.group1)
    input.variables.push_back({item, st.itemStart[item], itemRoom(storage(), item)});
  input.firstRecord = choice.firstRecord;
  input.lastRecord = choice.lastRecord;
  CaseRecords records;
  input.record = [&records](long recNo) { return records.get(recNo); };
  input.talkPause = speech().talkPause;
  const FactorOutcome outcome =
      factorAnalysis(input, dialogs, [&run](const Text& line) { run.print(line); });
  switch (outcome.end) {
    case FactorEnd::kCompleted:
      return CorrelationEnd::kDone;
    case FactorEnd::kRefused:
      dialogs.beep();
      [[fallthrough]];
    case FactorEnd::kDataError:
      msgOK(outcome.message, kDataReview);
      break;
    case FactorEnd::kLeft:
      msgOK(outcome.message, kRunLeft);
      break;
  }
  return CorrelationEnd::kDataRefused;
}

}  // namespace zob
