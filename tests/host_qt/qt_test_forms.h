#pragma once
// A small form for the window host's tests that speaks (sets the clipboard) on every event it
// handles, so that a run in windows and a headless run can be compared by their journals.

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/runtime.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer_control.h"

namespace zob_test {

using namespace platform;
using namespace platform::ui;

inline Text number(int n) {
  return numberText(n);
}

inline void say(const Text& text) {
  Clipboard::SetText(text);
}

// Text1, a "&New" button, a check box, a label that follows Text1, and a File menu whose Save
// command has Ctrl+S.
class FrmTalk : public Form {
 public:
  TextBox Text1{this, "Text1"};
  CommandButton Command1{this, "Command1"};
  CheckBox Check1{this, "Check1"};
  Label Label1{this, "Label1"};
  Menu mnuFile{this, "mnuFile"};
  Menu mnuSave{this, "mnuSave", &mnuFile};

  FrmTalk() : Form("frmTalk") {
    Text1.onKeyDown = [](int& k, int& s) { say(u"down " + number(k) + u"," + number(s)); };
    Text1.onKeyPress = [](int& a) { say(u"press " + number(a)); };
    Text1.onKeyUp = [](int& k, int& s) { say(u"up " + number(k) + u"," + number(s)); };
    Text1.onChange = [this] {
      say(u"text " + Text1.Text());
      Label1.setCaption(Text1.Text());
    };
    Text1.onGotFocus = [] { say(u"Text1 got focus"); };
    Command1.onClick = [] { say(u"new"); };
    Command1.onKeyUp = [](int& k, int& s) { say(u"button up " + number(k) + u"," + number(s)); };
    Check1.onClick = [this] { say(u"check " + number(Check1.Value())); };
    mnuSave.onClick = [this] { say(u"saved " + Text1.Text()); };
  }

  void Form_QueryUnload(int&, int mode) override { say(u"closing " + number(mode)); }

 protected:
  void design() override {
    setCaption(u"話す窓");
    Move(1500, 1200, 6000, 3600);
    Text1.Move(300, 300, 3000, 360);
    Command1.setCaption(u"&New");
    Command1.Move(3600, 300, 1200, 420);
    Check1.setCaption(u"Check");
    Check1.Move(300, 900, 1500, 300);
    Label1.Move(300, 1500, 3000, 300);
    mnuFile.setCaption(u"&File");
    mnuSave.setCaption(u"&Save");
    mnuSave.setShortcut({key::kA + ('S' - 'A'), shiftMask::kCtrl});
  }
};

// A dialog with one text box.
class FrmAsk : public Form {
 public:
  TextBox Text1{this, "Text1"};
  FrmAsk() : Form("frmAsk") {}
  void Form_QueryUnload(int&, int mode) override { say(u"ask closing " + number(mode)); }

 protected:
  void design() override {
    setCaption(u"Ask");
    Move(3000, 3000, 3000, 1500);
    Text1.Move(150, 150, 2400, 360);
  }
};

}  // namespace zob_test
