// The progress dialog as the user meets it during real restructuring jobs on an opened table:
// its labels at each tenth, its repeat in reading mode 1 only, the stop by each of its keys
// and by a click at a yield, the stop paths of the printing jobs, and the hooks' announcement,
// message and clearing of a left-over stop request.

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../shell/shell_test_fixture.h"
#include "../storage/restructure_test_fixture.h"
#include "platform/clock/clock.h"
#include "platform/ui/devices.h"
#include "sheet/print_faults.h"
#include "sheet/sheet_state.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/job_progress.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_restructure.h"
#include "storage/record_sort.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

constexpr char16_t kDesignTitle[] =
    u"指定の記録を削除中。中止したい場合は、ESC又は下のボタンをクリックして下さい。";

// Hooks of a job that switches the dialog's repeat on itself, as the whole-file sort does.
class RepeatingHooks : public ProgressDialogHooks {
 public:
  bool timerOn = false;
  void showTitle(const Text& title) override {
    ProgressDialogHooks::showTitle(title);
    if (timerOn) frmDOE().Timer1.setEnabled(true);
  }
};

class ProgressDialog : public ShellTest {
 protected:
  // Opens a table of `records` numbered records in reading mode `mode`, then lets the pacing
  // interval pass.
  void openTable(long records, int mode = 2) {
    writeHost("pimTalk", " " + std::to_string(mode) + " \r\n");
    writeTable("t", numberedRecords(records));
    begin(u"t.txt");
    s().wait(1);
  }
  // Starts a job as a handler does, the dialog unloaded by its end; returns at its first yield.
  void startJob(std::function<JobEnd(JobHooks&)> job) {
    said = s().journal().size();
    s().call([this, job] {
      ended = job(hooks);
      hooks.unloadDialog();
    });
  }
  // Lets the job run on by `count` yields.
  void yields(int count) {
    for (int k = 0; k < count; ++k) s().host().resume();
  }
  FrmDOE& dialog() { return frmDOESlot().object(); }
  // What was spoken since the job started.
  std::vector<Text> saidSinceStart() const {
    const auto& journal = session->journal();
    return {journal.begin() + static_cast<long>(said), journal.end()};
  }
  bool saidSinceStart(const Text& text) const {
    std::vector<Text> all = saidSinceStart();
    return std::find(all.begin(), all.end(), text + u"。｡.") != all.end();
  }

  RepeatingHooks hooks;
  std::optional<JobEnd> ended;
  size_t said = 0;
};

TEST_F(ProgressDialog, ShowsTheTitleBelowTheMainWindowAndEachTenthOfADeletion) {
  openTable(20);
  startJob([](JobHooks& h) { return deleteRecords(storage(), 1, 1, h); });
  FrmDOE& d = dialog();
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(d.Caption(), u"作業中．．．");
  EXPECT_EQ(d.Top(), mainWindow().Top() + mainWindow().Height());
  EXPECT_EQ(d.Label1.Caption(), u"記録削除中");
  EXPECT_EQ(s().runtime().focusedControl(), &d.Command1);
  EXPECT_EQ(saidSinceStart(), std::vector<Text>{u"記録削除中。｡."});

  // Record i of 20 is i x 5 per cent: the label moves on at every second record.
  std::vector<Text> labels;
  for (int i = 1; i <= 20; ++i) {
    labels.push_back(d.Label2.Caption());
    yields(1);
  }
  std::vector<Text> expected{u""};
  for (int i = 2; i <= 20; ++i) expected.push_back(platform::Str(i / 2 * 10) + u"%完了");
  EXPECT_EQ(labels, expected);

  EXPECT_EQ(s().waiting(), platform::host::Waiting::Idle);
  EXPECT_EQ(ended, JobEnd::kCompleted);
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_FALSE(speech().stopRequested);
  std::vector<Bytes> kept = numberedRecords(20);
  kept.erase(kept.begin());
  EXPECT_EQ(readHost("t.txt"), dataFileOf(kept));
}

