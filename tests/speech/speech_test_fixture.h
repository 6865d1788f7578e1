#pragma once
// A fresh program with the speech values start-up sets, and a headless session showing a small
// form with a text box, a button and a check box (the controls announcements read).

#include <gtest/gtest.h>

#include <memory>

#include "platform/clock/clock.h"
#include "platform/host/session.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "shell/program.h"
#include "speech/speech.h"
#include "speech/speech_state.h"

namespace zob {

class FrmSpeak : public platform::ui::Form {
 public:
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CheckBox Check1{this, "Check1"};
  FrmSpeak() : Form("FrmSpeak") {}

 protected:
  void design() override {
    Text1.setText(u"山田");
    Command1.setCaption(u"実行");
    Check1.setCaption(u"新規");
  }
};

inline void setSpeechStartValues() {
  SpeechState& sp = speech();
  sp.speechEndMark = kSpeechEndMark;
  sp.speechMode = 2;
  sp.talkPause = u"。";
  sp.talkComma = u"､";
  sp.talkInterval = 0.2;
}

class SpeechTest : public ::testing::Test {
 protected:
  explicit SpeechTest(platform::DateTime clockStart = {2024, 3, 5, 9, 0, 0})
      : session(std::make_unique<platform::host::Session>(
            platform::host::SessionOptions{.clockStart = clockStart})) {}
  void SetUp() override {
    startFreshProgram();
    setSpeechStartValues();
    session->start([this] { form.Show(); });
  }
  void TearDown() override {
    session.reset();
    startFreshProgram();
  }

  platform::host::Session& s() { return *session; }
  Text clipboard() { return session->host().clipboardText(); }
  // The last text set on the clipboard, "" when none was.
  Text lastSaid() const {
    const auto& journal = session->journal();
    return journal.empty() ? Text() : journal.back();
  }

  FrmSpeak form;
  std::unique_ptr<platform::host::Session> session;
};

}  // namespace zob
