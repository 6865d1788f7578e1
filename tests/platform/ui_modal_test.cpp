// Rules: a modal dialog runs a nested loop the test can answer from; closing it by the frame
// gives its cancel answer; DoEvents lets input reach a running job, also one that unloads its
// own form; a form reached after Unload loads again, and the log shows it.

#include <gtest/gtest.h>

#include <utility>

#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// F2 in Text1 asks the question and speaks the answer.
class FrmMain : public RecordingForm {
 public:
  TextBox Text1{this, "Text1"};
  FormSlot<FrmAsk> frmAsk;

  FrmMain() : RecordingForm("FrmMain") {
    recordEvents(Text1, events);
    Text1.onKeyDown = [this](int& keyCode, int& shift) { Text1_KeyDown(keyCode, shift); };
  }

  int ask(const Text& question) {
    frmAsk().Label1.setCaption(question);
    frmAsk().Show(vbModal);
    return frmAsk.object().answer;
  }

 private:
  void Text1_KeyDown(int& keyCode, int& shift) {
    if (keyCode != key::kF1 + 1 || shift != 0) return;
    Clipboard::SetText(ask(u"Save?") == 1 ? u"yes" : u"no");
  }
};

class ModalDialog : public ::testing::Test {
 protected:
  void SetUp() override { showOnStart(s, main); }
  FrmMain main;
  host::Session s;
};

TEST_F(ModalDialog, TheTestReadsAndAnswersTheDialogWhileTheHandlerWaits) {
  struct Answer {
    std::function<void()> give;
    Text spoken;
  };
  std::vector<Answer> answers = {
      {[&] { s.key("Enter"); }, u"yes"},
      {[&] { s.key("Esc"); }, u"no"},
      {[&] { s.close(main.frmAsk.object()); }, u"no"},
      {[&] { s.click(main.frmAsk.object().cmdYES); }, u"yes"},
  };
  for (size_t i = 0; i < answers.size(); ++i) {
    s.key("F2");
    ASSERT_EQ(s.waiting(), host::Waiting::Modal);
    EXPECT_EQ(s.runtime().activeForm(), &main.frmAsk.object());
    EXPECT_EQ(main.frmAsk.object().Label1.Caption(), u"Save?");
    EXPECT_EQ(s.journal().size(), i);
    answers[i].give();
    EXPECT_EQ(s.waiting(), host::Waiting::Idle);
    ASSERT_EQ(s.journal().size(), i + 1);
    EXPECT_EQ(s.journal().back(), answers[i].spoken) << i;
    EXPECT_FALSE(main.frmAsk.isLoaded());
  }
  EXPECT_EQ(std::count(s.log().begin(), s.log().end(), "# implicit load FrmAsk"), 4);
}

TEST_F(ModalDialog, TheOwnerIsActivatedAgainAndItsControlRegainsTheFocus) {
  s.key("F2");
  main.events.clear();
  s.key("Enter");
  EXPECT_EQ(main.events, (Events{"Form_Activate", "Text1.GotFocus"}));
  EXPECT_EQ(s.runtime().focusedControl(), &main.Text1);
}

TEST_F(ModalDialog, TheKeyThatAnsweredDoesNotReachTheOwner) {
  s.key("F2");
  main.events.clear();
  s.key("Enter");
  EXPECT_EQ(std::count(main.events.begin(), main.events.end(), "Text1.KeyUp(13,0)"), 0);
}

TEST_F(ModalDialog, TheOwnerCannotBeClickedWhileTheDialogWaits) {
  s.key("F2");
  EXPECT_THROW(s.click(main.Text1), host::Undeliverable);
  EXPECT_THROW(s.close(main), host::Undeliverable);
  s.key("Esc");
}

// F5 runs a job of 100 steps with DoEvents in each; the stop button ends it early and the close
// button unloads the form under it.
class FrmJob : public RecordingForm {
 public:
  CommandButton cmdStop{this, "cmdStop"};
  CommandButton cmdClose{this, "cmdClose"};
  Label Label1{this, "Label1"};
  bool stop = false;
  int steps = 0;
  bool jobReturned = false;

  FrmJob() : RecordingForm("FrmJob") {
    cmdStop.onClick = [this] { stop = true; };
    cmdClose.onClick = [this] { Unload(); };
  }
  void Form_KeyDown(int& keyCode, int& shift) override {
    if (keyCode == key::kF1 + 4 && shift == 0) runJob();
  }

 protected:
  void design() override {
    setKeyPreview(true);
    Label1.setCaption(u"idle");
  }

 private:
  void runJob() {
    stop = false;
    Label1.setCaption(u"working");
    for (steps = 0; steps < 100 && !stop && isLoaded(); ++steps) DoEvents();
    Clipboard::SetText(u"stopped at " + fromUtf8(std::to_string(steps)));
    jobReturned = true;
  }
};

class DoEventsJob : public ::testing::Test {
 protected:
  explicit DoEventsJob(host::SessionOptions options = {}) : s(std::move(options)) {}
  void SetUp() override {
    s.start([this] {
      main.Show();
      frmJob().Show();
    });
  }
  FrmMain main;
  FormSlot<FrmJob> frmJob;
  host::Session s;
};

TEST_F(DoEventsJob, AKeyReturnsAtTheJobsFirstDoEventsAndTheStopButtonReachesIt) {
  s.key("F5");
  EXPECT_EQ(s.waiting(), host::Waiting::DoEvents);
  EXPECT_EQ(frmJob.object().steps, 0);
  s.click(frmJob.object().cmdStop);
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);
  EXPECT_EQ(s.journal(), std::vector<Text>{u"stopped at 1"});
}

TEST_F(DoEventsJob, SettleRunsTheJobToItsEnd) {
  s.key("F5");
  s.settle();
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);
  EXPECT_EQ(s.journal(), std::vector<Text>{u"stopped at 100"});
}

// As a key script runs the program: a job's yields take no input, so the key that started the
// job returns only once it has ended.
class DoEventsJobOfAScript : public DoEventsJob {
 protected:
  DoEventsJobOfAScript() : DoEventsJob({.inputAtYields = false}) {}
};

TEST_F(DoEventsJobOfAScript, AKeyReturnsWhenTheJobHasEnded) {
  s.key("F5");
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);
  EXPECT_EQ(s.journal(), std::vector<Text>{u"stopped at 100"});
}

TEST_F(DoEventsJob, AHandlerThatUnloadsItsFormDuringDoEventsReturnsSafely) {
  s.key("F5");
  s.click(frmJob.object().cmdClose);
  EXPECT_TRUE(frmJob.object().jobReturned);
  EXPECT_FALSE(frmJob.isLoaded());
  EXPECT_EQ(s.journal().back(), u"stopped at 1");
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);
  EXPECT_EQ(s.runtime().activeForm(), &main);
}

TEST_F(DoEventsJob, AFormReachedAfterUnloadLoadsAgainWithItsDesignValues) {
  s.key("F5");
  s.click(frmJob.object().cmdStop);
  s.call([&] { frmJob.object().Unload(); });
  EXPECT_EQ(std::count(s.log().begin(), s.log().end(), "# implicit load FrmJob"), 1);
  Text caption;
  s.call([&] { caption = frmJob().Label1.Caption(); });
  EXPECT_EQ(std::count(s.log().begin(), s.log().end(), "# implicit load FrmJob"), 2);
  EXPECT_EQ(caption, u"idle");              // the control is back to its design value
  EXPECT_EQ(frmJob.object().steps, 1);      // the member variable survived
  EXPECT_FALSE(frmJob.object().Visible());  // loaded, not shown
}

}  // namespace
}  // namespace zob_test
