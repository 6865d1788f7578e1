#pragma once
// The bitmap dialog: the user picks a folder and a file name, and the picture of a graph window
// is saved there as a Windows bitmap. The opener hands the picture (bitmapDialogFor); the group
// window hands none and takes the name back to save its own picture (askBitmapName).
//
// The lists keep the name box Text1 in step, without speaking: a folder puts its first bitmap
// file (or the folder alone, the focus then in the name box) there, a drive its current
// folder's first bitmap file (or nothing), a clicked file its name. Execute first moves into a
// folder highlighted in the folder list, and saves on the next press; a name without "." anywhere
// gets ".bmp". A failed save is told and tried once more; when that fails too it is told again
// and the dialog stays open, nothing written.

#include <optional>

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "speech/file_chooser.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"

namespace zob {

class FrmBMP : public platform::ui::Form {
 public:
  FrmBMP();

  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::Label Label1{this, "Label1"};  // "既存ﾌｧｲﾙ"
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::Label Label2{this, "Label2"};              // "ﾌｧｲﾙ名を入力"
  platform::ui::TextBox Text1{this, "Text1"};              // the whole path to save under
  platform::ui::CommandButton Command1{this, "Command1"};  // execute
  platform::ui::CommandButton Command2{this, "Command2"};  // cancel (Esc)
  platform::ui::CommandButton Command3{this, "Command3"};  // make a folder

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void talkS(Text& kind);

  // What the opener handed: the picture Execute saves; none, Execute only takes the name.
  const platform::ui::PictureBox* picture = nullptr;
  // The name Execute took; nothing when the dialog closed without one.
  std::optional<Text> chosenName;
  // The dialog's own key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kDir1Press, kButtonUp };
  using Key = KeyRow<FormKeyPress<FrmBMP>, KeyStage>;
  static std::span<const Key> keys();
  void enterHighlightedFolder();
  void Drive1_GotFocus();
  void Drive1_Change();
  void Dir1_Change();
  void Dir1_KeyPress(int& keyAscii);
  void File1_Click();
  void Command1_Click();
  void Command2_Click();
  void buttonKeyUp(int& keyCode, int& shift);
  // The picture handed saved under `name`; false when the file could not be written.
  bool savePictureAs(const Text& name);

  FileChooser chooser_;
  FocusAnnouncer focus_;
};

// The dialog's default instance (loads it when it is not loaded).
FrmBMP& frmBMP();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmBMP>& frmBMPSlot();
// The dialog handed the picture it saves, then loaded when it is not.
FrmBMP& bitmapDialogFor(const platform::ui::PictureBox& picture);
// The name of a bitmap file, the dialog shown modal; nothing when it closed without one.
std::optional<Text> askBitmapName();

}  // namespace zob
