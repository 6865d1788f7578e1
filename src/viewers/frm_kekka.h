#pragma once
// The results-file viewer and editor: Text1 holds the full path of a results file, RichTextBox1
// its text, which reads itself line by line (speech/rich_text_reading.h) and is edited freely.
// "読み込" loads the file named in Text1 in place of the text, "保存" writes the text back to it
// as plain CP932 with CR LF (through a work file renamed into place), "印刷" prints the selection
// or the whole text, "KEKKAのフォルダ" opens the folder picker frmKEKF, which writes another
// folder's path into Text1 (nothing is loaded until "読み込"), and "終了" or Esc closes the
// window without asking.
//
// A load that fails is told naming the path and opens the picker; a save or print that fails is
// told; the window and its text stay either way.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/richtextbox.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"
#include "speech/rich_text_reading.h"

namespace zob {

class FrmKEKKA : public platform::ui::Form {
 public:
  FrmKEKKA();

  // in tab order
  platform::ui::Label Label1{this, "Label1"};  // "ファイル名"
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};
  platform::ui::CommandButton Command9{this, "Command9"};  // "読み込"
  platform::ui::CommandButton Command2{this, "Command2"};  // "保存"
  platform::ui::CommandButton Command3{this, "Command3"};  // "印刷"
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::CommandButton Command1{this, "Command1"};  // "KEKKAのフォルダ"
  platform::ui::CommandButton Command6{this, "Command6"};  // "終了(esc)"

  void Form_Resize() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

 protected:
  void design() override;

 private:
  void Command9_Click();
  void Command9_KeyUp(int keyCode, int shift);
  void Command2_Click();
  void Command3_Click();
  void Command1_Click();
  void Text1_GotFocus();
  void Text1_Change();

  RichTextReading reading{RichTextBox1, kResultsFileBox};
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmKEKKA& frmKEKKA();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmKEKKA>& frmKEKKASlot();

}  // namespace zob
