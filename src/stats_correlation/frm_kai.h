#pragma once
// The chi-square test of a 2x2 table that the user types: four counts, their row and column
// totals, chi-square (with Yates' correction where a count is 5 or less), phi, the degrees of
// freedom and the probability, all recomputed on every change of a count so that the user can
// type and listen. Ctrl+PageDown in a box reads the results. It reads and writes no table; Esc
// closes it and ends the job.
//
// The counts are 16-bit as the window always had them: a count or a total outside -32768..32767,
// or negative counts that leave the product of the margins 0 or negative, beep and show
// "error !!", keeping what the failed recomputation had not reached yet; reading the results then
// says that there are none.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"

namespace zob {

using platform::Text;

// What Ctrl+PageDown says while the counts typed give no result.
inline constexpr char16_t kNoTestSaid[] =
    u"ｴﾗｰ｡この頻度ではｶｲ､ｼﾞｼﾞｮｳﾁを計算できません｡頻度と合計は32767までです｡";

class FrmKAI : public platform::ui::Form {
 public:
  FrmKAI();

  // a b     the boxes go down column 1 first
  // c d
  platform::ui::TextBox Text1{this, "Text1"};              // a
  platform::ui::TextBox Text2{this, "Text2"};              // c
  platform::ui::TextBox Text3{this, "Text3"};              // b
  platform::ui::TextBox Text4{this, "Text4"};              // d
  platform::ui::CommandButton Command1{this, "Command1"};  // "ESC"
  platform::ui::Label Label1{this, "Label1"};              // row totals
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label3{this, "Label3"};  // column totals
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::Label Label8{this, "Label8"};  // "X2="
  platform::ui::Label Label5{this, "Label5"};
  platform::ui::Label Label9{this, "Label9"};  // "Phi="
  platform::ui::Label Label6{this, "Label6"};
  platform::ui::Label Label10{this, "Label10"};  // "df="
  platform::ui::Label Label7{this, "Label7"};
  platform::ui::Label Label11{this, "Label11"};  // "p="
  platform::ui::Label Label12{this, "Label12"};
  platform::ui::Label Label13{this, "Label13"};  // the correction or error note
  platform::ui::ShapeControl Shape1{this, "Shape1"};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

  // The results read out, paced; nothing with speech off.
  void readkai();
  // The window's announcer of its own active control.
  void talkS(Text kind);

 protected:
  void design() override;

 private:
  void boxChanged(const platform::ui::TextBox& box);
  void boxKeyUp(const platform::ui::TextBox& box, int keyCode, int shift);
  void calckai();

  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmKAI& frmKAI();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmKAI>& frmKAISlot();

}  // namespace zob
