/*
 * Shows one item's numbers over the designated records as a histogram or a class table, with the
 * statistics beside it. loadDistribution reads the values once and finds their limits,
 * computeClasses sorts them into classes_, and drawHistogram draws from that. The class buttons
 * repeat the last two steps and the height buttons only the drawing, so neither reads the file.
 * The sheet's job tells which view is up: Job::kNone means the bars. The spoken summary is put
 * together from the labels, so it follows what the window shows.
 */
#include "stats_groups/frm_dist.h"

#include <algorithm>

#include "editing/frm_mssg.h"
#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/number/format.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "sheet/cursor.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/group_distribution.h"
#include "storage/half_width.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"
#include "viewers/frm_help.h"

namespace zob {
namespace {

using platform::Format;
using platform::Str;
using platform::Trim;
using platform::Val;
using platform::ui::BoxStyle;
using platform::ui::Point;

constexpr int kMostClasses = 255;  // the class counts' slots
constexpr int kFewestClasses = 2;
// Five clicks on the stretch button take the bars from factor 1.0 to 2.0.
constexpr float kHeightStep = 0.2f;

// The chart, in twips of the picture: the base line, the axes' reach and the scale of the
// bars (10 across, 15 down per unit, the base line at 300 units).
constexpr double kAxisX = 1000;
// 300 units at 15 twips each; drawBars computes with the 300 directly, so the two must change
// together.
constexpr double kBaseY = 4500;
// The classes spread over 512 units of 10 twips from kAxisX, that is up to 6120, just inside this
// end.
constexpr double kAxisEndX = 6130;
// 100 percent at 15 twips per unit, before heightFactor is applied.
constexpr double kAxisHeight = 1500;
constexpr platform::ui::Color kBarColor = 7;

constexpr char16_t kMaxTitle[] = u"図表描記のためのﾃﾞｰﾀ最大値の入力";
constexpr char16_t kMaxPrompt[] = u"図表作成のため任意の最大値を入力して下さい。";
constexpr char16_t kMinPrompt[] = u"同じく、任意の最小値を入力して下さい。";

// A number typed into the range questions; "" and letters count 0.
double typedRangeNumber(const Text& answer) {
  return Val(toHalfWidthInput(answer));
}

Text noFigure() {
  return u" * ";
}

}  // namespace

FrmDIST::FrmDIST()
    : Form("frmDIST"),
      focus_(*this, nullptr, nullptr,
             {
                 {.control = &lblCR},
                 {.control = &cmdCLUP,
                  .words = [this] { return Label9.Caption() + kButtonWord; },
                  .repeat = Repeat::kOwn},
                 {.control = &Command1,
                  .words = [this] { return Label9.Caption() + kButtonWord; },
                  .repeat = Repeat::kOwn},
                 {.control = &Command2,
                  .words = [this] { return Label10.Caption() + kButtonWord; },
                  .repeat = Repeat::kOwn},
                 {.control = &Command3,
                  .words = [this] { return Label10.Caption() + kButtonWord; },
                  .repeat = Repeat::kOwn},
                 {.control = &Command5},
                 {.control = &Command4},
                 {.control = &Command7},
                 {.control = &Command6},
             }) {
  cmdCLUP.onClick = [this] { cmdCLUP_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  Command5.onClick = [this] { toggleTable(); };
  Command6.onClick = [this] { Command6_Click(); };
  Command7.onClick = [this] { bitmapDialogFor(Picture1).Show(); };
  lblCR.onClick = [this] { lblCR_Click(); };
  Label5.onClick = [this] { Label5_Click(); };
  // Every button says only its kind again, the class and height buttons included.
  for (platform::ui::CommandButton* button : {&cmdCLUP, &Command1, &Command2, &Command3})
    button->onKeyUp = [this](int& keyCode, int& shift) { buttonKeyUp(keyCode, shift); };
}

void FrmDIST::design() {
  setCaption(u"項目ﾃﾞｰﾀ（数値）度数分布");
  Move(0, 0, 9960, 6600);
  setKeyPreview(true);
  Picture1.Move(120, 840, 6615, 5055);
  Picture1.setBackColor(0xC0FFC0);
  Picture1.setAutoRedraw(true);
  // A fixed-pitch font, so columns padded with spaces line up when the class table is printed into
  // the picture.
  Picture1.setFontName(u"ＭＳ ゴシック");
  lblITEM.Move(120, 120, 6615, 255);
  lblFILE.Move(120, 420, 6615, 255);
  const std::pair<platform::ui::Label*, const char16_t*> captions[] = {
      {&Label7, u"記録"},
      {&Label8, u"～"},
      {&Label11, u"排除"},
      {&lblNT, u"N="},
      {&Label2, u"平均値="},
      {&Label3, u"SD="},
      {&Label4, u"u="},
      {&Label5, u"最大値="},
      {&Label6, u"最小値="},
      {&Label1, u"階級幅="},
      {&Label9, u"横軸(階級)区切"},
      {&Label10, u"縦軸倍率"},
  };
  for (auto [label, caption] : captions) label->setCaption(caption);
  // The figures stand in a column right of the picture, each caption before its value.
  const std::pair<platform::ui::Label*, platform::ui::Label*> rows[] = {
      {&Label7, &lblFST},  {&Label8, &lblLST},   {&Label11, &Label12}, {&lblNT, &lblN},
      {&Label2, &lblMEAN}, {&Label3, &lblSD},    {&Label4, &lblU},     {&Label5, &lblMAX},
      {&Label6, &lblMIN},  {&Label1, &lblWIDTH},
  };
  // Ten rows 300 apart run from 840 to 3540 and leave top at 3840 for the total. One more row
  // would push the total to 4140, where the class buttons begin.
  int top = 840;
  for (auto [caption, value] : rows) {
    caption->Move(6840, top, 900, 255);
    value->Move(7740, top, 2040, 255);
    top += 300;
  }
  lblTOTAL.Move(6840, top, 2940, 255);
  Label9.Move(6840, 4200, 1500, 255);
  cmdCLUP.setCaption(u"増加");
  cmdCLUP.Move(8400, 4140, 660, 375);
  Command1.setCaption(u"減少");
  Command1.Move(9120, 4140, 660, 375);
  Label10.Move(6840, 4620, 1500, 255);
  Command2.setCaption(u"伸張");
  Command2.Move(8400, 4560, 660, 375);
  Command3.setCaption(u"縮小");
  Command3.Move(9120, 4560, 660, 375);
  lblCR.setCaption(u"次項目(CR)");
  lblCR.setDefault(true);
  lblCR.Move(6840, 5040, 1440, 375);
  Command5.setCaption(u"棒ｸﾞﾗﾌ/表");
  Command5.Move(8340, 5040, 1440, 375);
  Command4.setCaption(u"ﾌｫｰﾑ印刷");
  Command4.Move(6840, 5520, 960, 375);
  Command7.setCaption(u"ﾋﾟｸﾁｬｰ保存");
  Command7.Move(7860, 5520, 960, 375);
  Command6.setCaption(u"終(ESC)");
  Command6.setCancel(true);
  Command6.Move(8880, 5520, 900, 375);
  // The tab order follows this list, with the next-item button first.
  int tab = 0;
  for (platform::ui::CommandButton* button : {&lblCR, &cmdCLUP, &Command1, &Command2, &Command3,
                                              &Command5, &Command4, &Command7, &Command6})
    button->setTabIndex(tab++);
}

platform::ui::FormSlot<FrmDIST>& frmDISTSlot() {
  static platform::ui::FormSlot<FrmDIST> slot;
  return slot;
}
FrmDIST& frmDIST() {
  return frmDISTSlot()();
}

void FrmDIST::Form_Load() {
  const SheetState& sh = sheet();
  // The range may have been designated backwards: 50 to 10 becomes 10 to 50, which the reading and
  // the record count in showFigures rely on.
  if (sh.rangeFirstRecord != 0) {
    distFirstRecord = std::min(sh.rangeFirstRecord, sh.rangeLastRecord);
    distLastRecord = std::max(sh.rangeFirstRecord, sh.rangeLastRecord);
  } else {
    distFirstRecord = 1;
    distLastRecord = recordCount(storage(), kTableFile);
  }
  const SpeechState& sp = speech();
  const int item = storage().currentItem;
  if (sp.speechMode != 0) {
    platform::waitSeconds(sp.talkInterval);
    Text said = u"。ｺｳﾓｸ" + Str(item) + u"ﾉﾌﾞﾝﾌﾟﾋｮｳｻｸｾｲﾁｭｳ";
    announce(said);
  }
  // This also shows the window, so it is already visible while the load event is still running.
  loadDistribution(item);
  if (sp.speechMode != 0) {
    platform::waitSeconds(sp.talkInterval);
    Text said = sp.talkPause + Str(item) + u"ﾌﾞﾝﾌﾟﾋｮｳｻｸｾｲ完了｡ｷｬﾗｸﾀｷｰｦ ｵｽﾄ ﾅｲﾖｳｶﾞ ﾖﾐｱｹﾞﾗﾚﾏｽ｡";
    announce(said);
    platform::waitSeconds(0.5);
  }
}

// However the window goes, the sheet is brought up to date with the range kept; the end button
// clears it after.
void FrmDIST::Form_Unload(int&) {
  // Runs on each way of closing. Command6_Click clears the range only after Unload, so the range
  // is still set here.
  endJob(1);
  sheet().job = Job::kNone;
}

// A letter from E to Z reads the distribution out.
std::span<const FrmDIST::Key> FrmDIST::keys() {
  static const Key rows[] = {
      {KeyStage::kFormDown, {'E', 0, 'Z'}, nullptr, ends<&FrmDIST::readup>},
      {KeyStage::kButtonUp, kSayAgain, nullptr, ends<sayFocusedButton<FrmDIST>>},
  };
  return rows;
}

KeyTableView FrmDIST::keyView() {
  return viewOf("frmDIST", keys());
}

void FrmDIST::Form_KeyDown(int& keyCode, int& shift) {
  // The window's own keys come first; a key taken here never reaches the common handler.
  if (runKeys(keys(), KeyStage::kFormDown, {*this, keyCode, shift})) return;
  commonFormKeyDown(*this, keyCode, shift,
                    speech().talkPause + u"ﾅﾆｶﾉ　ｷｬﾗｸﾀｷｰ　ｦ　ｵｽﾄ　ﾅｲﾖｳｶﾞﾖﾏﾚﾏｽ", {});
}

void FrmDIST::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmDIST::talkS(Text& kind) {
  focus_.talkS(kind);
}

void FrmDIST::buttonKeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift});
}

