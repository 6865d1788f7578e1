#pragma once
// The run window of group means (mode Job::kNone) and of item-data trends (the five jobs
// isTrendJob() names): the opener hands the mode (runWindowFor), sets the caption and the guide
// Label1 and shows it. Execute (Enter) runs the group means, or the trend mode once its arguments
// are given (the group item, the record and item blocks, the search), the window showing that it
// works until the mode ends it. Cancel closes it and stops a running trend mode, which sees the
// stop as the job on the sheet turned to kStop, and whose report then ends with "BREAK".
//
// The group means run asks for the group item, then, for every item of the range, reads the
// records of the range once, splits the usable values into groups 1..30 by the group item,
// appends the item's table and the t and F table of every pair of groups to KEKKA.TXT and
// draws each group's distribution in a window of its own inside MDIForm1. At its end it closes
// itself and the results-folder dialog; with speech on it says its summary, as often as the
// user wants, and shows the results file, after which the distribution windows close. A group
// cell outside 1..30 beside a usable value, or an item without any usable record, stops the run
// with a message; what was written stays in the file. The run does not yield.

#include <array>
#include <memory>
#include <optional>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "sheet/job.h"
#include "speech/focus_announce.h"
#include "stats_groups/frm_mdist.h"
#include "stats_groups/group_figures.h"

namespace zob {

class FrmCDMES : public platform::ui::Form {
 public:
  FrmCDMES();

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::CommandButton Command3{this, "Command3"};  // "実行(CR)"
  platform::ui::CommandButton Command1{this, "Command1"};  // "ﾃﾞﾚｸﾄﾘ変更"
  platform::ui::CommandButton Command2{this, "Command2"};  // "ｷｬﾝｾﾙ(ESC)"

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void Form_Unload(int& cancel) override;
  void talkS(Text& kind);

  // The run once the group item is accepted: from the results file opened to the end.
  void runGroupStatistics(int groupItem);

  // The distribution window of group g (1..30) when one was made.
  FrmMDIST* distributionWindow(int g) const { return distributionWindows.at(g).get(); }

  // The busy notice while the trend window works: the window shown with "作業中．．．．" as its
  // guide and its buttons off, then its guide and buttons back and the window unloaded.
  void beginBusy();
  void endBusy();

  // What the opener handed: the run Execute starts (runWindowFor).
  Job mode = Job::kNone;

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

  void groupStatisticsRun();
  // The group item, asked until it is one the run can use; nothing when the answer is empty.
  std::optional<int> askGroupItem();
  // The group item of the group trend: an answer outside the items only beeps.
  std::optional<int> askTrendGroupItem();
  void trendModeRun();
  // After a run that stopped, the dialog stays open for another try and has the keyboard.
  void returnForAnotherTry();
  // Each group's chart of one item over the limits in groupStats(), which the user is asked to
  // widen when every value is the same.
  void drawCharts(const ItemValues& read, const GroupFigures& figures);
  void askChartRange();
  FrmMDIST& windowOfGroup(int g);

  std::array<std::unique_ptr<FrmMDIST>, kMaxGroups + 1> distributionWindows;
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmCDMES& frmCDMES();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmCDMES>& frmCDMESSlot();
// The window handed its mode, then loaded when it is not.
FrmCDMES& runWindowFor(Job mode);

}  // namespace zob
