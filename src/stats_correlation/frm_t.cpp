/*
 * Computes t and F with their degrees of freedom from the mean, standard deviation and count of
 * two groups, and keeps the results current as the user types. Each change of a box speaks the box
 * and then calls calcT, which reads all six boxes again and writes four labels. Those labels are
 * the only store of the results: readT speaks their captions and calculates nothing. kTBoxes ties
 * each box to its spoken names and drives the wiring of the handlers.
 */
#include "stats_correlation/frm_t.h"

#include "platform/error.h"
#include "platform/number/format.h"
#include "platform/number/number.h"
#include "sheet/range_masks.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "stats_correlation/t_f_test.h"

namespace zob {
namespace {

using platform::ui::TextBox;

// How a box speaks: its name when it changes or gets the focus, and the name its key-up
// feedback gives.
struct TBox {
  // Two names are kept because a few differ between the change and the key-up feedback, as Text4's
  // do in the width of the digit 2.
  TextBox FrmT::*box;
  const char16_t* name;
  const char16_t* keyUpName;
};

constexpr char16_t kTGuide[] =
    u"ctrl+ ページダウン キーで　現在の２ｸﾞﾙｰﾌﾟの平均値、標準偏差、ﾃﾞｰﾀすう　を　もとに　した　"
    u"Ｔ値、Ｆ値、とそれぞれの自由度、が　読み上げられます。統計表から、確率を調べてください。";

// Group 2's digit is full-width only where the window always had it so.
constexpr TBox kTBoxes[] = {
    {&FrmT::Text1, u"ｸﾞﾙｰﾌﾟ１の平均値", u"ｸﾞﾙｰﾌﾟ１の平均値"},
    {&FrmT::Text2, u"ｸﾞﾙｰﾌﾟ１の標準偏差", u"ｸﾞﾙｰﾌﾟ１の標準偏差"},
    {&FrmT::Text3, u"ｸﾞﾙｰﾌﾟ１のﾃﾞｰﾀｽｳ", u"ｸﾞﾙｰﾌﾟ１のﾃﾞｰﾀｽｳ"},
    {&FrmT::Text4, u"ｸﾞﾙｰﾌﾟ２の平均値", u"ｸﾞﾙｰﾌﾟ2の平均値"},
    {&FrmT::Text5, u"ｸﾞﾙｰﾌﾟ2の標準偏差", u"ｸﾞﾙｰﾌﾟ2の標準偏差"},
    {&FrmT::Text6, u"ｸﾞﾙｰﾌﾟ2のﾃﾞｰﾀｽｳ", u"ｸﾞﾙｰﾌﾟ2のﾃﾞｰﾀｽｳ"},
};

// Finds the row by comparing addresses, so the box must be a member of this very form; a copy or
// another form's box would match nothing and get the first row's names.
const TBox& boxOf(const FrmT& form, const TextBox& box) {
  for (const TBox& row : kTBoxes)
    if (&(form.*row.box) == &box) return row;
  return kTBoxes[0];
}

double figure(const TextBox& box) {
  return platform::Val(box.Text());
}

}  // namespace

// The boxes repeat themselves through boxKeyUp, hence Repeat::kOwn; only the button leaves its
// repeat to the announcer.
FrmT::FrmT()
    : Form("frmT"),
      focus_(
          *this, nullptr, nullptr,
          {
              {.control = &Text1, .words = textBoxGuide(kTBoxes[0].name), .repeat = Repeat::kOwn},
              {.control = &Text2, .words = textBoxGuide(kTBoxes[1].name), .repeat = Repeat::kOwn},
              {.control = &Text3, .words = textBoxGuide(kTBoxes[2].name), .repeat = Repeat::kOwn},
              {.control = &Text4, .words = textBoxGuide(kTBoxes[3].name), .repeat = Repeat::kOwn},
              {.control = &Text5, .words = textBoxGuide(kTBoxes[4].name), .repeat = Repeat::kOwn},
              {.control = &Text6, .words = textBoxGuide(kTBoxes[5].name), .repeat = Repeat::kOwn},
              {.control = &Command1},
          }) {
  for (const TBox& row : kTBoxes) {
    TextBox& box = this->*row.box;
    // box is a reference to a member of the form, so capturing it by reference stays valid after
    // the loop ends.
    box.onChange = [this, &box] { boxChanged(box); };
    box.onKeyUp = [this, &box](int& keyCode, int& shift) { boxKeyUp(box, keyCode, shift); };
  }
  Command1.onClick = [this] { Unload(); };
}

void FrmT::design() {
  setKeyPreview(true);
  setCaption(u"t,F検定");
  Move(0, 0, 6600, 3900);
  Label1.setCaption(u"2群の平均値、散布度の差を検定します.平均値,sd､Nを入力して下さい。");
  Label1.setWordWrap(true);
  Label1.Move(120, 120, 6240, 540);
  Label2.setCaption(u"群１");
  Label2.Move(960, 720, 1200, 300);
  Label3.setCaption(u"群2");
  Label3.Move(2280, 720, 1200, 300);
  // Each row pairs the same figure of both groups, so Text1 to Text3 run down the first column and
  // Text4 to Text6 down the second. calcT relies on this numbering.
  const struct {
    platform::ui::Label& head;
    const char16_t* text;
    TextBox& group1;
    TextBox& group2;
  } rows[] = {
      {Label4, u"M", Text1, Text4},
      {Label5, u"SD", Text2, Text5},
      {Label6, u"N", Text3, Text6},
  };
  int top = 1080;
  for (const auto& row : rows) {
    row.head.setCaption(row.text);
    row.head.Move(240, top, 600, 300);
    row.group1.Move(960, top, 1200, 375);
    row.group2.Move(2280, top, 1200, 375);
    // Puts the three rows at 1080, 1560 and 2040; with boxes 375 high, 105 units are left between
    // them.
    top += 480;
  }
  Label8.setCaption(u"ｔ値/df");
  Label8.Move(3720, 1080, 1200, 300);
  lblT.Move(3720, 1440, 1200, 300);
  lblTDF.Move(5040, 1440, 1200, 300);
  Shape1.Move(3600, 1020, 2760, 780);
  Label11.setCaption(u"Ｆ値/df");
  Label11.Move(3720, 2040, 1200, 300);
  lblF.Move(3720, 2400, 1200, 300);
  lblFDF.Move(5040, 2400, 1200, 300);
  Shape2.Move(3600, 1980, 2760, 780);
  Command1.setCaption(u"ESC");
  Command1.setCancel(true);
  Command1.Move(5040, 3000, 1215, 375);
}

// Fills the result labels once at loading, so readT has captions to speak before any box has
// changed.
void FrmT::Form_Load() {
  calcT();
}

void FrmT::Form_Unload(int&) {
  endJob(1);
}

void FrmT::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + kTGuide,
                    {.cellAndRecord = true, .ownClipboard = true});
}

