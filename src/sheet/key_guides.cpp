/*
 * Turns constant tables of shortcuts into guide screens that show each key and speak it. The
 * KeyGuide constructor creates a button per table row, the labels the rows share and the headings;
 * design() then looks up the words, sets the captions and the tab order, and places everything in
 * a column or in one row. Creation must come first, because the later steps reach the controls by
 * their index in the tables, and captions must come before the column layout, which measures them.
 * Focus handlers build speech from the captions shown, and both back buttons end in
 * backToCellBox().
 */
#include "sheet/key_guides.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "editing/frm_hani.h"
#include "platform/ui/keys.h"
#include "platform/ui/label_lines.h"
#include "sheet/cell_keys.h"
#include "sheet/form1.h"
#include "sheet/sheet_redraw.h"
#include "speech/common_keys.h"
#include "speech/speech.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The modifiers as the screens say them (two half-width blanks after most, one ideographic
// space before a digit).
constexpr char16_t kNone[] = u"";
constexpr char16_t kAltWords[] = u"ｱﾙﾄﾌﾟﾗｽ  ";
// Has no trailing blanks, unlike the other Alt prefix; the two arrow rows that use it give a
// spoken word of their own in place of the arrow sign.
constexpr char16_t kAltArrow[] = u"ｱﾙﾄﾌﾟﾗｽ";
constexpr char16_t kShiftCtrl[] = u"ｼﾌﾄﾌﾟﾗｽｺﾝﾄﾛｰﾙ  ";
constexpr char16_t kFunction[] = u"ﾌｧﾝｸｼｮﾝ  ";
constexpr char16_t kCtrlWords[] = u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ  ";
constexpr char16_t kCtrlDigit[] = u"ｺﾝﾄﾛｰﾙﾌﾟﾗｽ　";
constexpr char16_t kShiftWords[] = u"ｼﾌﾄﾌﾟﾗｽ  ";

constexpr long kRed = 0x0000FF;  // &H00BBGGRR

// A key of the cell box.
constexpr GuideWords boxKey(int keyCode, int shift) {
  // Keeps the table's accessor and the key, not the words, so the row can be a compile-time
  // constant; the words are looked up when design() calls functionWords().
  return keyOf(cellBoxKeyView, keyCode, shift);
}

// A key of the main window's menu bar.
constexpr GuideWords menuKey(int keyCode, int shift) {
  return keyOf(menuBarKeyView, keyCode, shift);
}

namespace key = platform::ui::key;
using platform::ui::shiftMask::kAlt;
using platform::ui::shiftMask::kCtrl;
using platform::ui::shiftMask::kCtrlShift;
using platform::ui::shiftMask::kShift;

// Row order is tab order and also screen order. Rows that name one label must stand next to each
// other, as Command24 and Command25 do with Label24: layOutInColumn() compares a key's label only
// with that of the key just before it.
constexpr GuideKey kAltKeys[] = {
    {"Command1", u"F", kAltWords, "Label3", menuKey('F', kAlt)},
    {"Command2", u"J", kAltWords, "Label4", menuKey('J', kAlt)},
    {"Command3", u"Y", kAltWords, "Label5", menuKey('Y', kAlt)},
    {"Command4", u"K", kAltWords, "Label6", menuKey('K', kAlt)},
    {"Command5", u"H", kAltWords, "Label7", menuKey('H', kAlt)},
    {"Command6", u"E", kAltWords, "Label8", menuKey('E', kAlt)},
    {"Command7", u"S", kAltWords, "Label9", menuKey('S', kAlt)},
    {"Command8", u"P", kAltWords, "Label10", menuKey('P', kAlt)},
    {"Command9", u"O", kAltWords, "Label11", menuKey('O', kAlt)},
    {"Command10", u"T", kAltWords, "Label12", menuKey('T', kAlt)},
    {"Command11", u"L", kAltWords, "Label13", menuKey('L', kAlt)},
    {"Command12", u"Z", kAltWords, "Label14", menuKey('Z', kAlt)},
    {"Command19", u"G", kAltWords, "Label21", boxKey('G', kAlt)},
    {"Command26", u"N", kAltWords, "Label25", boxKey('N', kAlt)},
    {"Command27", u"M", kAltWords, "Label26", boxKey('M', kAlt)},
    {"Command24", u"↓", kAltArrow, "Label24", boxKey(key::kDown, kAlt), u"ｼﾀﾔｼﾞﾙｼ"},
    {"Command25", u"↑", kAltArrow, "Label24", boxKey(key::kUp, kAlt), u"ｳｴﾔｼﾞﾙｼ"},
    {"Command21", u"F12", kFunction, "Label29", boxKey(key::kF12, 0)},
    {"Command13", u"A", kShiftCtrl, "Label15", keyOf(commonKeyView, key::kA, kCtrlShift)},
    {"Command14", u"S", kShiftCtrl, "Label16", boxKey('S', kCtrlShift)},
    {"Command15", u"D", kShiftCtrl, "Label17", boxKey('D', kCtrlShift)},
    {"Command16", u"Q", kShiftCtrl, "Label23", boxKey('Q', kCtrlShift)},
    {"Command17", u"W", kShiftCtrl, "Label19", boxKey('W', kCtrlShift)},
    {"Command18", u"E", kShiftCtrl, "Label20", boxKey('E', kCtrlShift)},
    {"Command20", u"R", kShiftCtrl, "Label22", boxKey('R', kCtrlShift)},
};

