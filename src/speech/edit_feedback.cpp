#include "speech/edit_feedback.h"

#include "platform/text/strings.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"
#include "platform/ui/textbox.h"
#include "speech/character_names.h"
#include "speech/edit_phrases.h"
#include "speech/form_keys.h"
#include "speech/speech.h"

namespace zob {
namespace {

platform::ui::TextBox* focusedBox() {
  platform::ui::Form* form = platform::ui::runtime().activeForm();
  return form ? dynamic_cast<platform::ui::TextBox*>(form->ActiveControl()) : nullptr;
}

TextBoxState stateOf(const platform::ui::TextBox& box) {
  return {box.Text(), box.SelStart(), box.SelLength()};
}

namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;

constexpr int kF12 = key::kF1 + 11;

bool speakingAndPaced() {
  return speech().speechMode != 0 && pacingPasses();
}

void sayPaced(const Text& words) {
  if (!speakingAndPaced()) return;
  Text said = words;
  talk(said);
}

bool isVerticalKey(int keyCode) {
  return keyCode == key::kUp || keyCode == key::kDown || keyCode == key::kPageUp ||
         keyCode == key::kPageDown;
}

// Shift+Ctrl+A, Alt+N and Alt+M belong to the form, whichever control has the focus.
bool isFormKey(int keyCode, int shift) {
  return isCtrlShiftKey(keyCode, shift, key::kA) ||
         (shift == mask::kAlt && (keyCode == 'N' || keyCode == 'M'));
}

}  // namespace

void readBoxOnKeyRelease(platform::ui::TextBox& box, int& busy, int keyCode, int shift) {
  const SpeechState& sp = speech();
  if (busy == 1 || isFormKey(keyCode, shift)) return;
  const bool plain = shift == 0;
  if (plain && keyCode == kF12) {
    busy = 1;
    talkCaretPosition();
    busy = 0;
    return;
  }
  if (plain && isVerticalKey(keyCode)) {
    Text said =
        (platform::Trim(box.Text()).empty() ? Text(u"空行") : box.Text()) + sp.speechEndMark;
    talk(said);
    return;
  }
  if (plain && (keyCode == key::kLeft || keyCode == key::kRight) && speakingAndPaced())
    talkCaretChar();
  if (keyCode == key::kShift) sayPaced(box.Text());
  if (box.SelLength() == 0) return;
  if (shift == mask::kShift && !box.Text().empty()) {
    sayPaced(sp.talkTag2 + box.SelText() + sp.talkPause + u"ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.");
  } else if (shift == mask::kCtrl && keyCode == key::kPageDown) {
    sayPaced(box.Text());
  }
}

void talkTextKeyUp(int keyCode, int shift, std::u16string_view suffix) {
  const platform::ui::TextBox* box = focusedBox();
  if (!box) return;
  SpeechState& sp = speech();
  KeyUpSpeech said = describeTextKeyUp(keyCode, shift, stateOf(*box), sp.rememberedSelLength,
                                       suffix, sp.talkTag2, sp.talkPause);
  sp.rememberedSelLength = said.rememberedSelLength;
  if (said.speech) talkIfIdle(*said.speech);
}

void talkCaretPosition() {
  if (const platform::ui::TextBox* box = focusedBox()) {
    Text position = describeCaretPosition(box->Text(), box->SelStart());
    talkIfIdle(position);
  }
}

void talkCaretChar() {
  if (const platform::ui::TextBox* box = focusedBox()) {
    Text name = describeCaretChar(box->Text(), box->SelStart());
    talk(name);
  }
}

void caretToEnd() {
  SpeechState& sp = speech();
  sp.endKeyFlags[0] = 1;
  platform::ui::SendKeys("End");
  sp.endKeyFlags[0] = 0;
}

}  // namespace zob
