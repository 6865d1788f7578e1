#pragma once
// The folder picker of the results viewer: the user moves through the speaking drive, folder and
// file lists (speech/file_chooser.h, showing the folder's "?*.txt" files) to the folder of a
// results file; "指定" writes KEKKA.TXT of that folder into the viewer's path box and closes,
// "ｷｬﾝｾﾙ" (Esc) closes, "フォルダの作成(&F)" makes a folder. It loads nothing itself and does not
// look whether the file is there: the viewer's load tells that.
//
// Unlike the standard chooser, a drive change does not make the drive the process's current
// one, the drive list says nothing on a key release, and a character typed in the file list
// sends the focus to the folder list. Its guide (Ctrl+Shift+A) is what it says when it opens.

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "speech/file_chooser.h"

namespace zob {

class FrmKEKF : public platform::ui::Form {
 public:
  FrmKEKF();

  // in tab order
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::Label Label1{this, "Label1"};  // "フォルダ内のファイル"
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::CommandButton Command1{this, "Command1"};  // "指定"
  platform::ui::CommandButton Command2{this, "Command2"};  // "ｷｬﾝｾﾙ"
  platform::ui::CommandButton Command3{this, "Command3"};  // "フォルダの作成(&F)"

  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command1_GotFocus();
  void Command2_GotFocus();
  void talkS(Text kind);

  FileChooser chooser;
};

// The picker's default instance (loads it when it is not loaded).
FrmKEKF& frmKEKF();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmKEKF>& frmKEKFSlot();

}  // namespace zob
