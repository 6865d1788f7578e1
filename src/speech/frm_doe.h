#pragma once
// The progress dialog of long jobs: the job's title and progress in two labels, repeated aloud
// every three seconds in reading mode 1, and one stop button (Esc, Enter, Space or a click).
//
// The dialog does not drive the job. A job reaches it through frmDOE() (the first reach loads
// it, which resets the stop request, SpeechState::stopRequested), sets Label1 to
// its title, shows it modelessly, sets Label2 at its own steps, yields to the runtime on every
// pass and tests the stop request right after the yield: the stop button sets it to 1 and
// unloads the dialog, so a later reach would load it again and reset the request. A job that
// finishes unloads the dialog itself.

#include <functional>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/timer_control.h"

namespace zob {

using platform::Text;

class FrmDOE : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};  // the job's title
  platform::ui::Label Label2{this, "Label2"};  // the progress (" 40%完了")
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::TimerControl Timer1{this, "Timer1"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label4{this, "Label4"};

  FrmDOE();
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;

  // What the stop button does once the stop request is set, handed by a job that ends in a way
  // of its own (a printing job ends the printer's document and its job on the sheet); without it
  // the dialog says 作業中止 and closes. Dropped when the dialog unloads.
  std::function<void()> stopJob;

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command1_GotFocus();
  void Command1_KeyUp(int keyCode, int shift);
  void Timer1_Timer();
  // Its title and progress, said as the dialog's own words.
  void sayOwnWords(Text& text);

  long ownWordsLast_ = 0;  // SpeechState::talkCount after the dialog's own last words
};

// The dialog's default instance (loads it when it is not loaded).
FrmDOE& frmDOE();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmDOE>& frmDOESlot();

}  // namespace zob
