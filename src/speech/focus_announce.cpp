/*
 * Turns a window's rows into event handlers that speak, move the focus and switch the default
 * button. The constructor keeps the rows and wires each one; a later event finds its row again by
 * the control's address and branches on the row's arrival, repeat or toggle value. Words are
 * fetched when they are needed, so a row's function can follow the window's current state. talkS
 * is the one place that asks quiet_, and it announces whatever control is active at that moment,
 * so speech through it has to come before a focus move.
 */
#include "speech/focus_announce.h"

#include <stdexcept>

#include "platform/clock/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "speech/edit_feedback.h"
#include "speech/form_keys.h"
#include "speech/speech.h"

namespace zob {
namespace {

using platform::ui::CheckBox;
using platform::ui::CommandButton;
using platform::ui::Control;

}  // namespace

std::function<Text()> fixedWords(Text words) {
  // The closure owns the text and returns a copy at each call, so the caller's string need not
  // outlive it.
  return [words = std::move(words)] { return words; };
}

std::function<Text()> textBoxGuide(const Text& guide) {
  return fixedWords(guide + kTextBoxWord);
}

FocusAnnouncer::FocusAnnouncer(platform::ui::Form& window, CommandButton* switchedDefault,
                               Control* textField, std::vector<FocusRow> rows,
                               std::function<bool()> quiet)
    : window_(window),
      switchedDefault_(switchedDefault),
      textField_(textField),
      rows_(std::move(rows)),
      quiet_(std::move(quiet)) {
  // Walks rows_, since the parameter was moved from above. The handlers keep the control, not the
  // row.
  for (const FocusRow& row : rows_) wire(row);
}

void FocusAnnouncer::talkS(Text& kind) {
  if (quiet_ && quiet_()) return;
  announceControl(window_.ActiveControl(), kind);
}

void FocusAnnouncer::arrive(Control& control) {
  const FocusRow& row = rowOf(control);
  // Comes before the tests of speechMode, so the button gives way with speech off too.
  if (switchesDefault(row)) switchedDefault_->setDefault(false);
  const SpeechState& sp = speech();
  switch (row.arrival) {
    case Arrival::kSay:
      say(row);
      return;
    case Arrival::kSayCheckState: {
      // The reference cast throws std::bad_cast when the row's control is not a check box.
      Text said = checkBoxPhrase(dynamic_cast<CheckBox&>(control));
      talkIfIdle(said);
      return;
    }
    case Arrival::kSayAfterPause: {
      if (sp.speechMode == 0) return;
      platform::waitSeconds(sp.talkInterval);
      Text said = wordsOf(row);
      talkIfIdle(said);
      return;
    }
    case Arrival::kPacedBeforePause: {
      // Paced by the time the focus arrived, which becomes lastTalkTime.
      double arrived = platform::Timer();
      if (sp.speechMode == 0) return;
      platform::waitSeconds(sp.talkInterval);
      Text said = wordsOf(row);
      // With an arrival at 100.0 and a talkInterval of 0.5, the words are ready after 100.5 but
      // the pacing is judged for 100.0, so the wait itself does not count.
      if (pacingPassesAt(arrived)) talk(said);
      return;
    }
    case Arrival::kOwn:
      return;
  }
}

void FocusAnnouncer::keyUp(Control& control, int keyCode, int shift) {
  const FocusRow& row = rowOf(control);
  switch (row.repeat) {
    case Repeat::kSayAgain:
      sayAgainKeyUp(keyCode, shift, [&] { say(row); });
      return;
    case Repeat::kSayAgainOrToField:
      if (!sayAgainKeyUp(keyCode, shift, [&] { say(row); })) toTextField();
      return;
    case Repeat::kSayOnGuideKey:
      guideKeyUp(keyCode, shift, [&] { say(row); });
      return;
    case Repeat::kTextBox:
      talkTextKeyUp(keyCode, shift, wordsOf(row));
      // Tested independently of the call above: one key release is offered to both.
      if (row.reading) readingKeyUp(keyCode, shift, row.reading);
      return;
    case Repeat::kOwn:
      return;
  }
}

std::span<const FocusAnnouncer::Key> FocusAnnouncer::keys() {
  static const Key rows[] = {
      {KeyStage::kCheckBoxPress, {platform::ui::key::kEnter, 0}, nullptr, togglesBox},
  };
  return rows;
}

KeyTableView FocusAnnouncer::keyView() {
  return viewOf("every window's announced controls", keys());
}

void FocusAnnouncer::keyPress(CheckBox& box, int keyAscii) {
  runTypedKey(keys(), KeyStage::kCheckBoxPress, box, keyAscii);
}

bool FocusAnnouncer::togglesBox(const CheckBoxKeyPress& press) {
  press.box.setValue(press.box.Value() == 1 ? 0 : 1);
  return true;
}

void FocusAnnouncer::toggled(CheckBox& box) {
  const FocusRow& row = rowOf(box);
  const SpeechState& sp = speech();
  switch (row.toggle) {
    case Toggle::kSayAtOnce:
    case Toggle::kSayPaced: {
      // Ahead of the speechMode test, so the focus moves with speech off too.
      if (row.toFieldFirst) toTextField();
      if (sp.speechMode == 0) return;
      Text said = checkBoxPhrase(box) + kCheckBoxWord;
      if (row.toggle == Toggle::kSayAtOnce) {
        talk(said);
      } else {
        talkIfIdle(said);
      }
      return;
    }
    case Toggle::kSayThenToField:
      // Must precede the focus move: talkS announces the active control, which would otherwise be
      // the text field.
      say(row);
      toTextField();
      return;
    case Toggle::kToField:
      toTextField();
      return;
    case Toggle::kOwn:
      return;
  }
}

void FocusAnnouncer::leave(Control& control) {
  if (switchesDefault(rowOf(control))) switchedDefault_->setDefault(true);
}

const FocusRow& FocusAnnouncer::rowOf(const Control& control) const {
  // Matched by address, and the first match wins, so a control should have a single row.
  for (const FocusRow& row : rows_)
    if (row.control == &control) return row;
  throw std::logic_error("no focus row for " + control.path());
}

Text FocusAnnouncer::wordsOf(const FocusRow& row) const {
  if (row.words) return row.words();
  if (dynamic_cast<const CheckBox*>(row.control)) return kCheckBoxWord;
  // Any control that is not a check box ends here when its row has no words, so a list or text box
  // needs its own.
  return kButtonWord;
}

bool FocusAnnouncer::switchesDefault(const FocusRow& row) const {
  // False when there is no switched button, which is why arrive and leave use the pointer without
  // a test.
  return switchedDefault_ && (row.takesEnter || dynamic_cast<const CheckBox*>(row.control));
}

void FocusAnnouncer::say(const FocusRow& row) {
  Text words = wordsOf(row);
  talkS(words);
}

void FocusAnnouncer::toTextField() {
  textField_->SetFocus();
}

void FocusAnnouncer::wire(const FocusRow& row) {
  Control& control = *row.control;
  control.onGotFocus = [this, &control] { arrive(control); };
  if (row.repeat != Repeat::kOwn)
    control.onKeyUp = [this, &control](int& keyCode, int& shift) {
      keyUp(control, keyCode, shift);
    };
  if (switchesDefault(row)) control.onLostFocus = [this, &control] { leave(control); };
  auto* box = dynamic_cast<CheckBox*>(&control);
  if (!box) return;
  // Wired for every check box, whatever its toggle value; only the Click handler depends on that.
  box->onKeyPress = [this, box](int& keyAscii) { keyPress(*box, keyAscii); };
  if (row.toggle != Toggle::kOwn) box->onClick = [this, box] { toggled(*box); };
}

}  // namespace zob
