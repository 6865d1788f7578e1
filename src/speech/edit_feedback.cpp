/*
 * Reads the active form's focused text box into plain values, has the functions of edit_phrases.h
 * word them, and speaks the result. One value is carried from one key release to the next, the
 * selection length in the shared speech state.
 */
#include "speech/edit_feedback.h"

#include "platform/ui/form.h"
#include "platform/ui/runtime.h"
#include "platform/ui/textbox.h"
#include "speech/character_names.h"
#include "speech/edit_phrases.h"
#include "speech/speech.h"

namespace zob {
namespace {

platform::ui::TextBox* focusedBox() {
  platform::ui::Form* form = platform::ui::runtime().activeForm();
  // The cast gives null for a control of another type and for no active control alike.
  return form ? dynamic_cast<platform::ui::TextBox*>(form->ActiveControl()) : nullptr;
}

TextBoxState stateOf(const platform::ui::TextBox& box) {
  return {box.Text(), box.SelStart(), box.SelLength()};
}

}  // namespace

void talkTextKeyUp(int keyCode, int shift, std::u16string_view suffix) {
  const platform::ui::TextBox* box = focusedBox();
  if (!box) return;
  SpeechState& sp = speech();
  KeyUpSpeech said = describeTextKeyUp(keyCode, shift, stateOf(*box), sp.rememberedSelLength,
                                       suffix, sp.talkTag2, sp.talkPause);
  // Stored even when nothing is said: with no selection it comes back as 0, so the next selection
  // made counts as grown.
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
  sp.caretToEndKeySent = true;
  platform::ui::SendKeys("End");
  sp.caretToEndKeySent = false;
}

}  // namespace zob
