#pragma once
// The scoring board's read dialog: the board file to read is named by the name box Text2, which
// the user may edit and which follows the folder and the file chosen, and the extension box.
// Choosing a file in the list fills both boxes and checks the extension; nothing is read then.
// Read (the default button) checks that the extension is exactly three digits, hands the path to
// the board's read step and then gives the board's run button the focus. The focus starts in the
// file list.

#include "files/board_file_dialog.h"
#include "platform/ui/controls.h"
#include "speech/key_table.h"

namespace zob {

class FrmSBread : public BoardFileDialog {
 public:
  FrmSBread();

  platform::ui::CommandButton Command1{this, "Command1"};  // read
  platform::ui::CommandButton Command2{this, "Command2"};  // cancel
  platform::ui::TextBox Text2{this, "Text2"};              // the folder-and-name part
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label3{this, "Label3"};

  void Form_Load() override;
  void Form_Activate() override;

  // The dialog's own key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;
  Text namePart() const override { return Text2.Text(); }
  void setNamePart(const Text& part) override { Text2.setText(part); }
  void File1_Click() override;
  Text dialogGuide() const override;

 private:
  enum class KeyStage { kCommand1Down, kText2Press };
  using Key = KeyRow<FormKeyPress<FrmSBread>, KeyStage>;
  static std::span<const Key> keys();
  void Command1_Click();
  void Command1_GotFocus();
  void Command1_KeyDown(int& keyCode, int& shift);
  void sayReadButton();
  void Text2_Change();
  void Text2_KeyPress(int& keyAscii);
  void focusExtensionBox();
  // Refuses an extension that is not three digits with a beep and the message the fault calls
  // for; true when the extension passes.
  struct Message {
    Text text;
    Text title;
  };
  bool extensionPasses(const Message& notThree, const Message& notDigits);
  // What the guides say of the target before their own words.
  Text targetSaid() const;

  long nameSelLength = 0;
  bool resettingName = false;  // while the emptied name box is set back to the folder
};

// The dialog's default instance (loads it when it is not loaded).
FrmSBread& frmSBread();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmSBread>& frmSBreadSlot();

}  // namespace zob
