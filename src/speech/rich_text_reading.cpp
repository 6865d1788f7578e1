/*
 * Speaks what happens in a rich text box, with the row given at construction choosing the
 * behaviour. wire() hooks the handlers the row asks for, and key releases go to the shared reading
 * table with callbacks bound to this box. Where edits are described, caretLineBefore ties the
 * handlers together: reading a line or typing Enter stores the caret line, and the next change is
 * described against it and then stored in its turn.
 */
#include "speech/rich_text_reading.h"

#include "platform/ui/keys.h"
#include "speech/edit_phrases.h"
#include "speech/form_routines.h"
#include "speech/reading_keys.h"
#include "speech/speech.h"

namespace zob {

namespace key = platform::ui::key;

RichTextReading::RichTextReading(platform::ui::RichTextBox& box, const RichBoxRow& row,
                                 platform::ui::CommandButton* executeButton)
    : box_(box), row_(row), executeButton_(executeButton) {}

// The handlers capture this, so the object must stay at its address while the box can raise
// events.
void RichTextReading::wire() {
  box_.setSpokenName(row_.focusName);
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
  const auto sayWholeText = [this] { talkPaced(box_.Text()); };
  // caretBusy and selectsWithAnyKey keep their defaults, so F12 raises no flag and the selection
  // is said for Shift with an arrow only.
  readBoxKeyUp(keyCode, shift,
               {.box = box_,
                .sayGuide = [this] { sayGuide(); },
                .sayLine = [this] { speakCaretLine(); },
                .sayText = row_.nameBox ? std::function<void()>(sayWholeText) : nullptr,
                .saySelection = [this] { talkPaced(box_.SelText() + u"。" + u"ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ."); },
                .sayWholeText = sayWholeText});
}

void RichTextReading::sayGuide() {
  Text said = Text(u"。") + row_.guide;
  announce(said);
}

// The text given to talk already ends in the end mark and talk adds its own: the reading
// program has always been given the mark twice after a line.
void RichTextReading::speakCaretLine() {
  if (row_.nameBox) {
    talkBoxLine(box_);
    return;
  }
  // Moves the comparison to the line the caret now stands on; otherwise the first letter typed
  // there would be described as a change from the line left behind.
  if (row_.describesEdits) rememberCaretLine();
  Text said = describeCaretLine(box_.Text(), box_.SelStart(), speech().speechEndMark);
  talk(said);
}

std::span<const RichTextReading::Key> RichTextReading::keys() {
  static const Key rows[] = {
      {KeyStage::kBoxPress, {key::kEnter, 0}, nullptr, ends<&RichTextReading::rememberCaretLine>},
  };
  return rows;
}

KeyTableView RichTextReading::keyView() {
  return viewOf("the viewers' and the output dialog's rich text boxes", keys());
}

void RichTextReading::RichTextBox1_KeyPress(int keyAscii) {
  runTypedKey(keys(), KeyStage::kBoxPress, *this, keyAscii);
}

void RichTextReading::rememberCaretLine() {
  caretLineBefore = getCLineString();
}

void RichTextReading::RichTextBox1_Change() {
  if (speech().textSetByProgram == 1) return;
  const Text line = getCLineString();
  if (line != caretLineBefore) {
    Text change = describeLineChange(caretLineBefore, line);
    talkIfIdle(change);
  }
  // Stored even when nothing was said. Going from "abc" to "abcd" to "abcde", the second change is
  // compared with "abcd", so just the last letter counts as new.
  caretLineBefore = line;
}

}  // namespace zob
