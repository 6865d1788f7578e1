#pragma once
// The two modal questions every screen asks. askCMsg asks yes/no/cancel in FrmCMSG and returns
// dialogAnswer (6 yes, 7 no, 2 cancel); askCMsg2 asks the same with the cancel button off, so only
// 6 or 7 can come back. askOkCancel asks for confirmation in FrmOKCAN and returns its answer
// (okCancelAnswer: 1 OK, 2 cancel). Both forms speak the question when they open and repeat it on
// request, and unload themselves when answered.
//
// Neither answer is reset before a question; every way out writes one first. Closing a dialog
// with its window frame answers cancel, except while FrmCMSG's cancel button is off: then the
// frame does nothing. A caller may prepare FrmCMSG (switch a button off) before askCMsg.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "speech/key_table.h"

namespace zob {

using platform::Text;

class FrmCMSG : public platform::ui::Form {
 public:
  platform::ui::Label lblMSG{this, "lblMSG"};
  platform::ui::CommandButton cmdYES{this, "cmdYES"};
  platform::ui::CommandButton cmdNO{this, "cmdNO"};
  platform::ui::CommandButton Command1{this, "Command1"};

  FrmCMSG();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void talkS(Text& kind);

  // The dialog's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kYesNoPress, kCmdYesUp, kCmdNoUp, kCommand1Up };
  using Key = KeyRow<FormKeyPress<FrmCMSG>, KeyStage>;
  static std::span<const Key> keys();
  void answer(int value);
  void speakQuestion();
  void cmdYES_GotFocus();
  void cmdYES_KeyUp(int& keyCode, int& shift);
  void cmdNO_KeyUp(int& keyCode, int& shift);
  void Command1_KeyUp(int& keyCode, int& shift);
  void sayQuestionWithYes();
  void sayQuestionButton();
  void yesNoKeyPress(int& keyAscii);

  // The question is spoken once per load, at the first activation, when its text is in place.
  bool questionUnspoken_ = false;
};

class FrmOKCAN : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};

  FrmOKCAN();
  void Form_Activate() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 protected:
  void design() override;

 private:
  void answer(int value);
  void repeatOnKeyUp(platform::ui::CommandButton& button, int keyCode, int shift);
};

// The dialogs' default instances (each loads its form when it is not loaded).
FrmCMSG& frmCMSG();
FrmOKCAN& frmOKCAN();
// Their slots: whether each is loaded, and the object without loading it.
platform::ui::FormSlot<FrmCMSG>& frmCMSGSlot();
platform::ui::FormSlot<FrmOKCAN>& frmOKCANSlot();

// What askCMsg and askCMsg2 answer (askOkCancel answers kAnswerCancel for its cancel too).
constexpr int kAnswerYes = 6, kAnswerNo = 7, kAnswerCancel = 2;
// What askOkCancel answers for OK.
constexpr int kAnswerOk = 1;

int askCMsg(const Text& question);
int askCMsg2(const Text& question);
int askOkCancel(const Text& message, const Text& title);

}  // namespace zob
