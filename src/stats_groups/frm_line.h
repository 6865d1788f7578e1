#pragma once
// The trend window: its picture box Picture1 holds the trend chart, which the bitmap dialog saves
// and the printer prints with the window. Text3, Text2 and Text4 inside the picture show the
// x-axis title, the y-axis title and the unit, and what the user types there becomes the chart's;
// Text1 below is a free title. Image1, Image2 and Image3 keep copies of the last record-value
// trend, overlay and trend of item means; a click shows the copy at full size.
//
// Its menus rescale and restyle the record-value trend (the scale menus, enabled only while that
// trend is in view), reset it, clear, print and save the picture, and set the job of a mode
// of item means and show the run window for it. Closing it ends the trend job.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/image_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/textbox.h"

namespace zob {

struct TrendRange;

class FrmLINE : public platform::ui::Form {
 public:
  FrmLINE();

  platform::ui::PictureBox Picture1{this, "Picture1"};
  platform::ui::TextBox Text2{this, "Text2"};  // y-axis title
  platform::ui::TextBox Text3{this, "Text3"};  // x-axis title
  platform::ui::TextBox Text4{this, "Text4"};  // unit text
  static constexpr int kUnitBoxWidth = 735;    // twips, as designed
  platform::ui::TextBox Text1{this, "Text1"};  // free title
  platform::ui::Image Image1{this, "Image1"};
  platform::ui::Image Image2{this, "Image2"};
  platform::ui::Image Image3{this, "Image3"};
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Image Image4{this, "Image4"};  // holds no picture: the cleared background

  platform::ui::Menu mnuMx{this, "mnuMx"};
  platform::ui::Menu mnuMIN{this, "mnuMIN"};
  platform::ui::Menu mnuYS{this, "mnuYS"};
  platform::ui::Menu mnuYK{this, "mnuYK"};
  platform::ui::Menu mnuTS{this, "mnuTS"};
  platform::ui::Menu mnuTK{this, "mnuTK"};
  platform::ui::Menu mnuG{this, "mnuG"};
  platform::ui::Menu mnuORSEN{this, "mnuORSEN", &mnuG};
  platform::ui::Menu mnuDOT{this, "mnuDOT", &mnuG};
  platform::ui::Menu mnuTT{this, "mnuTT"};
  platform::ui::Menu mnuT{this, "mnuT", &mnuTT};
  platform::ui::Menu mnuYTT{this, "mnuYTT", &mnuTT};
  platform::ui::Menu mnuTTl{this, "mnuTTl", &mnuTT};
  platform::ui::Menu mnuUN{this, "mnuUN", &mnuTT};
  platform::ui::Menu mnuSYOKI{this, "mnuSYOKI"};
  platform::ui::Menu mnuCLS{this, "mnuCLS"};
  platform::ui::Menu mnuSEL{this, "mnuSEL"};
  platform::ui::Menu mnuKS{this, "mnuKS", &mnuSEL};
  platform::ui::Menu mnuKST{this, "mnuKST", &mnuSEL};
  platform::ui::Menu mnuGHS{this, "mnuGHS"};
  platform::ui::Menu mnuGH{this, "mnuGH", &mnuGHS};
  platform::ui::Menu mnuGWH{this, "mnuGWH", &mnuGHS};
  platform::ui::Menu mnuKGG{this, "mnuKGG", &mnuGHS};
  platform::ui::Menu mnuKSGH{this, "mnuKSGH", &mnuGHS};
  platform::ui::Menu mnuPRINT{this, "mnuPRINT"};
  platform::ui::Menu mnuPSAVE{this, "mnuPSAVE"};
  platform::ui::Menu mnuE{this, "mnuE"};

  // The lower value of the value axis: 0 when the window is loaded, then what 初期状態 or
  // 最小値 set.
  double lineMinimum = 0;
  // Whether an overlay has been drawn since the window was loaded (the first clears the picture).
  bool overlayStarted = false;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;

 protected:
  void design() override;

 private:
  void enableScaleMenus();
  void disableScaleMenus();
  void setScaleMenus(bool enabled);
  // What Form_Load does: the graph's range from the designated range, the scale menus enabled.
  void loadRange();
  // The record-value trend drawn afresh and kept in Image1.
  void redraw();
  void rescale();
  void zoom(float& scale, double factor);

  void mnuMx_Click();
  void mnuMIN_Click();
  void mnuORSEN_Click();
  void mnuDOT_Click();
  void mnuSYOKI_Click();
  void mnuCLS_Click();
  void mnuKS_Click();
  void mnuKST_Click();
  // The first overlay since loading clears the picture; later ones draw over it.
  void startOverlay();
  void mnuGH_Click();
  void mnuGWH_Click();
  void mnuKGG_Click();
  void mnuKSGH_Click();
  void mnuPRINT_Click();
  void mnuPSAVE_Click();
  void mnuE_Click();
  void showThumbnail(const platform::ui::Image& image, bool recordTrend);
};

// The window's default instance (loads it when it is not loaded).
FrmLINE& frmLINE();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmLINE>& frmLINESlot();

}  // namespace zob
