/*
 * Shows a finished summary in a window, reads it aloud and prints it. The labels are the only
 * store of the figures: whoever opens the window fills them, and the spoken text is put together
 * from what they show at that moment. Keys go through the window's own table first and then to the
 * common cell and record keys. Speech leaves through the focus announcer, and the OK button
 * unloads the window before it ends the job.
 */
#include "stats_correlation/frm_mean.h"

#include "platform/error.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/printer.h"
#include "sheet/range_masks.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"

namespace zob {

FrmMEAN::FrmMEAN()
    : Form("frmMEAN"),
      focus_(*this, nullptr, nullptr, {{.control = &Command2}, {.control = &Command1}}) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void FrmMEAN::design() {
  setKeyPreview(true);
  setCaption(u"平均値、標準偏差");
  Move(0, 0, 6600, 6000);
  struct Row {
    platform::ui::Label& caption;
    const char16_t* text;
    platform::ui::Label& value;
  };
  // Each row ties a caption to the label that holds its value. summaryText names the same value
  // labels in its own sentences, so a change of pairing or order here has to be made there too.
  const Row rows[] = {
      {Label3, u"合計", Label13},
      {Label2, u"平均", Label14},
      {Label4, u"SD", Label15},
      {Label5, u"SD-1", Label16},
      {Label6, u"N", Label17},
      {Label22, u"未記入", Label23},
      {Label7, u"最大値－最小値", Label18},
      {Label8, u"SD+.5 - SD-.5", Label19},
      {Label9, u"SD+1.0 - SD-1.0", Label20},
      {Label10, u"SD+1.5 - SD-1.5", Label21},
  };
  // Ten rows of 360 bring top to 4680, where the run's title goes, with the buttons 480 below it.
  // They end at 5655 of the window's 6000, so one more row would push them past that height.
  int top = 1080;
  for (const Row& row : rows) {
    row.caption.setCaption(row.text);
    row.caption.Move(120, top, 2400, 300);
    row.value.Move(2640, top, 3600, 300);
    top += 360;
  }
  Label1.setCaption(u"項目");
  Label1.Move(120, 120, 1000, 300);
  Text3.Move(1200, 120, 800, 300);
  Label25.Move(2160, 120, 4000, 300);
  Label11.setCaption(u"記録番号");
  Label11.Move(120, 540, 1000, 300);
  Text1.Move(1200, 540, 1200, 300);
  Label24.setCaption(u"～");
  Label24.Move(2520, 540, 300, 300);
  Text2.Move(2880, 540, 1200, 300);
  Label12.Move(120, top, 6200, 300);
  Command2.setCaption(u"OK");
  Command2.setDefault(true);
  Command2.Move(120, top + 480, 1455, 495);
  Command1.setCaption(u"ﾌﾟﾘﾝﾄｱｳﾄ");
  Command1.Move(1680, top + 480, 1455, 495);
}

// The guide key says the summary rather than the caption; Alt+N and Alt+M are the common ones.
std::span<const FrmMEAN::Key> FrmMEAN::keys() {
  using S = KeyStage;
  // Static because the returned span only points at the rows and must outlive the call.
  static const Key rows[] = {
      {S::kFormDown, kGuideKey, nullptr, ends<&FrmMEAN::saySummary>},
  };
  return rows;
}

// Built from the same rows that handle the keys, so the key guides follow any change to the table.
KeyTableView FrmMEAN::keyView() {
  return viewOf("frmMEAN", keys());
}

void FrmMEAN::Form_KeyDown(int& keyCode, int& shift) {
  // A key taken by the table stops here and does not reach the common keys.
  if (runKeys(keys(), KeyStage::kFormDown, {*this, keyCode, shift})) return;
  cellOrRecordKey(keyCode, shift);
}

void FrmMEAN::saySummary() {
  talkS(summaryText());
}

void FrmMEAN::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmMEAN::talkS(Text kind) {
  focus_.talkS(kind);
}

// Every figure but the run's title, each after its name.
Text FrmMEAN::summaryText() const {
  using platform::Trim;
  // Trim takes off the blank that stands before a non-negative number in the labels.
  return speech().talkTag3 + Caption() + u" " + Trim(Text3.Text()) + u" " + Label25.Caption() +
         u"項目の集計結果が表示されています. " + u"集計対象記録ﾊﾝｲは" + Trim(Text1.Text()) +
         u"から" + Trim(Text2.Text()) + u" " + u"合計は" + Trim(Label13.Caption()) + u" " +
         u"平均は" + Trim(Label14.Caption()) + u" " + u"SDは" + Trim(Label15.Caption()) + u" " +
         u"nﾏｲﾅｽ1で割ったSDは" + Trim(Label16.Caption()) + u" " + u"Nは" + Trim(Label17.Caption()) +
         u" " + u"データ未記入は" + Trim(Label23.Caption()) + u" " + u"最大値と最小値は" +
         Trim(Label18.Caption()) + u" " + u"SDﾌﾟﾗｽﾏｲﾅｽ0.5SDのハンイは" + Trim(Label19.Caption()) +
         u" " + u"SDﾌﾟﾗｽﾏｲﾅｽ1.0SDのハンイは" + Trim(Label20.Caption()) + u" " +
         u"SDﾌﾟﾗｽﾏｲﾅｽ1.5SDのハンイは" + Trim(Label21.Caption()) + u" ";
}

// A printer that fails is told; the window stays for another try.
void FrmMEAN::Command1_Click() {
  try {
    PrintForm();
  } catch (const platform::RuntimeError& failure) {
    // Only the printer error is answered with a message; any other failure goes on to the caller
    // unchanged.
    if (failure.number() != platform::ui::kPrinterError) throw;
    reportByMessage(u"プリンタエラーです。プリンタをチェックしてください", u"プリンタエラー");
  }
}

void FrmMEAN::Command2_Click() {
  Unload();
  endJob(1);
}

platform::ui::FormSlot<FrmMEAN>& frmMEANSlot() {
  // Created on the first call and shared by all later ones, so there is one default window.
  static platform::ui::FormSlot<FrmMEAN> slot;
  return slot;
}
FrmMEAN& frmMEAN() {
  return frmMEANSlot()();
}

}  // namespace zob