// A heading is matched to a key button by exact, case-sensitive name; one that matched no row
// would be created but never placed. Several headings before one button keep their order here, so
// the two before Command1 stand side by side in one row.
constexpr GuideHeading kAltHeadings[] = {
    {u"Alt+", "Command1"},         {u"主としてﾒﾆｭ-ﾊﾞｰ選択", "Command1"},
    {u"音声案内", "Command19"},    {u"Function", "Command21", kRed},
    {u"Shift+Ctrl+", "Command13"}, {u"音声案内", "Command13"},
};

// Command18 and Command19 stand for the whole range from 3 to 9: they share Label19, and both say
// the range instead of their own digit. The four Shift+arrow rows share Label21 in the same way
// but say their own captions.
constexpr GuideKey kCtrlKeys[] = {
    {"Command1", u"↑", kCtrlWords, "Label2", boxKey(key::kUp, kCtrl)},
    {"Command2", u"↓", kCtrlWords, "Label3", boxKey(key::kDown, kCtrl)},
    {"Command3", u"→", kCtrlWords, "Label4", boxKey(key::kRight, kCtrl)},
    {"Command4", u"←", kCtrlWords, "Label5", boxKey(key::kLeft, kCtrl)},
    {"Command33", u"A", kCtrlWords, "Label23", menuKey('A', kCtrl)},
    {"Command5", u"K", kCtrlWords, "Label6", menuKey('K', kCtrl)},
    {"Command6", u"G", kCtrlWords, "Label7", menuKey('G', kCtrl)},
    {"Command7", u"J", kCtrlWords, "Label8", menuKey('J', kCtrl)},
    {"Command8", u"H", kCtrlWords, "Label9", menuKey('H', kCtrl)},
    {"Command14", u"P", kCtrlWords, "Label14", menuKey('P', kCtrl)},
    {"Command38", u"U", kCtrlWords, "Label38", menuKey('U', kCtrl)},
    {"Command12", u"D", kCtrlWords, "Label13", menuKey('D', kCtrl)},
    {"Command37", u"L", kCtrlWords, "Label37", menuKey('L', kCtrl)},
    {"Command9", u"B", kCtrlWords, "Label10", menuKey('B', kCtrl)},
    {"Command11", u"F", kCtrlWords, "Label12", menuKey('F', kCtrl)},
    {"Command27", u"Y", kCtrlWords, "Label28", menuKey('Y', kCtrl)},
    {"Command36", u"O", kCtrlWords, "Label36", menuKey('O', kCtrl)},
    {"Command28", u"I", kCtrlWords, "Label29", menuKey('I', kCtrl)},
    {"Command10", u"W", kCtrlWords, "Label11", menuKey('W', kCtrl)},
    {"Command15", u"0", kCtrlDigit, "Label15", boxKey(key::kNumPad0, kCtrl)},
    {"Command16", u"1", kCtrlDigit, "Label16", boxKey(key::kNumPad0 + 1, kCtrl)},
    {"Command17", u"2", kCtrlDigit, "Label17", boxKey(key::kNumPad0 + 2, kCtrl)},
    {"Command18", u"3", kCtrlDigit, "Label19", boxKey(key::kNumPad0 + 3, kCtrl), u"3から9"},
    {"Command19", u"9", kCtrlDigit, "Label19", boxKey(key::kNumPad0 + 9, kCtrl), u"3から9"},
    {"Command25", u"space", kCtrlWords, "Label26", boxKey(key::kSpace, kCtrl)},
    {"Command29", u"ｐａｇｅＤｏｗｎ", kShiftWords, "Label31", boxKey(key::kPageDown, kShift)},
    {"Command34", u"ｐａｇｅＵＰ", kShiftWords, "Label35", boxKey(key::kPageUp, kShift)},
    {"Command31", u"pageDown", kCtrlWords, "Label25", boxKey(key::kPageDown, kCtrl)},
    {"Command32", u"ｐａｇｅＵＰ", kCtrlWords, "Label34", boxKey(key::kPageUp, kCtrl)},
    {"command39", u"Insert", kCtrlWords, "Label39", keyOf(FrmHANI::keyView, key::kInsert, kCtrl)},
    {"Command20", u"←", kShiftWords, "Label21", boxKey(key::kLeft, kShift)},
    {"Command21", u"→", kShiftWords, "Label21", boxKey(key::kRight, kShift)},
    {"Command22", u"↑", kShiftWords, "Label21", boxKey(key::kUp, kShift)},
    {"Command23", u"↓", kShiftWords, "Label21", boxKey(key::kDown, kShift)},
    {"Command26", u"space", kShiftWords, "Label27", boxKey(key::kSpace, kShift)},
};

