#pragma once
// The trend window: its picture box Picture1 is the trend chart's drawing surface, which the
// bitmap dialog saves. Text3, Text2 and Text4 show the x-axis, y-axis and chart titles, and what
// the user types there becomes the chart's titles; Image1, Image2 and Image3 keep copies of the
// last opening view, block view and view of item means. Its menu of item means sets the job tag
// of a mode and shows the run window for it. Closing it ends the trend job.

#include "platform/ui/image_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"
#include "speech/esc_closed_form.h"

namespace zob {

struct GraphSettings;

class FrmLINE : public EscClosedForm {
 public:
  FrmLINE();

  platform::ui::PictureBox Picture1{this, "Picture1"};
  platform::ui::TextBox Text2{this, "Text2"};  // y-axis title
  platform::ui::TextBox Text3{this, "Text3"};  // x-axis title
  platform::ui::TextBox Text4{this, "Text4"};  // chart title
  platform::ui::Image Image1{this, "Image1"};
  platform::ui::Image Image2{this, "Image2"};
  platform::ui::Image Image3{this, "Image3"};

  platform::ui::Menu mnuGHS{this, "mnuGHS"};
  platform::ui::Menu mnuGH{this, "mnuGH", &mnuGHS};
  platform::ui::Menu mnuGWH{this, "mnuGWH", &mnuGHS};
  platform::ui::Menu mnuKGG{this, "mnuKGG", &mnuGHS};
  platform::ui::Menu mnuKSGH{this, "mnuKSGH", &mnuGHS};

  void Form_Unload(int& cancel) override;
  // The chart's three titles into their boxes.
  void showTitles(const GraphSettings& g);

 protected:
  void design() override;

 private:
  void mnuGH_Click();
  void mnuGWH_Click();
  void mnuKGG_Click();
  void mnuKSGH_Click();
};

// The window's default instance (loads it when it is not loaded).
FrmLINE& frmLINE();

}  // namespace zob
