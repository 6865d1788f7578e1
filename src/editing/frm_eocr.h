#pragma once
// The text conversion: rewrites the texts of cells in place, removing blanks, turning digits,
// letters and symbols or katakana to half or full width and letters to lower or upper case
// (text_conversion.h), in the cursor's item (Check1 off) or in all items (on), over the records
// of the designated range or of the whole table. One by one (Check9 off) each cell that would
// change is shown on the sheet and asked about; continuously (on) every such cell is converted
// without a question. A cell is compared without its blanks at both ends, and a converted text
// is fitted to its item's width and alignment.
//
// The main window's command switches Command1 and Command2 on and shows the window modeless. It
// stays open after a run, with its boxes as they were, so the user may change them and run
// again; Command2 (Esc) closes it and clears the range. The boxes of a pair (half and full
// width, lower and upper case) exclude each other.
//
// One by one, each "yes" writes its record at once; cancel ends the run where it is, with the
// cells answered so far written and the cursor on the cell asked about. A continuous run writes
// through the table's work file (cell_rewrite.h). A run cannot be interrupted otherwise.

#include "editing/text_conversion.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "speech/focus_announce.h"

namespace zob {

struct CellBlock;

class FrmEOCR : public platform::ui::Form {
 public:
  FrmEOCR();

  // in tab order
  platform::ui::CheckBox Check2{this, "Check2"};           // remove every blank
  platform::ui::CheckBox Check3{this, "Check3"};           // alphanumerics to half width
  platform::ui::CheckBox Check4{this, "Check4"};           // alphanumerics to full width
  platform::ui::CheckBox Check5{this, "Check5"};           // katakana to half width
  platform::ui::CheckBox Check6{this, "Check6"};           // katakana to full width
  platform::ui::CheckBox Check7{this, "Check7"};           // lower case
  platform::ui::CommandButton Command1{this, "Command1"};  // run
  platform::ui::CommandButton Command2{this, "Command2"};  // close (Esc)
  platform::ui::CheckBox Check8{this, "Check8"};           // upper case
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::CheckBox Check1{this, "Check1"};  // all items; off: the cursor's item
  platform::ui::CheckBox Check9{this, "Check9"};  // continuous; off: ask before each change

  void Form_KeyDown(int& keyCode, int& shift) override;
  // The window's announcer of its own active control.
  void talkS(Text& kind);

 protected:
  void design() override;

 private:
  enum class RunEnd { kDone, kStopped };

  void Command1_Click();
  void Command2_Click();
  // A box of a pair checked unchecks its partner, without a word: the user hears the box
  // pressed.
  void pairClicked(platform::ui::CheckBox& box, platform::ui::CheckBox& partner);
  void sayBox(const platform::ui::CheckBox& box);

  TextConversions conversions() const;
  void run();
  RunEnd askCellByCell(const CellBlock& block);
  // Shows the cell with its converted text in the cell box and asks; dialogAnswer.
  int askAbout(long record, int item, const Text& old, const Text& converted);
  void writeCell(long record, int item, const Text& converted);

  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmEOCR& frmEOCR();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmEOCR>& frmEOCRSlot();

}  // namespace zob
