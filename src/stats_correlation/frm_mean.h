#pragma once
// The summary of one scored item: the scoring form fills its boxes and value labels with number
// texts as they stand (a blank before a non-negative number) and shows it modally. It computes
// nothing itself. OK (Enter) closes it and ends the job, keeping the range designation; its close
// box only closes it, and Esc does nothing. Ctrl+Shift+A reads the summary aloud; "ﾌﾟﾘﾝﾄｱｳﾄ"
// prints the window as it looks on one page, silently.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"

namespace zob {

class FrmMEAN : public platform::ui::Form {
 public:
  FrmMEAN();

  // The focus starts on OK: the buttons come first in the tab order.
  platform::ui::CommandButton Command2{this, "Command2"};  // "OK"
  platform::ui::CommandButton Command1{this, "Command1"};  // "ﾌﾟﾘﾝﾄｱｳﾄ"
  platform::ui::Label Label1{this, "Label1"};              // "項目"
  platform::ui::TextBox Text3{this, "Text3"};              // the item's number
  platform::ui::Label Label25{this, "Label25"};            // the item's name
  platform::ui::Label Label11{this, "Label11"};            // "記録番号"
  platform::ui::TextBox Text1{this, "Text1"};              // first record of the range
  platform::ui::Label Label24{this, "Label24"};            // "～"
  platform::ui::TextBox Text2{this, "Text2"};              // last record of the range
  platform::ui::Label Label3{this, "Label3"};              // "合計"
  platform::ui::Label Label13{this, "Label13"};
  platform::ui::Label Label2{this, "Label2"};  // "平均"
  platform::ui::Label Label14{this, "Label14"};
  platform::ui::Label Label4{this, "Label4"};  // "SD"
  platform::ui::Label Label15{this, "Label15"};
  platform::ui::Label Label5{this, "Label5"};  // "SD-1"
  platform::ui::Label Label16{this, "Label16"};
  platform::ui::Label Label6{this, "Label6"};  // "N"
  platform::ui::Label Label17{this, "Label17"};
  platform::ui::Label Label22{this, "Label22"};  // "未記入"
  platform::ui::Label Label23{this, "Label23"};
  platform::ui::Label Label7{this, "Label7"};  // "最大値－最小値"
  platform::ui::Label Label18{this, "Label18"};
  platform::ui::Label Label8{this, "Label8"};  // "SD+.5 - SD-.5"
  platform::ui::Label Label19{this, "Label19"};
  platform::ui::Label Label9{this, "Label9"};  // "SD+1.0 - SD-1.0"
  platform::ui::Label Label20{this, "Label20"};
  platform::ui::Label Label10{this, "Label10"};  // "SD+1.5 - SD-1.5"
  platform::ui::Label Label21{this, "Label21"};
  platform::ui::Label Label12{this, "Label12"};  // the title of the run

  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

  // The window's announcer of its own active control; the summary is read through it too.
  void talkS(platform::Text kind);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kFormDown };
  using Key = KeyRow<FormKeyPress<FrmMEAN>, KeyStage>;
  static std::span<const Key> keys();
  void saySummary();
  void Command1_Click();
  void Command2_Click();
  platform::Text summaryText() const;

  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmMEAN& frmMEAN();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmMEAN>& frmMEANSlot();

}  // namespace zob