// The second heading stands before Command19, whose label continues the row of Command18, so it
// lands between the 3 and the 9 instead of taking a row of its own.
constexpr GuideHeading kCtrlHeadings[] = {
    {u"CTRL+", "Command1"},  {u"～", "Command19"},     {u"SHIFT+", "Command29"},
    {u"CTRL+", "Command31"}, {u"SHIFT+", "Command20"},
};

// Function key n has the code kF1 + n - 1, so f11 is kF1 + 10. The rows with ownWords() skip the
// table lookup and so cannot fail in functionWords().
constexpr GuideKey kFunctionKeys[] = {
    {"Command1", u"f1", kNone, "Label1", menuKey(key::kF1, 0)},
    {"Command2", u"f2", kNone, "Label2", menuKey(key::kF1 + 1, 0)},
    {"Command3", u"f3", kNone, "Label3", menuKey(key::kF1 + 2, 0)},
    {"Command4", u"f4", kNone, "Label4", menuKey(key::kF1 + 3, 0)},
    {"Command5", u"f5", kNone, "Label5", menuKey(key::kF1 + 4, 0)},
    {"Command6", u"f6", kNone, "Label6", menuKey(key::kF1 + 5, 0)},
    {"Command7", u"f7", kNone, "Label7", menuKey(key::kF1 + 6, 0)},
    {"Command8", u"f8", kNone, "Label8", menuKey(key::kF1 + 7, 0)},
    {"Command9", u"f9", kNone, "Label9", menuKey(key::kF1 + 8, 0)},
    {"Command10", u"f11", kNone, "Label10", menuKey(key::kF1 + 10, 0)},
    {"Command13", u"f12", kNone, "Label11", ownWords(u"キャレット", key::kF12, 0)},
    {"Command14", u"f10", kNone, "Label12", ownWords(u"未使用", key::kF10, 0)},
};

// Each label here belongs to one key, as in the table above; layOutInRow() needs that, because it
// puts a label under its key's button and a shared one would end up under the last key only.
constexpr GuideKey kShiftFunctionKeys[] = {
    {"Command1", u"f1", kShiftWords, "Label1", menuKey(key::kF1, kShift)},
    {"Command2", u"f2", kShiftWords, "Label11", menuKey(key::kF1 + 1, kShift)},
    {"Command3", u"f3", kShiftWords, "Label2", ownWords(u"未使用", key::kF1 + 2, kShift)},
    {"Command4", u"f4", kShiftWords, "Label3", ownWords(u"未使用", key::kF1 + 3, kShift)},
    {"Command5", u"f5", kShiftWords, "Label4", ownWords(u"未使用", key::kF1 + 4, kShift)},
    {"Command6", u"f6", kShiftWords, "Label5", menuKey(key::kF1 + 5, kShift)},
    {"Command7", u"f7", kShiftWords, "Label6", menuKey(key::kF1 + 6, kShift)},
    {"Command8", u"f8", kShiftWords, "Label7", ownWords(u"未使用", key::kF1 + 7, kShift)},
    {"Command9", u"f9", kShiftWords, "Label8", menuKey(key::kF1 + 8, kShift)},
    {"Command10", u"f11", kCtrlWords, "Label9", menuKey(key::kF1 + 10, kCtrl)},
    {"Command13", u"f12", kCtrlWords, "Label10", menuKey(key::kF12, kCtrl)},
};

