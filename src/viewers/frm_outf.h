#pragma once
// The results-folder dialog: the user chooses the folder of the results file KEKKA.TXT with the
// speaking drive and folder lists and ticks "新規" to have the next run start the file afresh.
// The dialog only keeps the choice and says what it does; the runs read Dir1.Path and
// Check1.Value through results_file.h. The opener sets the caption, says what a change of folder
// should do beside the dialog (folderChanged; nothing by default at each load) and shows it
// modeless; "戻る" (Esc) hides it with the choice kept; the run that used it unloads it.
//
// The first reference creates it unseen in its initial state: the folder list on the process's
// current folder, the box not ticked. The lists are those of viewers/results_folder_lists.h.

#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "speech/key_table.h"
#include "viewers/results_folder_lists.h"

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

  // What the opener has done when the user moves to another folder.
  std::function<void()> folderChanged;

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  // The dialog's announcer of its own active control.
  void talkS(Text kind);

  // The dialog's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  void Check1_Click();
  enum class KeyStage { kCheck1Press, kCheck1Up, kButtonUp };
  using Key = KeyRow<FormKeyPress<FrmOUTF>, KeyStage>;
  static std::span<const Key> keys();
  void Check1_KeyPress(int& keyAscii);
  void toggleCheck1();
  void Command1_Click();
  void Command2_Click();
  void Dir1_Changed();

  ResultsFolderLists lists{Drive1, Dir1, File1, [this] { Dir1_Changed(); }};
};

// The dialog's default instance (loads it, unseen, when it is not loaded).
FrmOUTF& frmOUTF();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmOUTF>& frmOUTFSlot();

}  // namespace zob