void FrmDIST::readup() {
  if (!speakingAndPaced()) return;
  const SpeechState& sp = speech();
  // Built from the captions and not from classes_, so after an item without numbers it reads N as
  // 0 and the placeholders, not the figures of the item before.
  Text said = sp.talkTag3 + lblITEM.Caption() + u"ﾉ　ﾌﾞﾝﾌﾟ" + u"。ﾃﾞｰﾀｽｳ(N)は" + lblN.Caption() +
              u"。排除ﾃﾞｰﾀｽｳ" + Label12.Caption() + u"。" + lblTOTAL.Caption() + u"。平均値は" +
              lblMEAN.Caption() + u"。ｻｲﾀﾞｲﾁは" + lblMAX.Caption() + u"。最小値は" +
              lblMIN.Caption() + u"。標準偏差(SD)ﾜ" + lblSD.Caption() + u"。ｻﾝﾌﾟﾙﾄｼﾃﾉ標準偏差(u)ﾜ" +
              lblU.Caption() + u"。階級幅　ｽﾅﾜﾁ　横軸の区切り幅　は" + lblWIDTH.Caption() +
              sp.talkPause + u"度数表示ｺﾏﾝﾄﾞﾎﾞﾀﾝのｸﾘｯｸで度数ﾋｮｳが　ﾖﾏﾚﾏｽ";
  talk(said);
}

