#pragma once
// The main window: the cell input box, the status boxes (record, item, width, alignment and item
// count with their caption labels, the ID, the item name and the table memo), the input-limit
// and entry-item labels, the "Speek!" label, the menu bar and the reading menu's commands. The
// run's life cycle (what its load, activation, keys and closing do) and the menu bar's captions,
// shortcuts and other commands belong to the application shell, which derives its main window
// from this class; the accessor form1() reaches that one instance.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/richtextbox.h"
#include "platform/ui/textbox.h"
#include "speech/key_table.h"

namespace zob {

using platform::Text;
struct KeyTableView;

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
  // The menu bar in the order it shows: the top menus, each followed by its items. Captions,
  // shortcuts and commands are the application shell's (shell/menu_bar.cpp).
  platform::ui::Menu mnuFILE{this, "mnuFILE"};
  platform::ui::Menu mnuNEW{this, "mnuNEW", &mnuFILE};
  platform::ui::Menu mnuREAD{this, "mnuREAD", &mnuFILE};
  platform::ui::Menu mnuDD{this, "mnuDD", &mnuFILE};
  platform::ui::Menu mnuCPIM{this, "mnuCPIM", &mnuFILE};
  platform::ui::Menu mnutt{this, "mnutt", &mnuFILE};
  platform::ui::Menu mnuRESAS{this, "mnuRESAS", &mnuFILE};
  platform::ui::Menu mnuttt{this, "mnuttt", &mnuFILE};
  platform::ui::Menu mnuWPF{this, "mnuWPF", &mnuFILE};
  platform::ui::Menu mnuCSV{this, "mnuCSV", &mnuFILE};
  platform::ui::Menu mmm{this, "mmm", &mnuFILE};
  platform::ui::Menu mnuDEL{this, "mnuDEL", &mnuFILE};
  platform::ui::Menu dum1{this, "dum1", &mnuFILE};
  platform::ui::Menu mnuItemList{this, "mnuItemList", &mnuFILE};
  platform::ui::Menu mnuW{this, "mnuW", &mnuFILE};
  platform::ui::Menu dum2{this, "dum2", &mnuFILE};
  platform::ui::Menu mnuPRINT{this, "mnuPRINT", &mnuFILE};
  platform::ui::Menu mnuKOJIN{this, "mnuKOJIN", &mnuFILE};
  platform::ui::Menu dum0{this, "dum0", &mnuFILE};
  platform::ui::Menu mnuEND{this, "mnuEND", &mnuFILE};
  platform::ui::Menu dmmi{this, "dmmi"};
  platform::ui::Menu mnuJUMP{this, "mnuJUMP", &dmmi};
  platform::ui::Menu mnuHJ{this, "mnuHJ", &dmmi};
  platform::ui::Menu mnuEXTD{this, "mnuEXTD", &dmmi};
  platform::ui::Menu mnuEXTTOP{this, "mnuEXTTOP", &dmmi};
  platform::ui::Menu mnuEXTR{this, "mnuEXTR", &dmmi};
  platform::ui::Menu mnuEXTL{this, "mnuEXTL", &dmmi};
  platform::ui::Menu mnuHOME{this, "mnuHOME", &dmmi};
  platform::ui::Menu mnuCLP{this, "mnuCLP"};
  platform::ui::Menu mnuCLIP{this, "mnuCLIP", &mnuCLP};
  platform::ui::Menu mnuIPASTE{this, "mnuIPASTE", &mnuCLP};
  platform::ui::Menu mnuPAST{this, "mnuPAST", &mnuCLP};
  platform::ui::Menu mnuDEPAST{this, "mnuDEPAST", &mnuCLP};
  platform::ui::Menu mnuIDESIGN{this, "mnuIDESIGN"};
  platform::ui::Menu mnuKOUMOKU{this, "mnuKOUMOKU", &mnuIDESIGN};
  platform::ui::Menu mnuFLN{this, "mnuFLN", &mnuIDESIGN};
  platform::ui::Menu mnuRL{this, "mnuRL", &mnuIDESIGN};
  platform::ui::Menu mnuITEMINS{this, "mnuITEMINS", &mnuIDESIGN};
  platform::ui::Menu mnuITEMDEL{this, "mnuITEMDEL", &mnuIDESIGN};
  platform::ui::Menu mnuITEMMOVE{this, "mnuITEMMOVE", &mnuIDESIGN};
  platform::ui::Menu mnuEDIT{this, "mnuEDIT"};
  platform::ui::Menu mnuINSREC1{this, "mnuINSREC1", &mnuEDIT};
  platform::ui::Menu mnuINSRECM{this, "mnuINSRECM", &mnuEDIT};
  platform::ui::Menu mnuINSITEM{this, "mnuINSITEM", &mnuEDIT};
  platform::ui::Menu mnuKILLREC1{this, "mnuKILLREC1", &mnuEDIT};
  platform::ui::Menu menuRKILL{this, "menuRKILL", &mnuEDIT};
  platform::ui::Menu mnuKILLITEM{this, "mnuKILLITEM", &mnuEDIT};
  platform::ui::Menu mnuMREC{this, "mnuMREC", &mnuEDIT};
  platform::ui::Menu mnuMITEM{this, "mnuMITEM", &mnuEDIT};
  platform::ui::Menu mnuZDEL{this, "mnuZDEL", &mnuEDIT};
  platform::ui::Menu mnuFE{this, "mnuFE"};
  platform::ui::Menu mnuCTRLU{this, "mnuCTRLU", &mnuFE};
  platform::ui::Menu mnuCOPY{this, "mnuCOPY", &mnuFE};
  platform::ui::Menu mnuMOVE{this, "mnuMOVE", &mnuFE};
  platform::ui::Menu mnuF{this, "mnuF", &mnuFE};
  platform::ui::Menu mnuEOCR{this, "mnuEOCR", &mnuFE};
  platform::ui::Menu mnuFOMULA{this, "mnuFOMULA", &mnuFE};
  platform::ui::Menu mnuINS{this, "mnuINS", &mnuFE};
  platform::ui::Menu mnuSLEFT{this, "mnuSLEFT", &mnuFE};
  platform::ui::Menu mnuCTRLD{this, "mnuCTRLD", &mnuFE};
  platform::ui::Menu mnuCTRLP{this, "mnuCTRLP", &mnuFE};
  platform::ui::Menu mnuIDAUTO{this, "mnuIDAUTO", &mnuFE};
  platform::ui::Menu mnuLIMIT{this, "mnuLIMIT", &mnuFE};
  platform::ui::Menu mnuItem{this, "mnuItem", &mnuFE};
  platform::ui::Menu mnuWHOLE{this, "mnuWHOLE", &mnuFE};
  platform::ui::Menu mnuSPITEM{this, "mnuSPITEM", &mnuFE};
  platform::ui::Menu dum10{this, "dum10", &mnuFE};
  platform::ui::Menu mnuSEARCH{this, "mnuSEARCH", &mnuFE};
  platform::ui::Menu mnuREPLACE{this, "mnuREPLACE", &mnuFE};
  platform::ui::Menu mnuDICT{this, "mnuDICT", &mnuFE};
  platform::ui::Menu mnuSETU{this, "mnuSETU", &mnuFE};
  platform::ui::Menu dum4{this, "dum4", &mnuFE};
  platform::ui::Menu mnuSORT{this, "mnuSORT", &mnuFE};
  platform::ui::Menu mnuMSORT{this, "mnuMSORT", &mnuFE};
  platform::ui::Menu IDSORT{this, "IDSORT", &mnuFE};
  platform::ui::Menu mnuOSETU{this, "mnuOSETU", &mnuFE};
  platform::ui::Menu mnuSTAT{this, "mnuSTAT"};
  platform::ui::Menu mnuFREQ{this, "mnuFREQ", &mnuSTAT};
  platform::ui::Menu mnuDIST{this, "mnuDIST", &mnuSTAT};
  platform::ui::Menu mnuGMEAN{this, "mnuGMEAN", &mnuSTAT};
  platform::ui::Menu mnuSUII{this, "mnuSUII", &mnuSTAT};
  platform::ui::Menu mnuRS{this, "mnuRS", &mnuSTAT};
  platform::ui::Menu mnuRP{this, "mnuRP", &mnuSTAT};
  platform::ui::Menu mnuFCTOR{this, "mnuFCTOR", &mnuSTAT};
  platform::ui::Menu mnuCROS{this, "mnuCROS", &mnuSTAT};
  platform::ui::Menu mnut{this, "mnut", &mnuSTAT};
  platform::ui::Menu mnuKAI{this, "mnuKAI", &mnuSTAT};
  platform::ui::Menu dumK{this, "dumK", &mnuSTAT};
  platform::ui::Menu mnuKEKKA{this, "mnuKEKKA", &mnuSTAT};
  platform::ui::Menu mnuOPRATION{this, "mnuOPRATION"};
  platform::ui::Menu mnuATENA{this, "mnuATENA", &mnuOPRATION};
  platform::ui::Menu qqq{this, "qqq", &mnuOPRATION};
  platform::ui::Menu mnuSAITEN{this, "mnuSAITEN", &mnuOPRATION};
  platform::ui::Menu mnuHENSA{this, "mnuHENSA", &mnuOPRATION};
  platform::ui::Menu mnuOTHER{this, "mnuOTHER"};
  platform::ui::Menu mnuBROCK{this, "mnuBROCK", &mnuOTHER};
  platform::ui::Menu mnuMBROCK{this, "mnuMBROCK", &mnuOTHER};
  platform::ui::Menu dumf1{this, "dumf1", &mnuOTHER};
  platform::ui::Menu mnuFIND{this, "mnuFIND", &mnuOTHER};
  platform::ui::Menu mnuMFIND{this, "mnuMFIND", &mnuOTHER};
  platform::ui::Menu dumf2{this, "dumf2", &mnuOTHER};
  platform::ui::Menu mnuSORTF{this, "mnuSORTF", &mnuOTHER};
  platform::ui::Menu mnuMSORTF{this, "mnuMSORTF", &mnuOTHER};
  platform::ui::Menu mnuTEL{this, "mnuTEL"};
  platform::ui::Menu mnuDTK{this, "mnuDTK"};
  platform::ui::Menu mnuDTKN{this, "mnuDTKN", &mnuDTK};
  platform::ui::Menu mnuDTKEX{this, "mnuDTKEX", &mnuDTK};
  platform::ui::Menu mnuJY{this, "mnuJY", &mnuDTK};
  platform::ui::Menu mnuDTKOFF{this, "mnuDTKOFF", &mnuDTK};
  platform::ui::Menu mnuD{this, "mnuD", &mnuDTK};
  platform::ui::Menu mnuINH{this, "mnuINH", &mnuDTK};
  platform::ui::Menu mnuKEY{this, "mnuKEY"};
  platform::ui::Menu mnuALT{this, "mnuALT", &mnuKEY};
  platform::ui::Menu mnuCTRL{this, "mnuCTRL", 26, &mnuKEY};  // of a menu array
  platform::ui::Menu mnuFKEY{this, "mnuFKEY", 27, &mnuKEY};  // of a menu array
  platform::ui::Menu mnuSfunc{this, "mnuSfunc", &mnuKEY};
  platform::ui::Menu mnuHLP{this, "mnuHLP"};
  platform::ui::Menu menuGENERAL{this, "menuGENERAL", &mnuHLP};
  platform::ui::Menu mnuWRITE{this, "mnuWRITE", &mnuHLP};
  platform::ui::Menu mnuGUIDE{this, "mnuGUIDE", &mnuHLP};
  platform::ui::Menu mnuREDME{this, "mnuREDME", &mnuHLP};
  // item-name and memo boxes
  // The line holding the caret of the window's active control as lineAtCaret gives it; "" when
  // that control is no text box.
  Text getCLineString() const;