constexpr GuideHeading kShiftFunctionHeadings[] = {
    {u"SHIFT+", "Command1"},
    {u"CTRL+", "Command10"},
};

// The two flags are inOneRow and backButtonsFirst: a column here, with the back buttons last.
// KeyGuide keeps a reference to its design and the design holds spans over the tables, so all of
// them must outlive the form, as these namespace-scope constants do.
const GuideDesign kAltGuide{
    "frmALT",
    u"音声案内キ-ｶﾞｲﾄﾞ(Shift+ctrl､Alt+,等+)",
    u"Alt,Ctrl,shift+ctrlｷｰを押しながら行うｼｮｰﾄｶｯﾄｷｰの一覧を音声案内します。ﾀﾌﾞｷｰや矢印を押す"
    u"たびに､ｼｮｰﾄｶｯﾄｷｰとその機能が読み上げられます。",
    4230,
    9150,
    false,
    false,
    u"消去+戻る(esc)",
    kAltKeys,
    kAltHeadings,
};

const GuideDesign kCtrlGuide{
    "frmCTRLK",
    u"ctrl+ｷｰまたはｓｈｉｆｔ＋ｷｰ機能",
    u"shift または　ctrlｷｰを押しながら行う､ｼｮｰﾄｶｯﾄｷｰの一覧を音声案内します。ﾀﾌﾞｷｰや矢印を押す"
    u"たびに､ｼｮｰﾄｶｯﾄｷｰとその機能が読み上げられます。",
    3465,
    8475,
    false,
    true,
    u"消去+戻る(esc)",
    kCtrlKeys,
    kCtrlHeadings,
};

// Width and height change roles between the layouts: a guide in one row divides its width among
// the keys, a guide in a column divides its height among the rows.
const GuideDesign kFunctionGuide{
    "frmFUNC",
    u"functionキｰ機能",
    u"f1からf12のファンクションｷｰ機能を音声案内します。ﾀﾌﾞｷｰや矢印を押すたびに､それぞれの"
    u"ファンクションｷｰの機能が読み上げられます。",
    9000,
    1320,
    true,
    true,
    u"消去+戻(ESC)",
    kFunctionKeys,
    {},
};

const GuideDesign kShiftFunctionGuide{
    "frmSFUNC",
    u"shft+functionｷｰ機能",
    u"shiftまたはctrlｷｰを押しているときに働く、f1からf12のファンクションｷｰ機能を音声案内します。"
    u"ﾀﾌﾞｷｰを押すたびに､それぞれのファンクションｷｰの機能が読み上げられます。",
    8490,
    1560,
    true,
    true,
    u"消去+戻(ESC)",
    kShiftFunctionKeys,
    kShiftFunctionHeadings,
};

// Twips, like the sizes in the designs.
constexpr int kMargin = 120;
constexpr int kGap = 60;
constexpr int kButtonHeight = 375;
constexpr int kBackButtonWidth = 1800;

// Says a text that names no control kind, paced.
void sayGuide(Text text) {
  announce(text);
}

// Both back buttons come through here, so either way of leaving redraws the sheet for the item
// current at that moment and only then moves the focus.
void backToCellBox() {
  refreshSheet(storage().currentItem);
  form1().txtinputbox.SetFocus();
}

// A guide that names a key the cell box has lost would show an empty label: it is a fault of the
// program, told when the guide lays out its labels.
Text functionWords(const GuideKey& key) {
  const char16_t* words = wordsOf(key.function);
  if (!words) throw std::logic_error(std::string("key guide row without a key: ") + key.button);
  return words;
}

}  // namespace

