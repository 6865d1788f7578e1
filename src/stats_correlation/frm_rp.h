#pragma once
// The run window of the correlation matrix (kPearson), the cross tabulation (kCrossTabulation) and
// the factor analysis (kFactorAnalysis): the opener hands it the job (correlationWindowFor) and
// sets the same job on the sheet, then sets the caption, the guide Label1 and the visibility and
// captions of the two option boxes, and shows it modeless.
//
// The grid lists every item (column 0 its mark, column 1 " i:name"). The numeric keypad's 1 marks
// the current row for group 1 and its 2 for group 2, which only a ticked Check1 allows; any other
// key (arrows and page keys apart) clears a mark. The left button marks group 1, the right group
// 2, a click on a marked row clears it. Every mark is said; moving in the grid says the item and
// its mark, except that the row changes stay silent while one of the three jobs is set.
//
// Run (Enter) hands the marks, the boxes and the record range to the job it serves
// (correlation_run.h), with KEKKA.TXT in the results-folder dialog's folder or, for a job that
// takes it from there, the path Label4 shows; while it runs the button starts nothing. When the job
// returns the window and the dialog close. Cancel (Esc) sets the job kStop, which stops a
// run at its next test, and closes both; so does the close box during a run. Label4 shows the
// results path, which the dialog rewrites when its folder changes.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "sheet/item_mark_grid.h"
#include "sheet/job.h"
#include "speech/focus_announce.h"
#include "stats_correlation/correlation_run.h"

namespace zob {

class FrmRP : public platform::ui::Form {
 public:
  FrmRP();

  // in tab order
  platform::ui::Grid Grid1{this, "Grid1"};  // column 0 the mark, column 1 the item
  platform::ui::CheckBox Check1{this, "Check1"};
  platform::ui::CheckBox Check2{this, "Check2"};
  platform::ui::CommandButton Command1{this, "Command1"};  // "実行"
  platform::ui::CommandButton Command2{this, "Command2"};  // "ｷｬﾝｾﾙ"
  platform::ui::CommandButton Command3{this, "Command3"};  // "出力ﾌｫﾙﾀﾞ指定"
  platform::ui::Label Label1{this, "Label1"};              // what the job does
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label4{this, "Label4"};  // the results path

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void Form_Unload(int& cancel) override;
  // The window's announcer of its own active control.
  void talkS(Text kind);

  // What the marks, the boxes and the designated range choose for a run: a range of records, or
  // with rangeOfAnyKind the record bounds of a range of any kind.
  CorrelationChoice choice(bool rangeOfAnyKind) const;

  // What the opener handed: the job Run starts (correlationWindowFor).
  Job task = Job::kPearson;

 protected:
  void design() override;

 private:
  void Grid1_KeyDown(int keyCode, int shift);
  void Grid1_KeyUp(int keyCode, int shift);
  void Grid1_MouseDown(int button);
  void Grid1_RowColChange();
  void Grid1_GotFocus();
  void Check1_GotFocus();
  void Check1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  // Group 2 refused while Check1 is unticked: told, and false.
  bool group2Allowed();
  // What a key asks of the current row (item_mark_grid.h): a mark cleared, or group 1 or 2.
  void markRow(int group);
  // The current row with its mark's state word.
  void sayCurrentRow();
  // The current row made the grid's selection and its mark read in column 0; the current cell
  // is left in column 1.
  Text selectRowAndReadMark();
  // The current row with its state word and the guide, announced.
  void sayRow(const Text& state);

  // 1 while the window itself moves Grid1's current cell.
  int gridBusy = 0;
  ItemGridKeys gridKeys_{gridBusy, [this](int group) { markRow(group); },
                         [this] { sayCurrentRow(); }};
  bool running_ = false;
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmRP& frmRP();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmRP>& frmRPSlot();
// The window handed its job, then loaded when it is not.
FrmRP& correlationWindowFor(Job task);

// The window's Label4 shows KEKKA.TXT in the results-folder dialog's folder, when it is loaded.
void showResultsPathInFrmRP();

}  // namespace zob
