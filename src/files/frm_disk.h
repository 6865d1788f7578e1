#pragma once
// The table open dialog: the user chooses a table with the speaking drive, folder and file lists
// and, by the task its opener handed (openDialogFor), opens it as the current table (kNone or
// kOpenTable), deletes its two files (kDeleteFile) or, with every file listed (kConvertText), hands
// it to the conversion. The opener sets the same job on the sheet; the dialog keeps it in step
// when the user switches between tables and every file, and ends it. Tables are listed by their
// item-definition files ("K" and the data file's name), so a table's data file is its list entry
// without the first letter. Space (or the right mouse button) on an entry shows that table's items
// in the item list, to look at only.
//
// The dialog is shown modeless but acts as a modal one: while it is loaded the main window and
// the sheet views take no input. Whenever it is gone and a table is current, that table's data
// file is open as #1 and its layout is loaded, whichever way it went: an open, a delete, a
// preview, a failed read or any cancel.

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "sheet/job.h"
#include "speech/file_chooser.h"
#include "speech/key_table.h"

namespace zob {

// Whether a table is open (its path is not blank).
bool tableIsCurrent();

class FrmDISK : public platform::ui::Form {
 public:
  FrmDISK();

  // in tab order
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // open, delete or convert
  platform::ui::TextBox Text1{this, "Text1"};              // the chosen file's path
  platform::ui::CommandButton Command3{this, "Command3"};  // cancel
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::CommandButton cmdNOTPIM{this, "cmdNOTPIM"};  // tables only / every file
  platform::ui::CommandButton Command2{this, "Command2"};    // CSV import
  platform::ui::TextBox Text2{this, "Text2"};                // guide of Command2
  platform::ui::TextBox Text3{this, "Text3"};                // guide of cmdNOTPIM

  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  // The form's announcer of its active control; a control it cannot read is not said.
  void talkD(Text kind);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

  // What the opener handed (openDialogFor); kNone is an open from the start screen, whose cancel
  // without a table ends the run, as after a switch back from every file.
  Job task = Job::kNone;
  // The CSV import's table was made by its design, no table having had that name: an import
  // that is refused leaves nothing of it.
  bool csvTableIsNew = false;

 protected:
  void design() override;

 private:
  // The form's key down; the file list's, the plain buttons' and each guided button's key up.
  enum class KeyStage { kFormDown, kFile1Up, kButtonUp, kCommand2Up, kNotpimUp };
  using Press = FormKeyPress<FrmDISK>;
  using Key = KeyRow<Press, KeyStage>;
  static std::span<const Key> keys();
  void Drive1_GotFocus();
  void Drive1_Change();
  void Dir1_GotFocus();
  void Dir1_Click();
  void Dir1_Change();
  void Dir1_LostFocus();
  void File1_Click();
  void File1_GotFocus();
  void File1_MouseUp(int button);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void cmdNOTPIM_Click();
  void Text1_GotFocus();
  void Text1_LostFocus();
  void guideButtonGotFocus(platform::ui::TextBox& guide);
  void sayGuideButton(platform::ui::TextBox FrmDISK::*guide);  // with its guide box's words
  void sayButton();

  void csvREAD();
  void discardTableMadeForImport();
  void waitForCsvFile();
  void backToTableListing();
  void accessChosenFile();
  void deleteChosenTable();
  void openChosenTable();
  void dispItem();
  void sayWhatIsChosen();

  Text chosenEntry() const;                  // File1's selected entry, "" for none
  Text pathOfEntry(bool dataFile) const;     // without the drive; ends in "\" for none
  Text chosenDrive() const;                  // the drive list's letter
  Text nameInList(const Text& entry) const;  // the entry without its "K", whole when converting
  void chooseFirstFile();
  void showDialogAgain();

  int loadingForm = 0;  // 1 while the load step fills the lists: they say nothing then
  FileChooser chooser;
};

// The dialog's default instance (loads it when it is not loaded).
FrmDISK& frmDISK();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmDISK>& frmDISKSlot();
// The dialog handed its task, then loaded when it is not.
FrmDISK& openDialogFor(Job task);

}  // namespace zob