  Form1();
  // The main window's announcer of its own active control.
  void talkB(Text& kind);
  // Shift+Left or Shift+Right (keyCode) released in the cell box with text: the selection and the
  // end of it the caret is on, the selection's length remembered in lastSelLength.
  void saySelection(int keyCode);
  // Shift+Space is the width change in the cell box, never a blank: true from its key-down until
  // its blank comes (to the box when a refusal left the focus there) or the next key-down; the
  // box's key table notes it and drops the blank (cell_keys.cpp).
  bool widthKeyDown = false;
  // The always-shown item window has closed: the item is off, the status boxes and the sheet are
  // brought up to date and the keyboard is back in the cell box (status_boxes.cpp).
  void alwaysShownItemClosed();
  // The status boxes' key table as the key guides read it (status_boxes.cpp).
  static KeyTableView statusBoxKeyView();

 protected:
  void design() override;
  // The alignment label's command, which a menu item runs too (status_boxes.cpp).
  void Label9_Click();
  // The reading menu's commands (speech_menus.cpp); the menu bar wires them with the rest.
  void mnuDTKEX_Click();
  void mnuDTKN_Click();
  void mnuDTKOFF_Click();
  void mnuJY_Click();
  void mnuINH_Click();

 private:
  // the width label, which opens the item width dialog (form1.cpp)
  void lblWIDTH_Click();
  void lblWIDTH_DblClick();
  // status boxes (status_boxes.cpp)
  enum class StatusKeyStage { kRecPress, kItemnumPress, kLRPress, kRecDown, kItemnumDown };
  using StatusKey = KeyRow<FormKeyPress<Form1>, StatusKeyStage>;
  static std::span<const StatusKey> statusBoxKeys();
  void goToTypedRecord();
  void goToTypedItem();
  void sayRecordBoxGuide();
  void sayItemBoxGuide();
  void backToCellBox();
  void wireStatusBoxes();
  void designStatusBoxes();
  void setStatusBoxesTabOrder();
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
  void lblJITEM_Click();

  void txtinputbox_GotFocus();

  // name and memo boxes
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

  // cell editor
  void txtinputbox_Change();
  void txtinputbox_KeyPress(int& keyAscii);
  void txtinputbox_KeyDown(int& keyCode, int& shift);
  void storeWhenFull();
  void setTextQuietly(const Text& text);
  void emptyBoxAndAdvance();
  bool cuttingInput = false;  // while the box's text is set without its change handling
  // key-up speech (cell_editor_speech.cpp); lastSelLength is the selection length after the last
  // Shift+Left/Right, 0 once a key-up finds no selection
  void txtinputbox_KeyUp(int& keyCode, int& shift);
  long lastSelLength = 0;
};

Form1& form1();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<Form1>& form1Slot();
// The menu bar's keys as the key guides read them: each item's shortcut and each bar menu's
// access key with Alt, with the guides' words. Defined with the menu bar's rows, as the slot is
// with the window that derives from this class; it makes the window's object when there is none.
KeyTableView menuBarKeyView();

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
