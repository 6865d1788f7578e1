#pragma once
// The message dialog: a title and a message in a small modal form that grows with the message,
// spoken with the instruction to press Enter each time it becomes active. msgOK returns when
// the user has closed it with its OK button; Esc does nothing.

#include <exception>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace zob {

using platform::Text;

class FrmOK : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::CommandButton Command1{this, "Command1"};

  FrmOK();
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void talkS(Text& kind);

 protected:
  void design() override;

 private:
  void Command1_KeyUp(int keyCode, int shift);
};

// The dialog's default instance (loads it when it is not loaded).
FrmOK& frmOK();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmOK>& frmOKSlot();

void msgOK(const Text& message, const Text& title);

// A failure or refusal told to the user: waits talkInterval (so that speech in progress can
// finish), beeps and shows msgOK.
void reportByMessage(const Text& message, const Text& title);

// A run-time failure that no handler traps: a beep and msgOK titled "実行時エラー" with the
// failure's Japanese text, naming the file it befell.
void reportFailure(const std::exception& failure);

// Points the runtime's error reporter (at reportFailure) and the table storage's failure
// reporter at msgOK, so that no failure reaches the user other than as a spoken message.
void reportFailuresByMessage();

}  // namespace zob
