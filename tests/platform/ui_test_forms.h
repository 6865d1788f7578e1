#pragma once
// Small forms that exist only in the tests. Every event they receive is written to `events`
// (a member, so it survives Unload), in the form "Text1.KeyDown(65,0)"; a test adds its own
// behaviour by replacing a handler.

#include <string>
#include <vector>

#include "platform/host/session.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/runtime.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer_control.h"

namespace zob_test {

using namespace platform;
using namespace platform::ui;

inline std::string keyEvent(const std::string& name, int a, int b) {
  return name + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}

inline void recordEvents(Control& c, std::vector<std::string>& events) {
  std::string n = c.name() + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "");
  c.onGotFocus = [&events, n] { events.push_back(n + ".GotFocus"); };
  c.onLostFocus = [&events, n] { events.push_back(n + ".LostFocus"); };
  c.onClick = [&events, n] { events.push_back(n + ".Click"); };
  c.onKeyDown = [&events, n](int& k, int& s) { events.push_back(keyEvent(n + ".KeyDown", k, s)); };
  c.onKeyUp = [&events, n](int& k, int& s) { events.push_back(keyEvent(n + ".KeyUp", k, s)); };
  c.onKeyPress = [&events, n](int& a) {
    events.push_back(n + ".KeyPress(" + std::to_string(a) + ")");
  };
}

// A form that records its own events.
class RecordingForm : public Form {
 public:
  using Form::Form;
  std::vector<std::string> events;

  void Form_Load() override { events.push_back("Form_Load"); }
  void Form_Activate() override { events.push_back("Form_Activate"); }
  void Form_GotFocus() override { events.push_back("Form_GotFocus"); }
  void Form_Resize() override { events.push_back("Form_Resize"); }
  void Form_QueryUnload(int& cancel, int mode) override {
    events.push_back("Form_QueryUnload(" + std::to_string(mode) + ")");
    cancel = refuseUnload;
  }
  void Form_Unload(int&) override { events.push_back("Form_Unload"); }
  void Form_KeyDown(int& k, int& s) override {
    events.push_back(keyEvent("Form_KeyDown", k, s));
    if (k == swallowKeyCode) k = 0;
  }
  void Form_KeyPress(int& a) override {
    events.push_back("Form_KeyPress(" + std::to_string(a) + ")");
    if (a == swallowKeyAscii) a = 0;
  }
  void Form_KeyUp(int& k, int& s) override { events.push_back(keyEvent("Form_KeyUp", k, s)); }

  int refuseUnload = 0;
  int swallowKeyCode = -1;
  int swallowKeyAscii = -1;
};

// Two text boxes, OK (Default) and Cancel (Cancel) buttons, a check box, a label and an edit menu
// with a Ctrl+A command.
class FrmEdit : public RecordingForm {
 public:
  TextBox Text1{this, "Text1"};
  TextBox Text2{this, "Text2"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};
  CheckBox Check1{this, "Check1"};
  Label Label1{this, "Label1"};
  Menu mnuEDIT{this, "mnuEDIT"};
  Menu mnuSelectAll{this, "mnuSelectAll", &mnuEDIT};

  explicit FrmEdit(std::string name = "FrmEdit") : RecordingForm(std::move(name)) {
    for (Control* c : controls()) recordEvents(*c, events);
    Text1.onChange = [this] { events.push_back("Text1.Change(" + toUtf8(Text1.Text()) + ")"); };
    Text2.onChange = [this] { events.push_back("Text2.Change(" + toUtf8(Text2.Text()) + ")"); };
    Label1.onChange = [this] { events.push_back("Label1.Change"); };
  }

 protected:
  void design() override {
    setCaption(u"Edit");
    Command1.setCaption(u"OK");
    Command1.setDefault(true);
    Command2.setCaption(u"Cancel");
    Command2.setCancel(true);
    Label1.setCaption(u"Name");
    Check1.setTabStop(true);
    mnuEDIT.setCaption(u"&Edit");
    mnuSelectAll.setCaption(u"Select &all");
    mnuSelectAll.setShortcut({key::kA, shiftMask::kCtrl});
  }
};

// A yes/no question: Enter answers yes, Esc or the frame answers no.
class FrmAsk : public RecordingForm {
 public:
  Label Label1{this, "Label1"};
  CommandButton cmdYES{this, "cmdYES"};
  CommandButton cmdNO{this, "cmdNO"};
  int answer = 0;

  FrmAsk() : RecordingForm("FrmAsk") {
    cmdYES.onClick = [this] { cmdYES_Click(); };
    cmdNO.onClick = [this] { cmdNO_Click(); };
  }
  void Form_QueryUnload(int& cancel, int mode) override {
    RecordingForm::Form_QueryUnload(cancel, mode);
    if (mode == unloadMode::kFormControlMenu) answer = 2;
  }

 protected:
  void design() override {
    cmdYES.setCaption(u"Yes");
    cmdYES.setDefault(true);
    cmdNO.setCaption(u"No");
    cmdNO.setCancel(true);
  }

 private:
  void cmdYES_Click() {
    answer = 1;
    Unload();
  }
  void cmdNO_Click() {
    answer = 2;
    Unload();
  }
};

// Runs a form as the program's only window.
inline void showOnStart(host::Session& s, Form& form) {
  s.start([&form] { form.Show(); });
}

}  // namespace zob_test
