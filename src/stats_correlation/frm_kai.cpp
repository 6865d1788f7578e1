#include "stats_correlation/frm_kai.h"

#include <cmath>

#include "platform/error.h"
#include "platform/number/format.h"
#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/range_masks.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "stats_correlation/chi_square.h"

namespace zob {

namespace {

using platform::ui::TextBox;

// How a box speaks: its name when it changes or gets the focus, the name its key-up feedback
// gives, and the tag its change is said with.
struct KaiBox {
  TextBox FrmKAI::*box;
  const char16_t* name;
  const char16_t* keyUpName;
  Text SpeechState::*changeTag;
};

constexpr char16_t kKaiGuide[] =
    u"ctrl+pageDownで　現在のセルﾃﾞｰﾀ　を　もとに　した　かいじじょうち、連関値、自由度、確率が　"
    u"読み上げられます。";
constexpr char16_t kErrorNote[] = u"error !!";

// The blanks are ideographic; the digits full-width where the window always had them so.
constexpr KaiBox kKaiBoxes[] = {
    {&FrmKAI::Text1, u"ｾﾙ　１　の　１の頻度", u"ｾﾙ　１　の　１の頻度", &SpeechState::talkTag0},
    {&FrmKAI::Text2, u"ｾﾙ　２　の　１　の頻度", u"ｾﾙ　2　の　1の頻度", &SpeechState::talkTag2},
    {&FrmKAI::Text3, u"ｾﾙ　１　の　２　の　頻度？", u"ｾﾙ　１　の　2の頻度", &SpeechState::talkTag2},
    {&FrmKAI::Text4, u"ｾﾙ　２　の　２　の頻度", u"ｾﾙ　2　の　2の頻度", &SpeechState::talkTag2},
};

// A typed count: Val's number to the nearest 16-bit integer, a half to the even one; the runtime's
// overflow (6) outside -32768..32767.
long long typedCount(const TextBox& box) {
  return platform::CInt(platform::Val(box.Text()));
}

// A 16-bit total as plain digits; the runtime's overflow (6) outside the range.
Text total(long long x, long long y) {
  return platform::CStr(platform::CInt(static_cast<double>(x + y)));
}

const KaiBox& boxOf(const FrmKAI& form, const TextBox& box) {
  for (const KaiBox& row : kKaiBoxes)
    if (&(form.*row.box) == &box) return row;
  return kKaiBoxes[0];
}

}  // namespace

FrmKAI::FrmKAI()
    : Form("frmKAI"),
      focus_(
          *this, nullptr, nullptr,
          {
              {.control = &Text1, .words = textBoxGuide(kKaiBoxes[0].name), .repeat = Repeat::kOwn},
              {.control = &Text2, .words = textBoxGuide(kKaiBoxes[1].name), .repeat = Repeat::kOwn},
              {.control = &Text3, .words = textBoxGuide(kKaiBoxes[2].name), .repeat = Repeat::kOwn},
              {.control = &Text4, .words = textBoxGuide(kKaiBoxes[3].name), .repeat = Repeat::kOwn},
              {.control = &Command1, .arrival = Arrival::kOwn},
          }) {
  for (const KaiBox& row : kKaiBoxes) {
    TextBox& box = this->*row.box;
    box.setSpokenName(row.name);
    box.onChange = [this, &box] { boxChanged(box); };
    box.onKeyUp = [this, &box](int& keyCode, int& shift) { boxKeyUp(box, keyCode, shift); };
  }
  Command1.onClick = [this] { Unload(); };
}

void FrmKAI::design() {
  setKeyPreview(true);
  setCaption(u"２×２カイ自乗検定");
  Move(0, 0, 6600, 3900);
  Text1.Move(360, 240, 1200, 375);
  Text3.Move(1680, 240, 1200, 375);
  Label1.Move(3000, 240, 1000, 375);
  Text2.Move(360, 720, 1200, 375);
  Text4.Move(1680, 720, 1200, 375);
  Label2.Move(3000, 720, 1000, 375);
  Label3.Move(360, 1200, 1200, 300);
  Label4.Move(1680, 1200, 1200, 300);
  const struct {
    platform::ui::Label& caption;
    const char16_t* text;
    platform::ui::Label& value;
  } results[] = {
      {Label8, u"X2=", Label5},
      {Label9, u"Phi=", Label6},
      {Label10, u"df=", Label7},
      {Label11, u"p=", Label12},
  };
  int top = 1680;
  for (const auto& row : results) {
    row.caption.setCaption(row.text);
    row.caption.Move(480, top, 600, 300);
    row.value.Move(1080, top, 1800, 300);
    top += 360;
  }
  Label13.Move(3000, 1680, 1800, 300);
  Shape1.Move(360, 1620, 4560, top - 1560);
  Command1.setCaption(u"ESC");
  Command1.setCancel(true);
  Command1.Move(5040, 3000, 1215, 375);
}

void FrmKAI::Form_Load() {
  calckai();
}

void FrmKAI::Form_Unload(int&) {
  endJob(1);
}

void FrmKAI::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kKaiGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmKAI::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmKAI::talkS(Text kind) {
  focus_.talkS(kind);
}

void FrmKAI::readkai() {
  const SpeechState& sp = speech();
  if (!speakingAndPaced()) return;
  // After a failed recomputation the labels hold the figures of an earlier table, or none.
  Text said = Label13.Caption() == kErrorNote
                  ? sp.talkPause + kNoTestSaid
                  : sp.talkPause + u"ｶｲ､ｼﾞｼﾞｮｳﾁﾊ｡" + Label5.Caption() + u"｡連関値は｡" +
                        Label6.Caption() + u"｡自由度は｡" + Label7.Caption() + u"｡確率は" +
                        Label12.Caption();
  talk(said);
}

void FrmKAI::boxChanged(const TextBox& box) {
  const KaiBox& row = boxOf(*this, box);
  const SpeechState& sp = speech();
  Text said = sp.*row.changeTag + box.Text() + sp.talkPause + row.name;
  talkIfIdle(said);
  calckai();
}

void FrmKAI::boxKeyUp(const TextBox& box, int keyCode, int shift) {
  talkTextKeyUp(keyCode, shift, Text(boxOf(*this, box).keyUpName) + kTextBoxWord);
  readingKeyUp(keyCode, shift, [this] { readkai(); });
}

// Each step shows what it has before the next begins, so a failure leaves the labels the steps
// before it set and the others as they were.
void FrmKAI::calckai() {
  try {
    CellTable table;
    table.a = typedCount(Text1);
    table.c = typedCount(Text2);
    table.b = typedCount(Text3);
    table.d = typedCount(Text4);
    Label1.setCaption(total(table.a, table.b));
    Label2.setCaption(total(table.c, table.d));
    Label3.setCaption(total(table.a, table.c));
    Label4.setCaption(total(table.b, table.d));
    const TwoByTwoTest test = chiSquare2x2(table);
    // Margins whose product is 0 or negative: a division by zero or the root of a negative.
    if (!std::isfinite(test.chiSquare) || !std::isfinite(test.phi))
      throw platform::RuntimeError(platform::err::kDivisionByZero, "Division by zero");
    Label5.setCaption(platform::Format(test.chiSquare, u"######.0000000000"));
    Label6.setCaption(platform::Format(test.phi, u"#.000000000"));
    Label7.setCaption(u"1");
    Label12.setCaption(platform::Format(test.probability, u"#.000000000"));
    Label13.setCaption(test.yatesFlag == u"1" ? u"Yete's修正済" : u"");
  } catch (const platform::RuntimeError&) {
    platform::ui::Beep();
    Label13.setCaption(kErrorNote);
  }
}

platform::ui::FormSlot<FrmKAI>& frmKAISlot() {
  static platform::ui::FormSlot<FrmKAI> slot;
  return slot;
}
FrmKAI& frmKAI() {
  return frmKAISlot()();
}

}  // namespace zob
