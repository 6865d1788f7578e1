#pragma once
// The move and copy target form: while it is open the user points with the keys of Text2 at
// where the designated range goes (one item or record at a time, to the ends, by a page, or to a
// typed item or record), the cursor and movePoint follow, Text1 describes the pending job and
// the released keys read it, the cursor's cell, item and record, the entry items, the table and
// the always-shown item. Enter (Command1) runs the job, Esc (Command2) gives it up through
// closeMoveDialog. Refused points only beep.
//
// The opener (sheet/move_openers.h) hands the form what it serves (moveDialogFor: items, records,
// a cell block's copy or move), sets the job on the sheet that keeps the main window waiting, the
// range in ascending order, movePoint, the cursor and every caption, shows the form modeless and
// focuses Text2. Item and record moves rebuild the table through the
// restructuring jobs with the progress dialog, whose stop leaves the table as it was; cell copies
// and moves rewrite the affected records of file #1 in place (cell_copy.h).

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "sheet/job.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"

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
  void Form_KeyDown(int& keyCode, int& shift) override;
  void talkS(Text& kind);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

  // What the opener handed (moveDialogFor): kMoveItems, kMoveRecords, kCopyBlock or kMoveBlock.
  Job moveJob = Job::kCopyBlock;
  // Text1 after the point moved, for the range, the cursor and movePoint.
  Text describePendingJob() const;

 protected:
  void design() override;

 private:
  enum class KeyStage { kText2Down, kText2Up };
  using Key = KeyRow<FormKeyPress<FrmMSSG>, KeyStage>;
  static std::span<const Key> keys();
  void Text2_KeyDown(int keyCode, int shift);
  // A pointing key's move (editing/move_point.h) made for the job, and followed.
  template <auto move, auto... args>
  void pointBy();
  void Text2_KeyUp(int keyCode, int shift);
  void Command1_Click();
  void Command2_Click();
  // The description renewed and the masks redrawn after the point moved.
  void pointMoved();

  FocusAnnouncer focus_;
};

// The form's default instance (loads it when it is not loaded).
FrmMSSG& frmMSSG();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmMSSG>& frmMSSGSlot();
// The form handed what it serves, then loaded when it is not.
FrmMSSG& moveDialogFor(Job moveJob);
// Unloads the form when it is loaded; nothing otherwise.
void unloadFrmMSSG();
// Point designation given up: both masks hidden and the current-cell box shown, the form
// unloaded (harmless when it is closed), the range dropped, the status boxes and the sheet
// redrawn, and the cell box emptied, enabled and focused.
void closeMoveDialog();

}  // namespace zob
