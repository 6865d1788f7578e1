#include "speech/rich_text_reading.h"

#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "speech/edit_feedback.h"
#include "speech/edit_phrases.h"
#include "speech/form_keys.h"
#include "speech/form_routines.h"
#include "speech/speech.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;

bool isVerticalMove(int keyCode) {
  return keyCode == key::kUp || keyCode == key::kDown || keyCode == key::kPageUp ||
         keyCode == key::kPageDown;
}

// The form's own keys: its guide and the current cell and record.
bool isFormKey(int keyCode, int shift) {
  return isCtrlShiftKey(keyCode, shift, key::kA) ||
         (shift == mask::kAlt && (keyCode == 'N' || keyCode == 'M'));
}

}  // namespace

RichTextReading::RichTextReading(platform::ui::RichTextBox& box, const RichBoxRow& row,
                                 platform::ui::CommandButton* executeButton)
    : box_(box), row_(row), executeButton_(executeButton) {}

void RichTextReading::wire() {
  box_.onGotFocus = [this] { RichTextBox1_GotFocus(); };
  box_.onKeyUp = [this](int& keyCode, int& shift) { RichTextBox1_KeyUp(keyCode, shift); };
  if (row_.describesEdits) {
    box_.onKeyPress = [this](int& keyAscii) { RichTextBox1_KeyPress(keyAscii); };
    box_.onChange = [this] { RichTextBox1_Change(); };
  }
  if (row_.nameBox) box_.onLostFocus = [this] { RichTextBox1_LostFocus(); };
}

Text RichTextReading::getCLineString() const {
  if (row_.nameBox && speech().textSetByProgram == 1) return {};
  return caretLine(box_.Text(), box_.SelStart());
}

void RichTextReading::RichTextBox1_GotFocus() {
  if (!row_.nameBox) {
    Text said = Text(u"､") + row_.focusName;
    announce(said);
    return;
  }
  box_.setBackColor(kFocusYellow);
  if (executeButton_) executeButton_->setDefault(true);
  Text said = box_.Text() + u"､" + row_.focusName;
  talkIfIdle(said);
}

void RichTextReading::RichTextBox1_LostFocus() {
  box_.setBackColor(kPlainWhite);
  if (executeButton_) executeButton_->setDefault(false);
}

void RichTextReading::RichTextBox1_KeyUp(int keyCode, int shift) {
  if (isFormKey(keyCode, shift)) return;
  if (isSayAgainKey(keyCode, shift)) {
    Text said = Text(u"。") + row_.guide;
    announce(said);
    return;
  }
  if (shift == 0 && keyCode == key::kF12) {
    talkCaretPosition();
    return;
  }
  if (shift == 0 && isVerticalMove(keyCode)) {
    speakCaretLine();
    return;
  }
  if (shift == 0 && (keyCode == key::kLeft || keyCode == key::kRight) && speakingAndPaced()) {
    talkCaretChar();
  }
  if (row_.nameBox && keyCode == key::kShift && speakingAndPaced()) speakWholeText();
  if (box_.SelLength() == 0) return;
  if (shift == mask::kShift && key::isArrow(keyCode)) {
    speakSelection();
  } else if (shift == mask::kCtrl && keyCode == key::kPageDown && speakingAndPaced()) {
    speakWholeText();
  }
}

void RichTextReading::speakWholeText() {
  Text whole = box_.Text();
  talk(whole);
}

void RichTextReading::speakSelection() {
  if (!speakingAndPaced()) return;
  Text said = box_.SelText() + u"。" + u"ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.";
  talk(said);
}

// The text given to talk already ends in the end mark and talk adds its own: the reading
// program has always been given the mark twice after a line.
void RichTextReading::speakCaretLine() {
  const SpeechState& sp = speech();
  Text said;
  if (row_.nameBox) {
    said = platform::Trim(box_.Text()).empty() ? Text(u"空行") : box_.Text();
    said += sp.speechEndMark;
  } else {
    if (row_.describesEdits) caretLineBefore = getCLineString();
    said = describeCaretLine(box_.Text(), box_.SelStart(), sp.speechEndMark);
  }
  talk(said);
}

void RichTextReading::RichTextBox1_KeyPress(int keyAscii) {
  if (keyAscii == key::kEnter) caretLineBefore = getCLineString();
}

void RichTextReading::RichTextBox1_Change() {
  if (speech().textSetByProgram == 1) return;
  const Text line = getCLineString();
  if (line != caretLineBefore) {
    Text change = describeLineChange(caretLineBefore, line);
    talkIfIdle(change);
  }
  caretLineBefore = line;
}

}  // namespace zob
