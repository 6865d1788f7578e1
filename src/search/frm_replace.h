#pragma once
// The replacement window: the user types a search text and a replacement text into two spoken
// boxes, sets six options and presses Enter; the cells of the table are visited one after
// another from the cursor, wrapping around, back to the cell where the run started, and each cell
// that matches is replaced at once (continuous) or shown on the sheet and asked about (one by
// one). The run ends with the count of replaced cells; the window stays open for another run.
//
// The main window's replace command shows it modeless, with speech off while it appears. With a
// range designated when it opens, the options of all items and of the direction are off and
// every run keeps to the range: it starts at the range's first cell and stops at the cursor's.
// While the window is open the job is kSearch until a run ends; Esc (終了) closes it and clears the
// range, 終了開始項目へ closes it with the cursor back where the window opened, the range kept.
//
// A run writes each record it leaves straight into the table's data file; it does not yield, so
// neither this window nor the sheet reacts until it ends or asks.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/richtextbox.h"
#include "search/rich_box_speech.h"
#include "speech/focus_announce.h"

namespace zob {

struct ReplaceArea;
struct ReplaceOptions;

class FrmREPLACE : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::RichTextBox RichTextBox1{this, "RichTextBox1"};  // the search text
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::RichTextBox RichTextBox2{this, "RichTextBox2"};  // the replacement text
  platform::ui::CommandButton Command3{this, "Command3"};        // run (default)
  platform::ui::CommandButton Command4{this, "Command4"};        // close (cancel)
  platform::ui::Frame Frame1{this, "Frame1"};
  platform::ui::CheckBox Check1{this, "Check1"};  // all items, else the cursor's item only
  platform::ui::CheckBox Check2{this, "Check2"};  // the cell equals the text, else contains it
  platform::ui::CheckBox Check3{this, "Check3"};  // letter case counts
  platform::ui::CheckBox Check4{this, "Check4"};  // the whole cell replaced, else the matches
  platform::ui::CheckBox Check5{this, "Check5"};  // continuous, else one by one
  platform::ui::CheckBox Check6{this, "Check6"};  // backward
  platform::ui::CommandButton Command1{this, "Command1"};  // close, cursor back to the opening

  FrmREPLACE();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

  void talkS(Text& kind);
  Text getCLineString() const;

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();
  void Command3_GotFocus();

  bool rangeMode() const { return !Check1.Enabled(); }
  // The cells of a run; in range mode the cursor goes to the range's first cell.
  ReplaceArea areaOfRun();
  ReplaceOptions options() const;

  long openRecord = 0;
  int openItem = 0;

  FocusAnnouncer focus_;
  RichBoxSpeech boxes_;
};

// The window's default instance (loads it when it is not loaded).
FrmREPLACE& frmREPLACE();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmREPLACE>& frmREPLACESlot();

}  // namespace zob
