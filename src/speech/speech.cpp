#include "speech/speech.h"

#include <cmath>
#include <optional>

#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/runtime.h"
#include "platform/ui/textbox.h"
#include "speech/form_keys.h"

namespace zob {
namespace {

using platform::ui::Clipboard::GetText;
using platform::ui::Clipboard::SetText;

void dropLeading(Text& text, char16_t mark) {
  if (!text.empty() && text.front() == mark) text.erase(0, 1);
}

bool endsWithSpeechEndMark(const Text& text) {
  const Text mark = kSpeechEndMark;
  return text.size() >= mark.size() &&
         text.compare(text.size() - mark.size(), Text::npos, mark) == 0;
}

// What is said of a control for the kind word the text holds; nothing when it names no kind or
// the control is not of that kind.
std::optional<Text> describeControl(platform::ui::Control* control, const Text& kind) {
  using namespace platform::ui;
  const SpeechState& sp = speech();
  if (kind.find(kTextBoxWord) != Text::npos) {
    if (auto* box = dynamic_cast<TextBox*>(control))
      return sp.talkTag2 + box->Text() + sp.talkComma + kind;
  } else if (kind.find(kButtonWord) != Text::npos) {
    if (auto* button = dynamic_cast<CommandButton*>(control))
      return sp.talkComma + button->Caption() + kind;
  } else if (kind.find(kCheckBoxWord) != Text::npos) {
    if (auto* check = dynamic_cast<CheckBox*>(control)) return checkBoxPhrase(*check) + kind;
  }
  return std::nullopt;
}

// Kept only while a job has just ended, and only the first: the focus's words come first.
void holdBack(const Text& said) {
  SpeechState& sp = speech();
  if (sp.jobJustEnded && sp.heldWords.empty()) sp.heldWords = said;
}

// What is put on the clipboard now tells more than words held back before it.
void noteSaid() {
  SpeechState& sp = speech();
  sp.jobJustEnded = false;
  sp.heldWords.clear();
  ++sp.talkCount;
}

}  // namespace

void talk(Text& text) {
  SpeechState& sp = speech();
  if (sp.speechMode == 0) return;
  noteSaid();
  dropLeading(text, u'。');
  dropLeading(text, u'､');
  try {
    saveUserClipboard();
    platform::ui::Clipboard::SetSpokenText(text + sp.speechEndMark);
  } catch (const platform::RuntimeError&) {
  }
}

void putOnClipboard(Text&& textWithMark) {
  noteSaid();
  saveUserClipboard();
  SetText(std::move(textWithMark));
}

void talkIfIdle(Text& text) {
  if (speech().speechMode == 0) return;
  if (pacingPasses()) {
    talk(text);
  } else {
    holdBack(text);
  }
}

bool pacingPasses() {
  return pacingPassesAt(platform::Timer());
}

bool pacingPassesAt(double time) {
  SpeechState& sp = speech();
  if (std::fabs(time - sp.lastTalkTime) <= sp.talkInterval) return false;
  sp.lastTalkTime = time;
  return true;
}

bool speakingAndPaced() {
  return speech().speechMode != 0 && pacingPasses();
}

// The test fails while now lies within talkInterval of lastTalkTime, either way: `left` is then
// between 0 and twice the interval. The wait goes a little past the interval's end, which the
// test does not count as passed.
void waitForPacing() {
  constexpr double kPastTheInterval = 0.01;
  const SpeechState& sp = speech();
  if (sp.speechMode == 0) return;
  const double left = sp.lastTalkTime + sp.talkInterval - platform::Timer();
  if (left >= 0 && left <= 2 * sp.talkInterval) platform::waitSeconds(left + kPastTheInterval);
}

void holdWordsAfterJob() {
  SpeechState& sp = speech();
  sp.jobJustEnded = true;
  sp.heldWords.clear();
}

void sayHeldWords() {
  SpeechState& sp = speech();
  sp.jobJustEnded = false;
  if (sp.heldWords.empty()) return;
  Text words = std::move(sp.heldWords);
  sp.heldWords.clear();
  waitForPacing();
  if (speakingAndPaced()) talk(words);
}

void saveUserClipboard() {
  try {
    Text clip = GetText();
    if (!endsWithSpeechEndMark(clip)) speech().savedClipText = clip;
  } catch (const platform::RuntimeError&) {
  }
}

void sayGoodbye() {
  if (speech().speechMode == 0) return;
  Text words = u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ";
  talk(words);
  platform::waitSeconds(2.5);
  // A clipboard another program holds must not stop the end of the run.
  try {
    platform::ui::Clipboard::Clear();
    SetText(speech().savedClipText);
  } catch (const platform::RuntimeError&) {
  }
}

bool repeatsLastAnnouncement(const Text& words) {
  const SpeechState& sp = speech();
  const SpeechState::Announcement& last = sp.lastAnnouncement;
  return last.words == words && last.talkCount == sp.talkCount &&
         last.event == platform::ui::runtime().eventsHandled();
}

void noteAnnounced(const Text& words) {
  SpeechState& sp = speech();
  sp.lastAnnouncement = {words, sp.talkCount, platform::ui::runtime().eventsHandled()};
}

void announceControl(platform::ui::Control* control, Text& kind) {
  if (speech().speechMode == 0) return;
  std::optional<Text> said = describeControl(control, kind);
  const Text words = said.value_or(kind);
  if (repeatsLastAnnouncement(words)) return;
  if (!pacingPasses()) {
    holdBack(words);
    return;
  }
  if (said) {
    talk(*said);
  } else {
    talk(kind);  // by reference: the caller sees the marks talk drops
  }
  noteAnnounced(words);
}

Text checkBoxPhrase(const platform::ui::CheckBox& box) {
  const SpeechState& sp = speech();
  Text state = box.Value() == 1 ? u"チェック" : u"ノーチェック";
  return sp.talkTag2 + state + sp.talkComma + box.Caption();
}

void announce(Text& kind) {
  platform::ui::Form* form = platform::ui::runtime().activeForm();
  announceControl(form ? form->ActiveControl() : nullptr, kind);
}

void sayButtonAgain(platform::ui::Form& window, int keyCode, int shift) {
  sayAgainKeyUp(keyCode, shift, [&window] {
    Text kind = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
    announceControl(window.ActiveControl(), kind);
  });
}

}  // namespace zob