// The guide's own words win. The order of the test matters: ownWords() leaves window null, so it
// may be called only when own is null.
const char16_t* wordsOf(const GuideWords& words) {
  return words.own ? words.own : words.window().guideFor(words.keyCode, words.shift);
}

std::span<const GuideDesign* const> keyGuideDesigns() {
  // Static, because the returned span only points at this array.
  static const GuideDesign* const designs[] = {&kAltGuide, &kCtrlGuide, &kFunctionGuide,
                                               &kShiftFunctionGuide};
  return designs;
}

// Button k, labelOf_[k] and guide.keys[k] belong together, and the handlers capture k by value to
// find them again. A label is created at the first row that names it and found by name afterwards:
// Command20 to Command23 of the Ctrl guide all store the index of the one Label21.
KeyGuide::KeyGuide(const GuideDesign& guide) : Form(guide.formName), guide_(guide) {
  for (size_t k = 0; k < guide.keys.size(); ++k) {
    const GuideKey& key = guide.keys[k];
    keyButtons_.push_back(std::make_unique<platform::ui::CommandButton>(this, key.button));
    keyButtons_.back()->onGotFocus = [this, k] { keyButton_GotFocus(k); };
    auto shared = std::find_if(labels_.begin(), labels_.end(),
                               [&](const auto& label) { return label->name() == key.label; });
    if (shared == labels_.end()) {
      labels_.push_back(std::make_unique<platform::ui::Label>(this, key.label));
      // push_back invalidates the old end iterator, so the position has to be taken again.
      shared = labels_.end() - 1;
    }
    labelOf_.push_back(static_cast<size_t>(shared - labels_.begin()));
  }
  // All headings carry one name and are told apart by their index, which is also their place in
  // guide.headings.
  for (size_t h = 0; h < guide.headings.size(); ++h)
    headings_.push_back(
        std::make_unique<platform::ui::Label>(this, "lblHeading", static_cast<int>(h)));
  cmdReturn.onGotFocus = [this] { cmdReturn_GotFocus(); };
  cmdClose.onGotFocus = [this] { cmdClose_GotFocus(); };
  cmdReturn.onClick = [this] { cmdReturn_Click(); };
  cmdClose.onClick = [this] { cmdClose_Click(); };
}

// Throws from functionWords() when a row's key has lost its words, before anything is laid out.
void KeyGuide::design() {
  setCaption(guide_.caption);
  Move(0, 0, guide_.width, guide_.height);
  setKeyPreview(true);
  cmdReturn.setCaption(u"戻る(CR)");
  cmdReturn.setDefault(true);
  cmdClose.setCaption(guide_.closeCaption);
  cmdClose.setCancel(true);
  for (size_t k = 0; k < keyButtons_.size(); ++k) {
    keyButtons_[k]->setCaption(guide_.keys[k].caption);
    // A shared label is written once for each of its keys and keeps the words of the last one, so
    // Label24 of the Alt guide shows those of Command25. Keys that share a label need words that
    // suit them all.
    functionLabel(k).setCaption(functionWords(guide_.keys[k]));
  }
  for (size_t h = 0; h < headings_.size(); ++h) {
    headings_[h]->setCaption(guide_.headings[h].caption);
    // 0 is a real colour, black, so only negative values mean that the form's colour stays.
    if (guide_.headings[h].backColor >= 0) headings_[h]->setBackColor(guide_.headings[h].backColor);
  }
  setTabOrder();
  if (guide_.inOneRow)
    layOutInRow();
  else
    layOutInColumn();
}

// With the back buttons first, cmdReturn gets index 0, cmdClose 1 and the keys follow from 2. With
// them last, the swap puts cmdClose before cmdReturn: the 25 keys of the Alt guide take 0 to 24,
// cmdClose 25 and cmdReturn 26.
void KeyGuide::setTabOrder() {
  std::vector<platform::ui::CommandButton*> order;
  for (auto& button : keyButtons_) order.push_back(button.get());
  auto backAt = guide_.backButtonsFirst ? order.begin() : order.end();
  order.insert(backAt, {&cmdReturn, &cmdClose});
  if (!guide_.backButtonsFirst) std::swap(order[order.size() - 2], order.back());
  for (size_t i = 0; i < order.size(); ++i) order[i]->setTabIndex(static_cast<int>(i));
}