// --- the buttons ---------------------------------------------------------------------------

// At the most classes the counts can hold, a beep and nothing redrawn, as at the fewest.
void FrmDIST::cmdCLUP_Click() {
  Picture1.Cls();
  // 254 classes still grow to 255; the next click stops here.
  if (distClassCount + 1 > kMostClasses) {
    distClassCount = kMostClasses;
    platform::ui::Beep();
    return;
  }
  ++distClassCount;
  // Counts the held values again with the new number of classes; the file is not read.
  computeClasses();
  drawHistogram();
}

void FrmDIST::Command1_Click() {
  Picture1.Cls();
  // From 3 classes a click goes to 2, and the next one stops here.
  if (distClassCount - 1 < kFewestClasses) {
    distClassCount = kFewestClasses;
    platform::ui::Beep();
    return;
  }
  --distClassCount;
  computeClasses();
  drawHistogram();
}

void FrmDIST::Command2_Click() {
  Picture1.Cls();
  // Only the drawing depends on the factor, so the classes are not counted again: at 1.2 a 50
  // percent bar grows from 750 to 900 twips.
  heightFactor += kHeightStep;
  drawHistogram();
}

void FrmDIST::Command3_Click() {
  Picture1.Cls();
  heightFactor -= kHeightStep;
  drawHistogram();
}

