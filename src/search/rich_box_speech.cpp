/*
 * Turns the focus, change and key-release events of a window's rich-text boxes into speech. arrive
 * and keyUp look up the box's row by address, and keyUp passes readBoxKeyUp callbacks that speak
 * for that box. changed takes no box: it reads the caret line of whichever box is active and
 * compares it with previousLine_, so arrive has to run first on each visit.
 */
#include "search/rich_box_speech.h"

#include <stdexcept>

#include "platform/ui/form.h"
#include "platform/ui/richtextbox.h"
#include "sheet/name_memo_boxes.h"
#include "speech/edit_phrases.h"
#include "speech/reading_keys.h"
#include "speech/speech.h"

namespace zob {
namespace {

void sayGuide(const RichBoxSpeech::Row& row) {
  const SpeechState& sp = speech();
  Text said = sp.talkPause + row.repeatGuide + sp.talkComma + u"　リッチテキストボックス ";
  announce(said);
}

void sayHeld(Text said) {
  talkIfIdle(said);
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
  // Returning before previousLine_ is updated means the user's next edit is described against the
  // line as it stood before the program's change.
  if (sp.textSetByProgram == 1) return;
  Text line = getCLineString();
  // An edit that leaves the caret's line equal says nothing; going from "ab" to "abc" passes both
  // lines to describeLineChange.
  if (line != previousLine_) {
    Text said = sp.talkTag5 + describeLineChange(previousLine_, line);
    talkIfIdle(said);
  }
  previousLine_ = line;
}

// What the boxes say on a released key waits for the pacing rather than being dropped by it.
void RichBoxSpeech::keyUp(platform::ui::RichTextBox& box, int keyCode, int shift) {
  Box& b = boxOf(box);
  // The callbacks and caretBusy point into boxes_, which is filled only in the constructor, so its
  // elements do not move.
  readBoxKeyUp(keyCode, shift,
               {.box = box,
                .caretBusy = &b.caretBusy,
                .sayGuide = [&b] { sayGuide(b.row); },
                .sayLine = [&box] { talkBoxLine(box); },
                .sayText = [&box] { sayHeld(box.Text()); },
                .saySelection = [&box] { sayHeld(selectionWords(box)); },
                .sayWholeText = [&box] { sayHeld(box.Text()); }});
}

RichBoxSpeech::Box& RichBoxSpeech::boxOf(const platform::ui::RichTextBox& box) {
  for (Box& b : boxes_)
    if (b.row.box == &box) return b;
  throw std::logic_error("no speech row for " + box.path());
}

}  // namespace zob
