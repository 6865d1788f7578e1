#pragma once
// The trimmed-text export window "行末スペースカットﾌｧｲﾙ作成": Run (Command1) writes the records of
// the designated record range (every record without one) into a text file beside the table
// (the table's name with ".doc") for a word processor: each record's data part without its
// trailing blanks, followed by a line break when the options say so (text_exchange.h): never
// (Check1), always (Check2), or where the record ended in two blanks. The two options exclude
// each other. Run can be pressed once per showing; Cancel (Command2, Esc) closes the window at
// any time, also while Run is writing, and then the export is given up: an earlier export of
// that name stays as it was.

#include "files/table_export.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "speech/focus_announce.h"

namespace zob {

class FrmWPC : public platform::ui::Form {
 public:
  FrmWPC();

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::CheckBox Check1{this, "Check1"};  // never a line break
  platform::ui::CheckBox Check2{this, "Check2"};  // a line break after every record
  platform::ui::Label Label2{this, "Label2"};     // the progress
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  // Run's writing, up to the complete export in its place: false when Cancel gave it up while
  // it yielded. Failures of the files throw platform::RuntimeError.
  bool writeExport();

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  // A box ticked clears the other one, without a word: the user hears the box clicked.
  void optionClicked(platform::ui::CheckBox& box, platform::ui::CheckBox& other);

  ExportRun run_;
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmWPC& frmWPC();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmWPC>& frmWPCSlot();

}  // namespace zob