void FrmT::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmT::talkS(Text kind) {
  focus_.talkS(kind);
}

void FrmT::readT() {
  const SpeechState& sp = speech();
  if (!speakingAndPaced()) return;
  // Speaks the captions as displayed, so the listener hears the same rounding as the label shows.
  Text said = sp.talkPause + u"ｔ値は｡" + lblT.Caption() + u"｡自由度｡" + lblTDF.Caption() +
              u"｡F値は｡" + lblF.Caption() + u"｡自由度｡" + lblFDF.Caption();
  talk(said);
}

void FrmT::boxChanged(const TextBox& box) {
  const SpeechState& sp = speech();
  Text said = sp.talkTag0 + box.Text() + sp.talkPause + boxOf(*this, box).name;
  talkIfIdle(said);
  // Runs whether or not the change was spoken, so the results follow the boxes even with speech
  // off.
  calcT();
}

void FrmT::boxKeyUp(const TextBox& box, int keyCode, int shift) {
  // The ordinary text feedback comes first; readingKeyUp then gets the same key and calls readT if
  // it is the reading key.
  talkTextKeyUp(keyCode, shift, speech().talkPause + boxOf(*this, box).keyUpName + kTextBoxWord);
  readingKeyUp(keyCode, shift, [this] { readT(); });
}

// A figure past the double range leaves no test, as a square past it does.
void FrmT::calcT() {
  TFTest test;
  try {
    // The arguments go in pairs by figure, not by group: both counts, both means, then both
    // deviations. If anything here throws, the assignment never happens and test keeps its initial
    // values, so the labels are overwritten with those and no result of earlier input stays on
    // show.
    test = tfValues(figure(Text3), figure(Text6), figure(Text1), figure(Text4), figure(Text2),
                    figure(Text5));
  } catch (const platform::RuntimeError&) {
  }
  lblT.setCaption(platform::Format(test.t, u"###.###"));
  lblTDF.setCaption(platform::Str(test.tDegreesOfFreedom));
  lblF.setCaption(platform::Format(test.f, u"#####.###"));
  // Already text, unlike the t test's degrees of freedom, so it needs no Str.
  lblFDF.setCaption(test.fDegreesOfFreedom);
}

platform::ui::FormSlot<FrmT>& frmTSlot() {
  static platform::ui::FormSlot<FrmT> slot;
  return slot;
}
// Goes through the slot's single static object, so every caller shares the same window and its
// figures.
FrmT& frmT() {
  return frmTSlot()();
}

}  // namespace zob
