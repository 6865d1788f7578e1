#pragma once
// Two groups compared from typed figures: for each its mean, SD (divisor N) and number of data.
// The window shows t with its degrees of freedom and F with its two, recomputed on every change
// of a figure; the user looks the probabilities up in a table. Ctrl+PageDown in a box reads the
// results. It reads and writes no table; Esc closes it and ends the job.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"

namespace zob {

using platform::Text;

class FrmT : public platform::ui::Form {
 public:
  FrmT();

  platform::ui::TextBox Text1{this, "Text1"};              // group 1: M
  platform::ui::TextBox Text2{this, "Text2"};              // SD
  platform::ui::TextBox Text3{this, "Text3"};              // N
  platform::ui::TextBox Text4{this, "Text4"};              // group 2: M
  platform::ui::TextBox Text5{this, "Text5"};              // SD
  platform::ui::TextBox Text6{this, "Text6"};              // N
  platform::ui::CommandButton Command1{this, "Command1"};  // "ESC"
  platform::ui::Label Label1{this, "Label1"};              // the guide
  platform::ui::Label Label2{this, "Label2"};              // "群１"
  platform::ui::Label Label3{this, "Label3"};              // "群2"
  platform::ui::Label Label4{this, "Label4"};              // "M"
  platform::ui::Label Label5{this, "Label5"};              // "SD"
  platform::ui::Label Label6{this, "Label6"};              // "N"
  platform::ui::Label Label8{this, "Label8"};              // "ｔ値/df"
  platform::ui::Label lblT{this, "lblT"};
  platform::ui::Label lblTDF{this, "lblTDF"};
  platform::ui::Label Label11{this, "Label11"};  // "Ｆ値/df"
  platform::ui::Label lblF{this, "lblF"};
  platform::ui::Label lblFDF{this, "lblFDF"};
  platform::ui::ShapeControl Shape1{this, "Shape1"};
  platform::ui::ShapeControl Shape2{this, "Shape2"};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

  // The results read out, paced; nothing with speech off.
  void readT();
  // The window's announcer of its own active control.
  void talkS(Text kind);

 protected:
  void design() override;

 private:
  void boxChanged(const platform::ui::TextBox& box);
  void boxKeyUp(const platform::ui::TextBox& box, int keyCode, int shift);
  void calcT();

  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmT& frmT();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmT>& frmTSlot();

}  // namespace zob
