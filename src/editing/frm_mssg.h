#pragma once
// The move and copy target form: while it is open the user points with the arrow keys of Text2
// at where the designated range goes (movePoint and the cursor follow), Text1 describes the
// pending job, Enter (Command1) runs it and Esc (Command2) gives it up through closeMoveDialog.
//
// The opener sets jobTag ("moveitem", "moverecord", "copy" or "move"), the range in ascending
// order, movePoint, the cursor and every caption, shows the form modeless and focuses Text2.
// Item and record moves rebuild the table through the restructuring jobs with the progress
// dialog; cell copies and moves rewrite the affected records of file #1 in place.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"

namespace zob {

using platform::Text;

class FrmMSSG : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};              // what the job does and how to point
  platform::ui::TextBox Text1{this, "Text1"};              // the pending job in one line
  platform::ui::TextBox Text2{this, "Text2"};              // takes the pointing keys
  platform::ui::CommandButton Command1{this, "Command1"};  // runs the job (Enter)
  platform::ui::CommandButton Command2{this, "Command2"};  // gives it up (Esc)

  FrmMSSG();
  // Says the guide of the job.
  void Form_Activate() override;

 protected:
  void design() override;

 private:
  void Text2_KeyDown(int& keyCode, int& shift);
  void Command1_Click();
  void Command2_Click();
};

// The form's default instance (loads it when it is not loaded).
FrmMSSG& frmMSSG();
// Unloads the form when it is loaded; nothing otherwise.
void unloadFrmMSSG();

// Text1 after the point moved, for the job in jobTag, the range, the cursor and movePoint.
Text describePendingJob();

}  // namespace zob