// One row per key, the label at its right; keys that share a label share its row, and headings
// take rows of their own unless they stand inside a row of keys.
void KeyGuide::layOutInColumn() {
  // rows and rowLabel run in parallel: whatever adds a row must add its label entry at the same
  // place, nullptr for a row without a label.
  std::vector<std::vector<platform::ui::Control*>> rows;
  std::vector<platform::ui::Label*> rowLabel;
  bool lastWasHeading = false;
  for (size_t k = 0; k < keyButtons_.size(); ++k) {
    // True when this key shares its label with the key before it. It is false for the first key,
    // so a row has been opened before rows.back() is first used.
    bool continuesRow = k > 0 && labelOf_[k] == labelOf_[k - 1];
    for (size_t h = 0; h < headings_.size(); ++h) {
      if (guide_.headings[h].beforeButton != std::string(guide_.keys[k].button)) continue;
      // The first heading before a new row opens a heading row, and further headings for the same
      // key join it through lastWasHeading. Inside a continued row the heading simply goes after
      // the keys already there.
      if (!continuesRow && !lastWasHeading) {
        rows.emplace_back();
        rowLabel.push_back(nullptr);
      }
      rows.back().push_back(headings_[h].get());
      lastWasHeading = !continuesRow;
    }
    if (!continuesRow) {
      rows.emplace_back();
      rowLabel.push_back(nullptr);
    }
    rows.back().push_back(keyButtons_[k].get());
    rowLabel.back() = &functionLabel(k);
    lastWasHeading = false;
  }
  std::vector<platform::ui::Control*> backRow{&cmdReturn, &cmdClose};
  rows.insert(guide_.backButtonsFirst ? rows.begin() : rows.end(), backRow);
  rowLabel.insert(guide_.backButtonsFirst ? rowLabel.begin() : rowLabel.end(), nullptr);

  // The rows share the height evenly, the back row included. The Alt guide has 24 key rows, 4
  // heading rows and the back row: (9150 - 240) / 29 gives a pitch of 307, and controls 277 high,
  // which leaves 30 between rows.
  int pitch = (guide_.height - 2 * kMargin) / static_cast<int>(rows.size());
  int height = std::min(kButtonHeight, pitch - 30);
  int keysWidth = guide_.width * 2 / 5;
  // A row holds one line: the labels' column is as wide as the widest label takes in the face
  // the window shows them in, which may be wider than the one the guide was designed for.
  double labelsWidth = guide_.width - 2 * kMargin - keysWidth - kGap;
  for (const auto& label : labels_)
    labelsWidth = std::max(labelsWidth, platform::ui::captionWidth(*label));
  // Never narrower than the design, since labelsWidth starts from the designed column: 2238 for
  // the Alt guide, whose width of 4230 comes out unchanged. A label 3000 wide would widen the
  // window to 4992.
  const int width = 2 * kMargin + keysWidth + kGap + static_cast<int>(std::ceil(labelsWidth));
  Move(0, 0, width, guide_.height);
  for (size_t r = 0; r < rows.size(); ++r) {
    int top = kMargin + static_cast<int>(r) * pitch;
    // A row with a label keeps its controls in the left two fifths of the designed width; heading
    // rows and the back row spread over the whole window. In the Ctrl guide the 3, the sign and
    // the 9 get 1386 / 3 = 462 each.
    int across = rowLabel[r] ? keysWidth : width - 2 * kMargin;
    int slot = across / static_cast<int>(rows[r].size());
    for (size_t c = 0; c < rows[r].size(); ++c)
      rows[r][c]->Move(kMargin + static_cast<int>(c) * slot, top, slot - 30, height);
    if (rowLabel[r])
      rowLabel[r]->Move(kMargin + keysWidth + kGap, top, width - 2 * kMargin - keysWidth - kGap,
                        height);
  }
}