// The picture goes to the page as the form's background while the form is printed; then the
// other view is shown.
void FrmDIST::Command4_Click() {
  Picture1.setPicture(Picture1.Image());
  // The failure is caught here so that the background picture is removed below in either case.
  try {
    PrintForm();
  } catch (const platform::RuntimeError&) {
    platform::ui::MsgBox(u"フォームの印刷ができません。");
  }
  Picture1.setPicture({});
  toggleTable();
}

void FrmDIST::Command6_Click() {
  // Form_Unload runs inside this call and needs the range, which is why clearRange comes later.
  Unload();
  closeMoveDialog();
  SheetState& sh = sheet();
  sh.job = Job::kNone;
  sh.clearRange();
  StorageState& st = storage();
  // Brings back the page of the record the cursor stands on before the status boxes and the sheet
  // are refreshed from it.
  loadPage(storage(), st.currentRecord);
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
  refreshSheet(st.currentItem);
  setMainCaption();
}

void FrmDIST::lblCR_Click() {
  Picture1.Cls();
  ++distItem;
  // Item numbers run from 0 to itemCount inclusive: with 12 items, 12 is followed by 0.
  if (distItem > storage().itemCount) distItem = 0;
  loadDistribution(distItem);
}

// The typed limits hold until the next item is read; nothing is redrawn now. Esc at either
// question leaves the limits as they were; two equal limits, which make no classes, are told and
// asked again.
void FrmDIST::Label5_Click() {
  for (;;) {
    const Text top = askText(Str(distMax) + kMaxPrompt, kMaxTitle, u"");
    if (top.empty()) return;
    const Text bottom = askText(kMinPrompt, kMinTitle, u"");
    if (bottom.empty()) return;
    // Letters count as 0, so "abc" and "5" are accepted as the limits 0 and 5.
    const double typedMax = typedRangeNumber(top), typedMin = typedRangeNumber(bottom);
    if (typedMax != typedMin) {
      distMax = typedMax;
      distMin = typedMin;
      break;
    }
    platform::ui::Beep();
    msgOK(u"最大値と最小値が同じです。違う値を入力して下さい", kMaxTitle);
  }
  // The two answers may come in either order: a maximum of 10 and a minimum of 50 give the range
  // 10 to 50.
  if (distMin > distMax) swapValues(distMin, distMax);
  // Calls the free function because the limits are already known to differ. The table, or the next
  // class or height button, shows the result; leaving the table reads the item again and returns
  // to the limits found in the data.
  classes_ = zob::computeClasses(itemValues_, distMax, distMin, distClassCount);
}

// --- reading and classes -------------------------------------------------------------------

// The file must hold what was typed into the current record before its cells are counted.
void FrmDIST::loadDistribution(int item) {
  Show();
  distItem = item;
  // Each read starts again from 15 classes and factor 1, so changes made for one item do not carry
  // over to the next.
  distClassCount = 15;
  heightFactor = 1.0f;
  try {
    writeBackRecord();
    itemValues_ = readItemValues(item, distFirstRecord, distLastRecord);
  } catch (const platform::RuntimeError& failure) {
    reportFailure(failure);
    // A failed write or read is treated as an item without numbers, so the values of the item
    // before are not shown under the new name.
    itemValues_ = ItemNumbers();
  }
  // With no number the limits and counts of before stay: the buttons redraw from them.
  if (itemValues_.values.empty()) {
    platform::ui::Beep();
    msgOK(u"数値データ数が０個なので分布表は描けません", u"データ個数不足");
    showNoFigures();
    return;
  }
  const ValueRange range = findValueRange(itemValues_);
  distMax = range.max;
  distMin = range.min;
  computeClasses();
  drawHistogram();
}

