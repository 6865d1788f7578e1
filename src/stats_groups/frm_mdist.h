#pragma once
// The distribution window of one group: a child window inside the frame MDIForm1, one instance
// per group, made by the group means run on first use and kept for later items and runs. The run
// captions it, sets Label1 and draws the group's chart into Picture1 over what it shows; closing
// the frame closes it.
//
// Its own menus redraw the chart from what the last run left in groupStats(), reading the group's
// values again from the table: with more or fewer classes, taller or flatter bars, wider or
// narrower across; they arrange the frame's windows, redraw every group in a fresh set of windows
// on one scale, print the window, save the picture as a bitmap file, show the run's results file
// and close them all. The window knows its group only from its caption. A group cell outside
// 0..30 beside a value ends a redraw with a message.

#include <array>
#include <memory>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/picturebox.h"
#include "stats_groups/group_charts.h"
#include "stats_groups/group_distribution.h"
#include "stats_groups/group_stats_state.h"

namespace zob {

class FrmMDIST : public platform::ui::Form {
 public:
  FrmMDIST();

  platform::ui::Label Label1{this, "Label1"};
  platform::ui::PictureBox Picture1{this, "Picture1"};

  platform::ui::Menu mnuWIND{this, "mnuWIND"};
  platform::ui::Menu mnuCASC{this, "mnuCASC", &mnuWIND};
  platform::ui::Menu mnuHD{this, "mnuHD", &mnuWIND};
  platform::ui::Menu mnuVD{this, "mnuVD", &mnuWIND};
  platform::ui::Menu mnuICON{this, "mnuICON", &mnuWIND};
  platform::ui::Menu mnuNX{this, "mnuNX"};
  platform::ui::Menu mnuML{this, "mnuML"};
  platform::ui::Menu mnuMD{this, "mnuMD"};
  platform::ui::Menu mnuYS{this, "mnuYS"};
  platform::ui::Menu mnuYK{this, "mnuYK"};
  platform::ui::Menu mnuDV{this, "mnuDV"};
  platform::ui::Menu mnuDUP{this, "mnuDUP", &mnuDV};
  platform::ui::Menu mnuDDN{this, "mnuDDN", &mnuDV};
  platform::ui::Menu mnuBSAVE{this, "mnuBSAVE"};
  platform::ui::Menu mnuP{this, "mnuP"};
  platform::ui::Menu mnuKEKKA{this, "mnuKEKKA"};
  platform::ui::Menu mnuESC{this, "mnuESC"};

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

  // Twips per X unit of the chart; 10 at every load.
  double xFactor = 10;

  // The window that the unify command of this window drew group g into, when it made one.
  FrmMDIST* companionWindow(int g) const { return companionWindows.at(g).get(); }

 protected:
  void design() override;

 private:
  // What a change command changes between reading the values and drawing them.
  enum class Change { kMoreClasses, kFewerClasses, kTaller, kFlatter, kWider, kNarrower };

  void mnuNX_Click();
  void mnuP_Click();
  void mnuBSAVE_Click();
  void mnuKEKKA_Click();
  void mnuESC_Click();

  void redraw(Change change);
  void changeClassCount(Change change);
  void changeFactor(Change change);
  void drawDistribution(int g, const ChartClasses& classes);
  void drawUnifiedDistribution(int g, const ChartClasses& classes, double n);
  FrmMDIST& companionOfGroup(int g);

  std::array<std::unique_ptr<FrmMDIST>, kGroupSlots> companionWindows;
};

// Titles the window of group g: "群3の分布", its label "群3", the same at the run and at every
// redraw.
void nameGroup(FrmMDIST& window, int g);

// The group a distribution window shows: the number after "群" in its caption, blanks skipped
// ("群 12の分布" and "群12の分布" give 12); 0 when there is none.
int groupOfCaption(const platform::Text& caption);

}  // namespace zob
