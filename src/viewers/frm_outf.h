#pragma once
// The results-folder dialog: the user chooses the folder of the results file KEKKA.TXT with the
// speaking drive and folder lists and ticks "新規" to have the next run start the file afresh.
// The dialog only keeps the choice and says what it does; the runs read Dir1.Path and
// Check1.Value through results_file.h. The opener sets the caption and shows it modeless; "戻る"
// (Esc) hides it with the choice kept; the run that used it unloads it.
//
// The first reference creates it unseen in its initial state: the folder list on the process's
// current folder, the box not ticked. A drive chosen here becomes the process's current drive.
// The lists are those of the speaking chooser (files/file_chooser.h), with these differences:
// the file list follows nothing and says nothing; a folder change announces only the folder; the
// key-release texts ask for KEKKA.TXT's folder or drive; the folder list's focus text says
// "フォルダ" first; the drive list makes its drive current.

#include "files/file_chooser.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"

namespace zob {

class FrmOUTF : public platform::ui::Form {
 public:
  FrmOUTF();

  // in tab order
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::CheckBox Check1{this, "Check1"};           // "新規"
  platform::ui::CommandButton Command1{this, "Command1"};  // "戻る(esc)"
  platform::ui::CommandButton Command2{this, "Command2"};  // "フォルダ作成(&F)"
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::Label Label1{this, "Label1"};

  void Form_KeyDown(int& keyCode, int& shift) override;
  // The dialog's announcer of its own active control.
  void talkS(Text kind);

 protected:
  void design() override;

 private:
  void Drive1_Change();
  void Dir1_Change();
  void Dir1_LostFocus();
  void Check1_Click();
  void Check1_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command2_Click();
  void sayAgain(int keyCode, int shift, const char16_t* kind);

  FileChooser chooser;
};

// The dialog's default instance (loads it, unseen, when it is not loaded).
FrmOUTF& frmOUTF();

}  // namespace zob