// Makes sure the limits differ and stand in order before the values are classed. The question
// comes before the swap because its answers can leave the minimum above the maximum.
void FrmDIST::computeClasses() {
  if (distMax == distMin) askChartRangeForEqualValues();
  if (distMin > distMax) swapValues(distMin, distMax);
  // zob:: picks the free function; without it the name would mean this member.
  classes_ = zob::computeClasses(itemValues_, distMax, distMin, distClassCount);
}

// An empty or 0 answer for the maximum, or a maximum equal to the common value with an empty or
// 0 minimum, gives the range value - 1 .. value: the classes never have a width of 0.
void FrmDIST::askChartRangeForEqualValues() {
  // With every value 5: answers 10 and 2 give 2 to 10; 10 and then nothing give 5 to 10; nothing
  // at once gives 4 to 5. Answers 10 and 10 are equal again, so the question returns, now naming
  // 10.
  while (distMax == distMin) {
    const double typedMax = typedRangeNumber(
        askText(Str(distMax) + u"でﾃﾞｰﾀがみな同じです" + kMaxPrompt, kMaxTitle, u""));
    // Val gives 0 for an empty answer too, so a typed 0 and a cancelled question both end the
    // asking.
    if (typedMax == 0) break;
    distMax = typedMax;
    const double typedMin = typedRangeNumber(askText(kMinPrompt, kMinTitle, u""));
    if (typedMin == 0) break;
    distMin = typedMin;
  }
  if (distMax == distMin) distMin = distMax - 1;
}

// --- drawing -------------------------------------------------------------------------------

void FrmDIST::drawHistogram() {
  // Draws over whatever the picture holds, so handlers that redraw call Cls first. The axes come
  // before the bars, which then cover them where they meet.
  drawAxes();
  drawBars();
  showFigures();
}

void FrmDIST::drawAxes() {
  const int k = distClassCount;
  Picture1.Line({kAxisX, kBaseY}, {kAxisX, kBaseY - kAxisHeight * heightFactor}, 0);
  Picture1.Line({kAxisX, kBaseY}, {kAxisEndX, kBaseY}, 0);
  // Dividing by k + 1 leaves a gap before the first tick and after the last. With 15 classes the
  // spacing is 32 units, so the ticks stand at 1320, 1640 and so on up to 5800.
  const float spacing = 512.0f / static_cast<float>(k + 1);
  for (int i = 1; i <= k; ++i) {
    const double x = kAxisX + 10 * i * spacing;
    Picture1.Line({x, kBaseY}, {x, kBaseY + 60}, 0);
    // Only the first and last ticks get their class mark, since the spacing shrinks as classes are
    // added and the numbers would run into each other.
    if (i != 1 && i != k) continue;
    Picture1.setCurrentX(x);
    Picture1.setCurrentY(kBaseY + 105);
    Picture1.Print(Trim(Str(static_cast<float>(classMark(classes_, i)))));
  }
  for (int j = 1; j <= 10; ++j) {
    // One tick for each 10 percent: 150 twips apart at factor 1, 180 at factor 1.2, in step with
    // the bars.
    const double y = kBaseY - 150 * j * heightFactor;
    Picture1.Line({kAxisX, y}, {kAxisX + 40, y}, 0);
  }
  // Ten units above the 100 percent tick: at factor 1 this is 190, so the text starts at 2850 and
  // the tick is at 3000.
  const double top = 300 - 110 * heightFactor;
  // Leaves the label out once it would start above the picture. At factor 2.6 top is 14 and it is
  // still printed; at 2.8 top is -8 and it is skipped.
  if (top / 16 + 1 >= 1 && top / 16 + 1 <= 25) {
    Picture1.setCurrentX(420);
    Picture1.setCurrentY(15 * top);
    Picture1.Print(u"100%");
  }
  Picture1.setCurrentX(650);
  // Fixed, unlike the 100 percent label, because the base line does not move with the factor.
  Picture1.setCurrentY(4380);
  Picture1.Print(u"0%");
}

