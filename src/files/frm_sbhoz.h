#pragma once
// The scoring board's save dialog: the board file to write is named by the folder-and-name label
// Label2, which follows the folder and the file chosen, and the extension box, preset with the
// extension of the last save of the run (or "000"). Save checks that the extension is exactly
// three digits and hands the path to the board's write step; the focus starts on the save button,
// which reads out the target.

#include "files/board_file_dialog.h"
#include "platform/ui/controls.h"
#include "speech/key_table.h"

namespace zob {

class FrmSBHOZ : public BoardFileDialog {
 public:
  FrmSBHOZ();

  platform::ui::CommandButton Command1{this, "Command1"};  // save
  platform::ui::CommandButton Command2{this, "Command2"};  // cancel
  platform::ui::CommandButton Command3{this, "Command3"};  // new folder
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};  // the folder-and-name part
  platform::ui::Label Label3{this, "Label3"};

  // The extension box's text, trimmed, at the last press of Save in this run.
  Text lastBoardExtension;

  void Form_Load() override;
  void Form_Activate() override;

  // The dialog's own key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;
  Text namePart() const override { return Label2.Caption(); }
  void setNamePart(const Text& part) override { Label2.setCaption(part); }
  void File1_Click() override;
  Text dialogGuide() const override;

 private:
  enum class KeyStage { kDir1Press, kFile1Press, kText1Press };
  using Key = KeyRow<FormKeyPress<FrmSBHOZ>, KeyStage>;
  static std::span<const Key> keys();
  void Dir1_KeyPress(int& keyAscii);
  void File1_KeyPress(int& keyAscii);
  void Text1_KeyPress(int& keyAscii);
  void enterHighlightedFolder();
  void focusSaveButton();
  void Command1_Click();
  void Command1_GotFocus();
  void Command3_Click();
};

// The dialog's default instance (loads it when it is not loaded).
FrmSBHOZ& frmSBHOZ();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmSBHOZ>& frmSBHOZSlot();

}  // namespace zob
