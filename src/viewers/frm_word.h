#pragma once
// The word editor: a table without items (only its ID item, a plain text document) edited as one
// text in RichTextBox1, a line per record, which reads itself as the user moves and edits
// (speech/rich_text_reading.h). "編集終わり" writes the text back as records of the typed
// characters per line (viewers/word_text.h) and returns to the main window; "中止" (or Esc)
// leaves the table as it was; "編集初期状態" reads the table again.
//
// The opener (the main menu's command) fills the box through fillFromTable and shows the form
// modeless.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/richtextbox.h"
#include "platform/ui/textbox.h"
#include "speech/rich_text_reading.h"

namespace zob {

class FrmWord : public platform::ui::Form {
 public:
  FrmWord();

  platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};
  platform::ui::Label Label1{this, "Label1"};              // "1行文字数"
  platform::ui::TextBox Text1{this, "Text1"};              // characters (bytes) per line
  platform::ui::CommandButton Command1{this, "Command1"};  // "編集初期状態"
  platform::ui::CommandButton Command2{this, "Command2"};  // "編集終わり"
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::CommandButton Command3{this, "Command3"};  // "中止" (Esc)

  // Item 0's width when the editor last became the active window; the abort puts it back.
  int savedItemWidth = 0;

  // Empties the box and fills it with the open table as text, with the progress dialog, then
  // shows the editor with the focus on the box; false when the user stopped the reading (the
  // request then cleared, the box left empty, the editor as it was).
  bool fillFromTable();

  void Form_Activate() override;
  void Form_Resize() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Text1_GotFocus();
  void Text1_LostFocus();

  RichTextReading reading{RichTextBox1, kWordEditorBox};
};

// The editor's default instance (loads it when it is not loaded).
FrmWord& frmWord();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmWord>& frmWordSlot();

}  // namespace zob
