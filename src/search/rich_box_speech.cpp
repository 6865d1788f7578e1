#include "search/rich_box_speech.h"

#include <stdexcept>

#include "platform/text/strings.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/richtextbox.h"
#include "sheet/name_memo_boxes.h"
#include "speech/edit_feedback.h"
#include "speech/edit_phrases.h"
#include "speech/form_keys.h"
#include "speech/speech.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;

bool isLineKey(int keyCode) {
  return keyCode == key::kDown || keyCode == key::kUp || keyCode == key::kPageUp ||
         keyCode == key::kPageDown;
}

bool isArrowKey(int keyCode) {
  return keyCode >= key::kLeft && keyCode <= key::kDown;
}

// Ctrl+Shift+A, Alt+N and Alt+M: the window's keys, whichever box has the focus.
bool isWindowKey(int keyCode, int shift) {
  return isCtrlShiftKey(keyCode, shift, key::kA) ||
         (shift == mask::kAlt && (keyCode == 'N' || keyCode == 'M'));
}

}  // namespace

RichBoxSpeech::RichBoxSpeech(platform::ui::Form& window, std::vector<Row> rows) : window_(window) {
  for (Row& row : rows) boxes_.push_back({std::move(row)});
}

Text RichBoxSpeech::getCLineString() const {
  return activeLineAtCaret(window_);
}

// Each visit describes its first edit against an empty line.
void RichBoxSpeech::arrive(platform::ui::RichTextBox& box) {
  const Box& b = boxOf(box);
  previousLine_.clear();
  box.setSelStart(0);
  Text said = box.Text() + b.row.focusWords;
  announceControl(window_.ActiveControl(), said);
}

void RichBoxSpeech::changed() {
  const SpeechState& sp = speech();
  if (sp.textSetByProgram == 1) return;
  Text line = getCLineString();
  if (line != previousLine_) {
    Text said = sp.talkTag5 + describeLineChange(previousLine_, line);
    talkIfIdle(said);
  }
  previousLine_ = line;
}

void RichBoxSpeech::keyUp(platform::ui::RichTextBox& box, int keyCode, int shift) {
  Box& b = boxOf(box);
  const SpeechState& sp = speech();
  const bool plain = shift == 0;
  if (b.caretBusy == 1 || isWindowKey(keyCode, shift)) return;
  if (isSayAgainKey(keyCode, shift)) {
    Text said = sp.talkPause + b.row.repeatGuide + sp.talkComma + u"　リッチテキストボックス ";
    announce(said);
    return;
  }
  if (plain && keyCode == key::kF12) {
    b.caretBusy = 1;
    talkCaretPosition();
    b.caretBusy = 0;
    return;
  }
  if (plain && isLineKey(keyCode)) {
    Text said =
        (platform::Trim(box.Text()).empty() ? Text(u"空行") : box.Text()) + sp.speechEndMark;
    talk(said);
    return;
  }
  if (plain && (keyCode == key::kLeft || keyCode == key::kRight)) {
    if (speakingAndPaced()) talkCaretChar();
  } else if (keyCode == key::kShift) {
    Text said = box.Text();
    talkIfIdle(said);
  }
  if (box.SelLength() == 0) return;
  if (!box.Text().empty() && isArrowKey(keyCode) && shift == mask::kShift) {
    Text said = sp.talkTag2 + box.SelText() + sp.talkPause + u"ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.";
    talkIfIdle(said);
  } else if (keyCode == key::kPageDown && shift == mask::kCtrl) {
    Text said = box.Text();
    talkIfIdle(said);
  }
}

RichBoxSpeech::Box& RichBoxSpeech::boxOf(const platform::ui::RichTextBox& box) {
  for (Box& b : boxes_)
    if (b.row.box == &box) return b;
  throw std::logic_error("no speech row for " + box.path());
}

}  // namespace zob
