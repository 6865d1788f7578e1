#pragma once
// The range designation form. startRangeDesignation (sheet/range_start.h) opens it with the
// range's first corner in the range variables and the job kRangeDesignation; every key of Text5
// then moves the cursor (by one, to the ends, by half a page, or to a typed item or record), the
// range's second corner follows it, the sheet, the status boxes and the range mask are redrawn
// without a word, and the range is read out: its state, or what the released key asks for (the
// cell, the record, the range's contents, the guide). Enter (Command2) keeps the range, ordered and
// within the table, for the range commands; Esc (Command1) throws it away; Ctrl+Ins writes it to
// the clip file and throws it away.
//
// Expects the table open as file #1 with at least one record and the sheet laid out.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"

namespace zob {

using platform::Text;

class FrmHANI : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::Label Label6{this, "Label6"};              // the prompt the opener sets
  platform::ui::CommandButton Command1{this, "Command1"};  // cancel (Esc)
  platform::ui::TextBox Text1{this, "Text1"};              // first record
  platform::ui::TextBox Text2{this, "Text2"};              // last record
  platform::ui::TextBox Text3{this, "Text3"};              // first item
  platform::ui::TextBox Text4{this, "Text4"};              // last item
  platform::ui::TextBox Text5{this, "Text5"};              // takes the designation keys
  platform::ui::CommandButton Command2{this, "Command2"};  // finish (Enter)

  FrmHANI();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  // The four bounds written into Text1 .. Text4 as plain digits.
  void showBounds(long firstRecord, long lastRecord, int firstItem, int lastItem);
  // Speaks what yomiKind selects (0, the state of the range, between keys).
  void RangeYOMi();
  void talkS(Text& kind);
  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kText5Down, kText5Up };
  using Key = KeyRow<FormKeyPress<FrmHANI>, KeyStage>;
  static std::span<const Key> keys();
  // The read-out a key's release asks for, said after the redraw; any other key says the state
  // of the range.
  template <int readOut>
  static bool readsOut(const FormKeyPress<FrmHANI>& press) {
    press.form.yomiKind = readOut;
    return true;
  }

  void Text5_KeyDown(int keyCode, int shift);
  void Text5_KeyUp(int keyCode, int shift);
  void clipRange();
  void jumpToItemAndSay();
  void jumpToRecordAndSay();
  void Command1_Click();
  void Command2_Click();
  void boundBox_GotFocus(platform::ui::TextBox& box);
  void boundBox_LostFocus(platform::ui::TextBox& box);
  void jumpToItem();
  void jumpToRecord();
  Text stateOfRange() const;
  Text guide() const;

  int yomiKind = 0;
  FocusAnnouncer focus_;
};

// The form's default instance (loads it when it is not loaded).
FrmHANI& frmHANI();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmHANI>& frmHANISlot();

// What a read-out of the range's contents speaks: for each record from the smaller record bound
// to the larger, " ｷﾞｮｳ", its number and a blank, then the record's bytes from the start of the
// smaller item bound to the end of the larger, all taken as CP932 together. Reads file #1.
Text rangeContents(long firstRecord, long lastRecord, int firstItem, int lastItem);

}  // namespace zob
