#pragma once
// The repeat dialog: after a statistics run the user hears its summary as often as wanted.
// The opener puts the summary into speech().handoverText and shows FrmRepeat modally; Enter
// speaks the text again (paced, nothing with speech off), Esc empties handoverText and closes
// the dialog, after which the opener goes on. The dialog returns nothing.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "speech/key_table.h"

namespace zob {

using platform::Text;

class FrmRepeat : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};

  FrmRepeat();
  void Form_KeyDown(int& keyCode, int& shift) override;
  void talkS(Text& kind);

  // The dialog's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  void button_GotFocus();
  void button_KeyUp(int keyCode, int shift);
  enum class KeyStage { kFormDown };
  using Key = KeyRow<FormKeyPress<FrmRepeat>, KeyStage>;
  static std::span<const Key> keys();
  void sayGuide();
};

// The dialog's default instance (loads it when it is not loaded).
FrmRepeat& frmRepeat();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmRepeat>& frmRepeatSlot();

}  // namespace zob
