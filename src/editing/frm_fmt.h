#pragma once
// The format window: rewrites every cell of the designated range through a format pattern that
// the user types, such as "###.##" or "#,##0" (format_pattern.h), so that a column of numbers
// gets one layout. While the pattern is typed the window shows it applied to a sample, the
// current cell's text (Label3, "invalid!!" when it cannot be applied), and Ctrl+PageDown in
// the pattern box reads that example. Check1 applies the example to the sample as a text; the
// rewrite itself takes cells as numbers whenever the pattern holds "#".
//
// The main window's command shows it modeless only while a range is designated. OK refuses an
// invalid pattern (a beep, the pattern emptied), a range cleared meanwhile (the menu's message)
// and, after writing the current record back, does nothing with an empty pattern; otherwise it
// rewrites the range through the table's work file (cell_rewrite.h), closes and clears the
// range. Command2 (Esc) and the frame close it keeping the range. Closing writes the current
// record back and reloads the page.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"

namespace zob {

class FrmFMT : public platform::ui::Form {
 public:
  FrmFMT();

  // in tab order
  platform::ui::TextBox Text1{this, "Text1"};              // the pattern
  platform::ui::CommandButton Command1{this, "Command1"};  // OK: the rewrite
  platform::ui::CheckBox Check1{this, "Check1"};           // the example takes the sample as text
  platform::ui::TextBox Text2{this, "Text2"};              // the sample
  platform::ui::CommandButton Command2{this, "Command2"};  // close (Esc)
  platform::ui::Label Label4{this, "Label4"};              // "実行例"
  platform::ui::Label Label3{this, "Label3"};              // the example
  platform::ui::Label Label1{this, "Label1"};              // the instruction

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  // The window's announcer of its own active control; a text box's text is said without its
  // blanks at both ends.
  void talkS(Text& kind);

 protected:
  void design() override;

 private:
  void Text1_Change();
  void Text1_GotFocus();
  void Check1_GotFocus();
  void Check1_Click();
  void Command1_Click();
  void showExample();
  void readExample();
  void rewriteRange();

  bool loading_ = false;  // while the load fills the boxes, which then say nothing
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmFMT& frmFMT();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmFMT>& frmFMTSlot();

}  // namespace zob
