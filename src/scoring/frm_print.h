#pragma once
// The data printing dialog: prints the records of the designated range, or of the whole table,
// one line per record with the chosen items at their byte columns (data_listing.h), optionally
// after a list and a staircase of the item names (Check1) and between ruled lines (Check2), in
// a font size chosen by the table's width or the smallest one for 10-inch paper (Check3).
//
// The main window's print command shows it modeless. Execute prints inside its handler with the
// progress dialog shown, yielding before each record: the dialog's stop ends the printer's
// document where it is (no bottom rule), closes the dialog and ends the job keeping the range.
// While a print runs the window's own Execute, Cancel and close box do nothing. Closed by its
// frame otherwise, it leaves no job behind. "すべて印字" first writes
// the whole table into the range bounds, the range kind unchanged. A printer fault ends the job
// as a stop would and is told (print_faults.h). Cancel ends the printer's document and closes
// the window, the range kept.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/option_button.h"
#include "speech/focus_announce.h"

namespace zob {

struct ListedItems;

class FrmPRINT : public platform::ui::Form {
 public:
  FrmPRINT();

  // in tab order
  platform::ui::OptionButton Option1{this, "Option1"};  // the designated range
  platform::ui::OptionButton Option2{this, "Option2"};  // the whole table
  platform::ui::OptionButton Option3{this, "Option3"};  // several blocks: never enabled
  platform::ui::CheckBox Check1{this, "Check1"};        // the item header
  platform::ui::CheckBox Check2{this, "Check2"};        // ruled lines
  platform::ui::CheckBox Check3{this, "Check3"};        // 10-inch paper
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};

  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void talkS(Text& kind);

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  Text optionWords(const platform::ui::OptionButton& option) const;

  // The whole print; false when it was stopped or failed, which ended the job already.
  bool printData(long firstRecord, long lastRecord, int firstItem, int lastItem);
  void printItemHeader(const ListedItems& items);
  void printRecords(long firstRecord, long lastRecord, const ListedItems& items, bool& stopped);

  bool printing_ = false;
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmPRINT& frmPRINT();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmPRINT>& frmPRINTSlot();

}  // namespace zob
