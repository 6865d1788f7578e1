#pragma once
// The main window: the cell input box, the status boxes (record, item, width, alignment and item
// count with their caption labels, the ID, the item name and the table memo), the input-limit
// and entry-item labels, the "Speek!" label and the reading menu. The run's life cycle (what its
// load, activation, keys and closing do) belongs to the application shell, which derives its main
// window from this class; the accessor form1() reaches that one instance.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/richtextbox.h"
#include "platform/ui/textbox.h"

namespace zob {

using platform::Text;

class Form1 : public platform::ui::Form {
 public:
  platform::ui::TextBox txtinputbox{this, "txtinputbox"};
  platform::ui::Label Label8{this, "Label8"};
  platform::ui::Label Label11{this, "Label11"};
  platform::ui::Label lblSpeek{this, "lblSpeek"};
  // status boxes
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::TextBox txtREC{this, "txtREC"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::TextBox txtItemnum{this, "txtItemnum"};
  platform::ui::Label lblWIDTH{this, "lblWIDTH"};
  platform::ui::TextBox txtWIDTH{this, "txtWIDTH"};
  platform::ui::Label Label9{this, "Label9"};
  platform::ui::TextBox txtLR{this, "txtLR"};
  platform::ui::Label Label12{this, "Label12"};
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::Label Label13{this, "Label13"};
  platform::ui::Label Label6{this, "Label6"};
  platform::ui::Label lblJITEM{this, "lblJITEM"};
  platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};
  platform::ui::RichTextBox RichTextBox2{this, "RichTextBox2"};
  // The menu bar in its order: the file menu first.
  platform::ui::Menu mnuFILE{this, "mnuFILE"};
  platform::ui::Menu mnuItemList{this, "mnuItemList", &mnuFILE};
  platform::ui::Menu mnuDTK{this, "mnuDTK"};
  platform::ui::Menu mnuDTKN{this, "mnuDTKN", &mnuDTK};
  platform::ui::Menu mnuDTKEX{this, "mnuDTKEX", &mnuDTK};
  platform::ui::Menu mnuJY{this, "mnuJY", &mnuDTK};
  platform::ui::Menu mnuDTKOFF{this, "mnuDTKOFF", &mnuDTK};
  platform::ui::Menu mnuDTKSEP{this, "mnuDTKSEP", &mnuDTK};
  platform::ui::Menu mnuINH{this, "mnuINH", &mnuDTK};
  // item-name and memo boxes
  // The line holding the caret of the window's active control as lineAtCaret gives it; "" when
  // that control is no text box.
  Text getCLineString() const;
  platform::ui::Menu mnuW{this, "mnuW"};
  platform::ui::Menu mnuFE{this, "mnuFE"};
  platform::ui::Menu mnuSEARCH{this, "mnuSEARCH", &mnuFE};

  Form1();
  // The main window's announcer of its own active control.
  void talkB(Text& kind);

 protected:
  void design() override;

 private:
  // status boxes (status_boxes.cpp)
  void wireStatusBoxes();
  void designStatusBoxes();
  void speakNewPosition(const platform::ui::TextBox& box, bool itemBox);
  void txtREC_Change();
  void txtItemnum_Change();
  void txtREC_KeyPress(int& keyAscii);
  void txtItemnum_KeyPress(int& keyAscii);
  void txtREC_KeyDown(int& keyCode, int& shift);
  void txtItemnum_KeyDown(int& keyCode, int& shift);
  void txtLR_KeyDown(int& keyCode, int& shift);
  void txtWIDTH_KeyPress(int& keyAscii);
  void txtREC_LostFocus();
  void txtItemnum_LostFocus();
  void txtWIDTH_LostFocus();
  void txtLR_LostFocus();
  void txtLR_KeyPress(int& keyAscii);
  void txtLR_Change();
  void txtWIDTH_Change();
  void txtItemnum_KeyUp(int& keyCode, int& shift);
  void txtLR_KeyUp(int& keyCode, int& shift);
  void txtREC_GotFocus();
  void txtItemnum_GotFocus();
  void txtWIDTH_GotFocus();
  void txtLR_GotFocus();
  void Label2_Click();
  void Label3_DblClick();
  void Label9_Click();
  void lblJITEM_Click();

  void txtinputbox_GotFocus();

  // name, memo and reading menu handlers
  void wireNameMemoBoxes();
  void RichTextBox1_GotFocus();
  void RichTextBox2_GotFocus();
  void RichTextBox1_Change();
  void RichTextBox2_Change();
  void RichTextBox1_KeyUp(int& keyCode, int& shift);
  void RichTextBox2_KeyUp(int& keyCode, int& shift);
  void RichTextBox1_LostFocus();
  void RichTextBox2_LostFocus();
  void Text1_GotFocus();
  void Text1_KeyDown(int& keyCode, int& shift);
  void Text1_Change();
  void Text1_LostFocus();
  void richBoxArrives(platform::ui::RichTextBox& box, const Text& words);
  void speakRichLineChange();
  void richBoxKeyUp(platform::ui::RichTextBox& box, int& busy, const Text& guide, int keyCode,
                    int shift);
  Text itemNameGuide() const;
  Text memoGuide() const;
  Text lastRichLine;  // the caret line the change speech of either box saw last
  int richKeyUpBusy1 = 0, richKeyUpBusy2 = 0;  // 1 while F12's caret speech of that box runs
  void wireSpeechMenus();
  void mnuDTKEX_Click();
  void mnuDTKN_Click();
  void mnuDTKOFF_Click();
  void mnuJY_Click();
  void mnuINH_Click();

  // cell editor
  void txtinputbox_Change();
  void txtinputbox_KeyPress(int& keyAscii);
  void txtinputbox_KeyDown(int& keyCode, int& shift);
  void storeWhenFull();
  void setTextQuietly(const Text& text);
  void emptyBoxAndAdvance();
  bool cuttingInput = false;  // while the box's text is set without its change handling
  // Shift+Space is the width change here, never a blank: true from its key-down until its blank
  // comes (to the box when a refusal left the focus there) or the next key-down.
  bool widthKeyDown = false;
  // key-up speech (cell_editor_speech.cpp); lastSelLength is the selection length after the last
  // Shift+Left/Right, 0 once a key-up finds no selection
  void txtinputbox_KeyUp(int& keyCode, int& shift);
  long lastSelLength = 0;
};

Form1& form1();

// The caption names the open table and its record count; file #1 must be open.
void setMainCaption();
// The input-limit and entry-item labels after a table was opened.
void showInputLabels();
// The reading menu's three mode items checked for `mode` (mnuJY left as it is).
void markReadingMode(int mode);
// The reading menu's marks for speechMode: off checks mnuDTKOFF and disables mnuJY; 1 checks
// mnuDTKN; any other mode checks mnuDTKEX.
void setSpeechMenuMarks();

}  // namespace zob
