#pragma once
// The text-input dialog: askText shows FrmTin modally with a prompt, a title and a proposed
// text, speaks the prompt and every change of the text, and returns what the user confirmed with
// OK (unchanged, not trimmed), or "" when the user cancels, by Esc, the cancel button or the
// window frame. An empty text confirmed with OK cannot be told from a cancel. The answer is also
// left in inputResult. Nothing is checked here: callers check the text.
//
// In the text box Ctrl+L opens the item list, whose chosen item number replaces the text.

#include "platform/number/variant.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "speech/key_table.h"

namespace zob {

using platform::Text;

class FrmTin : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};

  FrmTin();
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void talkS(Text& kind);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  // A key of the form, with the button whose key it is when the handler serves both.
  struct Press {
    FrmTin& form;
    int& keyCode;
    int& shift;
    platform::ui::CommandButton* button = nullptr;
  };
  enum class KeyStage { kFormDown, kText1Down, kButtonUp };
  using Key = KeyRow<Press, KeyStage>;
  static std::span<const Key> keys();
  static bool saysButton(const Press& press);
  void sayCaption();
  void putUsersTextBack();
  void chooseItem();
  void close(const Text& result);
  void Text1_GotFocus();
  void Text1_Change();
  void Text1_KeyDown(int keyCode, int shift);
  void Text1_KeyUp(int keyCode, int shift);
  void button_KeyUp(platform::ui::CommandButton& button, int& keyCode, int& shift);
};

// The dialog's default instance (loads it when it is not loaded).
FrmTin& frmTin();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmTin>& frmTinSlot();

// Prompt, title and proposed text may be numbers as well as texts: each is taken as its text.
Text askText(const platform::Variant& prompt, const platform::Variant& title,
             const platform::Variant& proposed);

}  // namespace zob