// Neighbouring bars touch; the bar of class i is centred on its tick.
void FrmDIST::drawBars() {
  // Without any counted value the share below would divide by 0.
  if (classes_.n == 0) return;
  const int k = distClassCount;
  const float spacing = 512.0f / static_cast<float>(k + 1);
  for (int i = 1; i <= k; ++i) {
    // The class's share of the counted values, not of the records: a quarter of them gives 25, or
    // 30 at factor 1.2.
    const float percent = classes_.count(i) / classes_.n * 100 * heightFactor;
    // Half a spacing to each side of the tick: with 15 classes the first bar runs from 1160 to
    // 1480, where the second begins. A height of 25 puts the top at 15 * 275 = 4125, which is 375
    // twips above the base.
    Picture1.Line({10 * (100 + i * spacing - spacing / 2), kBaseY},
                  {10 * (100 + i * spacing + spacing / 2), 15 * (300 - percent)}, kBarColor,
                  BoxStyle::kFilledBox);
  }
}

void FrmDIST::showFigures() {
  const StorageState& st = storage();
  lblITEM.setCaption(Format(distItem, u"項目 ###:") +
                     platform::Left(Trim(st.itemName[distItem]), 70));
  lblTOTAL.setCaption(u" 合計=" + Str(classes_.total));
  lblN.setCaption(Str(classes_.n));
  lblMEAN.setCaption(Str(classes_.mean));
  lblSD.setCaption(Str(classes_.sd));
  lblU.setCaption(Str(classes_.u));
  lblMAX.setCaption(Str(distMax));
  lblMIN.setCaption(Str(distMin));
  lblWIDTH.setCaption(Str(classes_.classWidth));
  showRecordLabels();
  // Both end records belong to the range, hence the + 1: records 1 to 100 with 92 numbers give 8
  // excluded.
  Label12.setCaption(
      Format(static_cast<double>(distLastRecord - distFirstRecord + 1) - classes_.n, u"= ###0"));
}

void FrmDIST::showNoFigures() {
  const StorageState& st = storage();
  lblITEM.setCaption(Format(distItem, u"項目 ###:") +
                     platform::Left(Trim(st.itemName[distItem]), 70));
  lblTOTAL.setCaption(u" 合計=0");
  lblN.setCaption(u"0");
  // The held limits and classes may still belong to an earlier item, so placeholders are shown in
  // their place.
  for (platform::ui::Label* label : {&lblMEAN, &lblSD, &lblU}) label->setCaption(u" *  ");
  for (platform::ui::Label* label : {&lblMAX, &lblMIN, &lblWIDTH}) label->setCaption(noFigure());
  showRecordLabels();
  // No cell counted as a number, so the excluded records are the whole range.
  Label12.setCaption(Format(distLastRecord - distFirstRecord + 1, u"= ###0"));
}

void FrmDIST::showRecordLabels() {
  const StorageState& st = storage();
  lblFILE.setCaption(st.fileDrive + u":" + st.filePath);
  lblFST.setCaption(Format(distFirstRecord, u"####"));
  lblLST.setCaption(Format(distLastRecord, u"####"));
}

// --- the class table -----------------------------------------------------------------------

// Leaving the table reads the item again from the file, back to the bar graph.
void FrmDIST::toggleTable() {
  Picture1.Cls();
  SheetState& sh = sheet();
  // Any job other than kNone is taken to mean that the table is showing. It is reset before the
  // reload, so the next press opens the table again.
  if (sh.job != Job::kNone) {
    sh.job = Job::kNone;
    loadDistribution(distItem);
    return;
  }
  sh.job = Job::kDistributionTable;
  // Made from the classes as they stand, so limits typed at the maximum label and a changed class
  // count show up in it.
  const std::vector<Text> lines = classTable(classes_, distClassCount);
  for (const Text& line : lines) Picture1.Print(line);
  // The viewer serves only to have the table read out; without speech the picture is enough.
  if (speech().speechMode == 0) return;
  Text text;
  for (size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    // The break goes between lines only, so the text does not end in an empty line.
    if (i + 1 < lines.size()) text += u"\r\n";
  }
  // Put back once the modal viewer closes, so the next press still finds the table showing
  // whatever happened to the job meanwhile.
  const Job savedJob = sh.job;
  FrmHelp& viewer = frmHelp();
  viewer.setCaption(u"度数ﾌﾞﾝﾌﾟﾋｮｳ");
  viewer.RichTextBox1.setText(text);
  viewer.Show(platform::ui::vbModal);
  sheet().job = savedJob;
  // Returns the focus to the next-item button, so Enter goes on to the following item.
  lblCR.SetFocus();
}

}  // namespace zob