// The keys side by side, each label under its key, a heading in a place of its own before the
// keys it names; the back buttons under them all.
void KeyGuide::layOutInRow() {
  std::vector<platform::ui::Control*> slots;
  for (size_t k = 0; k < keyButtons_.size(); ++k) {
    for (size_t h = 0; h < headings_.size(); ++h)
      if (guide_.headings[h].beforeButton == std::string(guide_.keys[k].button))
        slots.push_back(headings_[h].get());
    slots.push_back(keyButtons_[k].get());
  }
  // Headings take slots as wide as the keys'. The function guide has 12 slots of (9000 - 240) / 12
  // = 730; the Shift guide has 11 keys and 2 headings, so 13 slots of 634.
  int slot = (guide_.width - 2 * kMargin) / static_cast<int>(slots.size());
  for (size_t s = 0; s < slots.size(); ++s)
    slots[s]->Move(kMargin + static_cast<int>(s) * slot, kMargin, slot - 30, kButtonHeight);
  // Runs after the buttons are placed, because each label copies its button's left edge and width.
  // The text wraps, as a slot is narrow.
  for (size_t k = 0; k < keyButtons_.size(); ++k) {
    const auto& button = *keyButtons_[k];
    functionLabel(k).setWordWrap(true);
    functionLabel(k).Move(button.Left(), kMargin + kButtonHeight + kGap, button.Width(), 300);
  }
  // Measured from the bottom edge: 1320 - 375 - 60 = 885 in the function guide, just below the
  // labels, which end at 855. The back buttons stand here even when they come first in the tab
  // order.
  int backTop = guide_.height - kButtonHeight - kMargin / 2;
  cmdReturn.Move(kMargin, backTop, kBackButtonWidth, kButtonHeight);
  cmdClose.Move(kMargin + kBackButtonWidth + kGap, backTop, kBackButtonWidth, kButtonHeight);
}

// Speaks the label's caption rather than looking the words up again, so speech and screen agree.
void KeyGuide::keyButton_GotFocus(size_t key) {
  const SpeechState& sp = speech();
  const GuideKey& k = guide_.keys[key];
  Text keyWord = k.said ? Text(k.said) : keyButtons_[key]->Caption();
  sayGuide(sp.talkTag3 + k.prefix + keyWord + sp.talkPause + functionLabel(key).Caption());
}

void KeyGuide::cmdReturn_GotFocus() {
  sayGuide(speech().talkTag3 + u"戻る(CR)こまんどぼたん");
}

// The spoken words are fixed here and do not follow closeCaption, which differs between the
// designs.
void KeyGuide::cmdClose_GotFocus() {
  sayGuide(speech().talkTag3 + u"消去戻る(esc)こまんどぼたん");
}

// The screen stays loaded behind the main window, so the menu shows the same one again.
void KeyGuide::cmdReturn_Click() {
  backToCellBox();
}

// After Unload() only a free function runs, which touches none of the form's members; keep it so.
void KeyGuide::cmdClose_Click() {
  Unload();
  backToCellBox();
}

void KeyGuide::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + guide_.purpose, {});
}

// The four classes differ only in the design they hand over; having a type each gives every screen
// its own slot below.
FrmALT::FrmALT() : KeyGuide(kAltGuide) {}
FrmCTRLK::FrmCTRLK() : KeyGuide(kCtrlGuide) {}
FrmFUNC::FrmFUNC() : KeyGuide(kFunctionGuide) {}
FrmSFUNC::FrmSFUNC() : KeyGuide(kShiftFunctionGuide) {}

// Each slot is created on its first call and lasts until the program ends. The accessor beside it
// goes through the slot, so both speak of the same form object.
platform::ui::FormSlot<FrmALT>& frmALTSlot() {
  static platform::ui::FormSlot<FrmALT> slot;
  return slot;
}
FrmALT& frmALT() {
  return frmALTSlot()();
}

platform::ui::FormSlot<FrmCTRLK>& frmCTRLKSlot() {
  static platform::ui::FormSlot<FrmCTRLK> slot;
  return slot;
}
FrmCTRLK& frmCTRLK() {
  return frmCTRLKSlot()();
}

platform::ui::FormSlot<FrmFUNC>& frmFUNCSlot() {
  static platform::ui::FormSlot<FrmFUNC> slot;
  return slot;
}
FrmFUNC& frmFUNC() {
  return frmFUNCSlot()();
}

platform::ui::FormSlot<FrmSFUNC>& frmSFUNCSlot() {
  static platform::ui::FormSlot<FrmSFUNC> slot;
  return slot;
}
FrmSFUNC& frmSFUNC() {
  return frmSFUNCSlot()();
}

}  // namespace zob