struct RepeatCase {
  const char* name;
  int mode;
  bool jobSwitchesTimerOn;
  std::vector<Text> said;  // from the job's start through two three-second waits at 20 %
};

void PrintTo(const RepeatCase& c, std::ostream* os) {
  *os << c.name;
}

class ProgressRepeat : public ProgressDialog, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(ProgressRepeat, RepeatsProgressAndTitleEveryThreeSecondsOnlyInReadingModeOne) {
  const RepeatCase& c = GetParam();
  openTable(20, c.mode);
  hooks.timerOn = c.jobSwitchesTimerOn;
  startJob([](JobHooks& h) { return deleteRecords(storage(), 1, 1, h); });
  yields(3);  // at record 4: " 20%完了"
  s().wait(3);
  s().wait(3);
  EXPECT_EQ(saidSinceStart(), c.said);
  s().settle();
  EXPECT_EQ(ended, JobEnd::kCompleted);
}

const Text kRepeat = u" 20%完了記録削除中。｡.";

INSTANTIATE_TEST_SUITE_P(ByMode, ProgressRepeat,
                         ::testing::Values(RepeatCase{"ReadingOff", 0, false, {}},
                                           RepeatCase{"DataOnly",
                                                      1,
                                                      false,
                                                      {Text(kDesignTitle) + u"。｡.",
                                                       u"記録削除中。｡.", kRepeat, kRepeat}},
                                           RepeatCase{"WithNumbers", 2, false, {u"記録削除中。｡."}},
                                           RepeatCase{"WithNumbersTimerSwitchedOnByTheJob",
                                                      2,
                                                      true,
                                                      {u"記録削除中。｡.", kRepeat, kRepeat}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
  const char* name;
  std::function<void(platform::host::Session&, FrmDOE&)> press;
};

void PrintTo(const StopCase& c, std::ostream* os) {
  *os << c.name;
}

class ProgressStop : public ProgressDialog, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ProgressStop, StopsADeletionAtTheNextYieldAndKeepsTheTable) {
  openTable(20);
  std::string before = readHost("t.txt");
  startJob([](JobHooks& h) { return deleteRecords(storage(), 3, 4, h); });
  yields(4);
  GetParam().press(*session, dialog());
  EXPECT_EQ(s().waiting(), platform::host::Waiting::Idle);
  EXPECT_EQ(ended, JobEnd::kStopped);
  EXPECT_TRUE(saidSinceStart(u"作業中止"));
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_FALSE(dialog().Timer1.Enabled());
  // Only the job's first reach loaded it: nothing reached it again after the stop.
  EXPECT_EQ(std::count(s().log().begin(), s().log().end(), "# implicit load FrmDOE"), 1);
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"Kt.txt", "pimTalk", "t.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    ByKeyAndMouse, ProgressStop,
    ::testing::Values(StopCase{"Esc", [](auto& s, auto&) { s.key("Esc"); }},
                      StopCase{"Enter", [](auto& s, auto&) { s.key("Enter"); }},
                      StopCase{"Space", [](auto& s, auto&) { s.key("Space"); }},
                      StopCase{"Click", [](auto& s, auto& d) { s.click(d.Command1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressDialog, AnInsertionThatFinishesAnnouncesItsCountAndLeavesNoStopRequest) {
  openTable(5);
  startJob([](JobHooks& h) { return insertRecords(storage(), 3, h); });
  s().settle();
  EXPECT_EQ(ended, JobEnd::kCompleted);
  EXPECT_TRUE(saidSinceStart(u" 3業挿入されました。"));
  EXPECT_FALSE(saidSinceStart(u"作業中止"));
  EXPECT_FALSE(speech().stopRequested);
  EXPECT_EQ(readHost("t.txt").size(), 8u * 256);
}

// With speech on, the end of an item move stays on the clipboard for 1.5 seconds before the job
// returns to the screens that speak next.
TEST_F(ProgressDialog, AFinishedItemMoveIsGivenTimeToBeHeardWhenSpeechIsOn) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    openTable(5, mode);
    double before = platform::Timer();
    std::optional<double> heardFor;
    startJob([&heardFor](JobHooks& h) {
      JobEnd end = moveItems(storage(), 1, 1, 0, h);
      heardFor = platform::Timer();
      return end;
    });
    s().settle();
    ASSERT_EQ(ended, JobEnd::kCompleted);
    EXPECT_EQ(saidSinceStart(u" 1項目移動完了。"), mode != 0);
    EXPECT_NEAR(*heardFor - before, mode == 0 ? 0 : 1.5, 0.01);
  }
}

TEST_F(ProgressDialog, AStopRequestLeftOverWithTheDialogStillLoadedDoesNotEndTheNextJob) {
  openTable(5);
  s().call([] {
    frmDOE().Show();
    speech().stopRequested = true;
  });
  startJob([](JobHooks& h) { return insertRecords(storage(), 1, h); });
  s().settle();
  EXPECT_EQ(ended, JobEnd::kCompleted);
  EXPECT_EQ(readHost("t.txt").size(), 6u * 256);
}

TEST_F(ProgressDialog, ARefusedJobBeepsAndShowsItsMessageAfterThePacingInterval) {
  writeHost("Kw.txt", definitionBytes({u"100  ' 0,,, 0", u"1000 'ID,L", u"2000 ' 253"}));
  writeHost("w.txt", record("1"));
  begin(u"w.txt");
  double before = platform::Timer();
  startJob([](JobHooks& h) { return insertItems(storage(), 0, 0, h); });
  EXPECT_GE(platform::Timer() - before, 0.2);
  EXPECT_EQ(s().host().beepCount(), 1);
  EXPECT_EQ(s().runtime().modalForm(), &frmOK());
  EXPECT_EQ(frmOK().Caption(), u"項目挿入不可能");
  EXPECT_EQ(frmOK().Label1.Caption(),
            u"項目幅の合計が 256を越えるためこれ以上指定の項目を挿入できません");
  s().key("Enter");
  EXPECT_EQ(ended, JobEnd::kRefused);
}

TEST_F(ProgressDialog, TheSortStopsAtItsFirstYieldOnEsc) {
  writeTable("t", {"     3", "     1", "     2"});
  begin(u"t.txt");
  std::string before = readHost("t.txt");
  s().call([this] {
    hooks.showTitle(u"並べ替え中");
    quickSortRecords(storage(), 1, 3, 0, 1, yieldStopRequested);
    hooks.unloadDialog();
  });
  s().key("Esc");
  EXPECT_EQ(s().waiting(), platform::host::Waiting::Idle);
  EXPECT_EQ(readHost("t.txt"), before);
}

// A question answered as soon as it was asked starts a job that is over as soon: the input box
// still says it has the keyboard again, which is how the user hears that the job is done, once
// the pacing interval is over; the job itself does not wait for it. What the program says after
// the job tells more, and the input box's words are not said behind it.
TEST_F(ProgressDialog, AShortJobRightAfterAnAnnouncementEndsWithTheInputBoxSayingSo) {
  struct Case {
    const char* what;
    Text lastInTheJob;  // said by the job before its dialog closes; "" nothing
    Text afterTheJob;   // said right after the job; "" nothing
    std::vector<Text> heard;
  };
  const Case cases[] = {
      {"nothing else said",
       u"",
       u"",
       {u"昇順ですか？。｡.", u"並べ替え中。｡.", u"データ入力ﾃｷｽﾄﾎﾞｯｸｽ。｡."}},
      {"a count said by the job",
       u"3件",
       u"",
       {u"昇順ですか？。｡.", u"並べ替え中。｡.", u"3件。｡."}},
      {"a message said after the job",
       u"",
       u"作業終了しました",
       {u"昇順ですか？。｡.", u"並べ替え中。｡.", u"作業終了しました。｡."}},
  };
  writeTable("t", {"     3", "     1", "     2"});
  begin(u"t.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s().wait(1);
    said = s().journal().size();
    double jobSeconds = -1;
    s().call([&] {
      Text question = u"昇順ですか？";
      talkIfIdle(question);
      const float start = platform::Timer();
      hooks.showTitle(u"並べ替え中");
      quickSortRecords(storage(), 1, 3, 0, 1, yieldStopRequested);
      Text last = c.lastInTheJob;
      if (!last.empty()) talk(last);
      hooks.unloadDialog();
      jobSeconds = platform::Timer() - start;
      Text after = c.afterTheJob;
      if (!after.empty()) talk(after);
    });
    s().settle();
    EXPECT_EQ(saidSinceStart(), c.heard);
    EXPECT_LT(jobSeconds, speech().talkInterval / 2) << "the job waited out the pacing";
  }
}

struct PrintStopCase {
  const char* name;
  std::optional<int> keepRange;  // the printing job's end its stop button is handed; none: none
  bool rangeKept;
  bool documentEnded;
  bool saysStopped;
};

void PrintTo(const PrintStopCase& c, std::ostream* os) {
  *os << c.name;
}

class PrintStop : public ProgressDialog, public ::testing::WithParamInterface<PrintStopCase> {};

// A record range designated while a job prints: the labels' end drops it, the data printing's
// keeps it, and a job that hands no end of its own leaves it to the job.
TEST_P(PrintStop, StoppingAPrintingJobEndsItsDocumentAndTheJobOnTheSheet) {
  const PrintStopCase& c = GetParam();
  openTable(3);
  platform::ui::Printer& printer = s().runtime().devices().printer();
  said = s().journal().size();
  s().call([this, &c, &printer] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = 2;
    hooks.showTitle(u"印刷中");
    if (c.keepRange) dialog().stopJob = [keep = *c.keepRange] { endStoppedPrintJob(keep); };
    printer.print(u"一枚目");
    for (int k = 0; k < 100 && !hooks.yieldStopRequested(); ++k) {
    }
  });
  s().click(dialog().Command1);
  EXPECT_EQ(s().waiting(), platform::host::Waiting::Idle);
  EXPECT_TRUE(speech().stopRequested);
  EXPECT_FALSE(frmDOESlot().isLoaded());
  EXPECT_FALSE(dialog().stopJob) << "a later job's stop would run the printing's end";
  EXPECT_EQ(sheet().rangeKind, c.rangeKept ? 2 : 0);
  EXPECT_EQ(printer.documents().size(), c.documentEnded ? 1u : 0u);
  EXPECT_EQ(printer.openDocument() == nullptr, c.documentEnded);
  EXPECT_EQ(saidSinceStart(u"作業中止"), c.saysStopped);
}

INSTANTIATE_TEST_SUITE_P(ByJob, PrintStop,
                         ::testing::Values(PrintStopCase{"AddressLabels", 0, false, true, false},
                                           PrintStopCase{"Print", 1, true, true, false},
                                           PrintStopCase{"NoEndOfItsOwn", std::nullopt, true, false,
                                                         true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressDialog, SpeaksItsCaptionAndItsButtonOnTheirKeys) {
  openTable(20);
  startJob([](JobHooks& h) { return deleteRecords(storage(), 1, 1, h); });
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), u"作業中．．．。｡.");
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"中止（ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  s().wait(1);
  s().key("Ctrl+Shift+S");
  EXPECT_EQ(lastSaid(), u"中止（ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡.");
  // F4's code is the small s's: it is no say-again key.
  const size_t said = session->journal().size();
  s().wait(1);
  s().key("Ctrl+Shift+F4");
  EXPECT_EQ(session->journal().size(), said);
  s().settle();
  EXPECT_EQ(ended, JobEnd::kCompleted);
}

}  // namespace
}  // namespace zob
