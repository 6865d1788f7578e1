/*
 * Builds the two modal forms and hands back what the user chose. Each form keeps its result in
 * `answer`, which must be set before Unload(); MsgBox() and InputBox() hold the form on their own
 * stack and read the result once Show() returns.
 */
#include "platform/ui/dialogs.h"

#include <vector>

#include "platform/error.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"

namespace platform::ui {
namespace {

// Drops the icon and default-button bits: 0x24 becomes 4, which is vbYesNo.
constexpr int kButtonSetBits = 0xF;
constexpr int kDialogWidth = 4800;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kMargin = 120;

struct ButtonSpec {
  const char16_t* caption;
  int answer;
};

// The order is the order on screen from the left. Cancel must stay last, since escapeAnswer()
// looks for it only there.
std::vector<ButtonSpec> buttonSet(int buttons) {
  static const ButtonSpec kOK{u"OK", vbOK}, kCancel{u"キャンセル", vbCancel},
      kYes{u"はい(&Y)", vbYes}, kNo{u"いいえ(&N)", vbNo};
  switch (buttons & kButtonSetBits) {
    case vbOKOnly:
      return {kOK};
    case vbOKCancel:
      return {kOK, kCancel};
    case vbYesNoCancel:
      return {kYes, kNo, kCancel};
    case vbYesNo:
      return {kYes, kNo};
    default:
      throw RuntimeError(err::kBadCallOrArgument, "Invalid procedure call or argument");
  }
}

// The answer Esc and the frame give; 0 when the box has none.
int escapeAnswer(const std::vector<ButtonSpec>& set) {
  if (set.size() == 1) return set[0].answer;
  return set.back().answer == vbCancel ? vbCancel : 0;
}

class MsgBoxForm : public Form {
 public:
  Label Label1{this, "Label1"};
  // Three is the size of the largest set; design() hides those a smaller set leaves over.
  ControlArray<CommandButton> Button{this, "Button", 3};
  int answer = 0;

  MsgBoxForm(const Text& prompt, std::vector<ButtonSpec> set, const Text& title)
      : Form("MsgBox"), prompt_(prompt), set_(std::move(set)), title_(title) {
    for (int i = 0; i < Button.count(); ++i) {
      // The set is read when the click comes, so a button beyond its end must not fire; such a
      // button is hidden, and press() ignores hidden buttons.
      Button[i].onClick = [this, i] { answerWith(set_[i].answer); };
    }
  }

  void Form_QueryUnload(int& cancel, int mode) override {
    // An answer already given means a button started this unload, which then goes through.
    if (mode != unloadMode::kFormControlMenu || answer != 0) return;
    if (escapeAnswer(set_) == 0) {
      cancel = 1;
    } else {
      answer = escapeAnswer(set_);
    }
  }

 protected:
  void design() override {
    setCaption(title_);
    // WordWrap has to be on before AutoSize; otherwise fitting would replace the width set by
    // Move() with that of the caption.
    Label1.setWordWrap(true);
    Label1.Move(kMargin, kMargin, kDialogWidth - 2 * kMargin, 0);
    Label1.setAutoSize(true);
    Label1.setCaption(prompt_);
    // Reads the height fitted to the prompt, so it must follow setCaption(). Two lines at 9 points
    // are 360 high, which puts the buttons at 600 and makes the form 1215 high.
    int buttonsTop = Label1.Top() + Label1.Height() + kMargin;
    Move(0, 0, kDialogWidth, buttonsTop + kButtonHeight + 2 * kMargin);
    for (int i = 0; i < Button.count(); ++i) {
      bool used = i < static_cast<int>(set_.size());
      Button[i].setVisible(used);
      if (!used) continue;
      Button[i].setCaption(set_[i].caption);
      // The left edges are 120, 1455 and 2790, so a third button ends at 4005, inside the 4800 of
      // the form.
      Button[i].Move(kMargin + i * (kButtonWidth + kMargin), buttonsTop, kButtonWidth,
                     kButtonHeight);
      // A lone OK takes the Cancel role and so answers Esc; in a Yes/No box the 0 matches no
      // button.
      Button[i].setCancel(set_[i].answer == escapeAnswer(set_));
    }
  }

 private:
  void answerWith(int value) {
    answer = value;
    Unload();
  }

  Text prompt_;
  std::vector<ButtonSpec> set_;
  Text title_;
};

class InputBoxForm : public Form {
 public:
  TextBox Text1{this, "Text1"};
  Label Label1{this, "Label1"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};
  Text answer;

  InputBoxForm(const Text& prompt, const Text& title, const Text& defaultText,
               const InputBoxWatch& watch)
      : Form("InputBox"), prompt_(prompt), title_(title), default_(defaultText) {
    Command1.onClick = [this] {
      // Copied before the form unloads. Cancel and the frame skip this step, so `answer` stays
      // empty.
      answer = Text1.Text();
      Unload();
    };
    Command2.onClick = [this] { Unload(); };
    // The handlers keep a reference to the watch, which must outlive the form. An empty function
    // is left out because calling one would throw.
    if (watch.focused) Text1.onGotFocus = [this, &watch] { watch.focused(Text1.Text()); };
    if (watch.changed) Text1.onChange = [this, &watch] { watch.changed(Text1.Text()); };
  }

 protected:
  void design() override {
    setCaption(title_);
    Move(0, 0, kDialogWidth, 2400);
    Label1.setWordWrap(true);
    // Leaves 3225 for the prompt, clear of the button column on the right.
    Label1.Move(kMargin, kMargin, kDialogWidth - kButtonWidth - 3 * kMargin, 0);
    Label1.setAutoSize(true);
    Label1.setCaption(prompt_);
    Command1.setCaption(u"OK");
    Command1.setDefault(true);
    Command1.Move(kDialogWidth - kButtonWidth - kMargin, kMargin, kButtonWidth, kButtonHeight);
    Command2.setCaption(u"キャンセル");
    Command2.setCancel(true);
    Command2.Move(Command1.Left(), Command1.Top() + kButtonHeight + kMargin, kButtonWidth,
                  kButtonHeight);
    Text1.Move(kMargin, 1800, kDialogWidth - 2 * kMargin, 300);
    Text1.setSpokenName(prompt_);  // the prompt stands apart above the box: it names the box
    Text1.setText(default_);
    Text1.setSelLength(static_cast<int>(default_.size()));
  }

 private:
  Text prompt_;
  Text title_;
  Text default_;
};

}  // namespace

int MsgBox(const Text& prompt, int buttons, const Text& title) {
  // A bad button set throws here, before any form exists.
  MsgBoxForm box(prompt, buttonSet(buttons), title);
  box.Show(vbModal);
  return box.answer;
}

Text InputBox(const Text& prompt, const Text& title, const Text& defaultText,
              const InputBoxWatch& watch) {
  InputBoxForm box(prompt, title, defaultText, watch);
  box.Show(vbModal);
  return box.answer;
}

}  // namespace platform::ui
