/*
 * Decides what is spoken when a key is released in a rich text box. readBoxKeyUp packs the key and
 * the box's callbacks into a ReadingPress and runs one table over it in up to two passes: first
 * the rows for the key itself, then, if none of them ended the handling, the rows that need a
 * selection. A row's condition looks at the box or its callbacks, and its action speaks or stays
 * silent. The remaining functions supply wording and pacing that boxes can use in their callbacks.
 */
#include "speech/reading_keys.h"

#include <span>

#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/textbox.h"
#include "speech/edit_feedback.h"
#include "speech/form_keys.h"
#include "speech/speech.h"

namespace zob {
namespace {

namespace key = platform::ui::key;
namespace mask = platform::ui::shiftMask;

// The selection keys are tried only when no key of the release itself ended the handling.
enum class Stage { kReleased, kSelected };

struct ReadingPress {
  int keyCode;
  int shift;
  const BoxReading& reading;
};

bool isCaretBusy(const ReadingPress& press) {
  return press.reading.caretBusy && *press.reading.caretBusy == 1;
}

bool hasGuide(const ReadingPress& press) {
  return static_cast<bool>(press.reading.sayGuide);
}

bool readsText(const ReadingPress& press) {
  return static_cast<bool>(press.reading.sayText);
}

bool hasSelection(const ReadingPress& press) {
  return press.reading.box.SelLength() != 0;
}

bool hasSelectedText(const ReadingPress& press) {
  return hasSelection(press) && !press.reading.box.Text().empty();
}

bool selectsWithAnyKey(const ReadingPress& press) {
  return press.reading.selectsWithAnyKey && hasSelectedText(press);
}

// Calls the callback without testing it, and an empty std::function throws. Hence sayLine,
// saySelection and sayWholeText must be set, while sayGuide and sayText may be empty because their
// rows test them first.
template <std::function<void()> BoxReading::*action>
bool says(const ReadingPress& press) {
  (press.reading.*action)();
  return true;
}

bool saysCaretPosition(const ReadingPress& press) {
  int* busy = press.reading.caretBusy;
  // Raised before the speech and lowered after it, so that a release handled in between meets the
  // first table row and says nothing.
  if (busy) *busy = 1;
  talkCaretPosition();
  if (busy) *busy = 0;
  return true;
}

bool saysCaretChar(const ReadingPress&) {
  if (speakingAndPaced()) talkCaretChar();
  return true;
}

// A selection standing when the Shift key comes up is said after the text.
bool saysTextThenSelection(const ReadingPress& press) {
  press.reading.sayText();
  return false;
}

using ReadingKey = KeyRow<ReadingPress, Stage>;

// The busy row has to stay first, as it takes every key code under any shift state. A third value
// in a key makes it a range: Left to Down covers the four arrows.
const ReadingKey kReadingKeys[] = {
    {Stage::kReleased, {0, kAnyShift, kLastKeyCode}, isCaretBusy, saysNothing},
    {Stage::kReleased, kGuideKey, nullptr, saysNothing},
    {Stage::kReleased, {'N', mask::kAlt}, nullptr, saysNothing},
    {Stage::kReleased, {'M', mask::kAlt}, nullptr, saysNothing},
    {Stage::kReleased, kSayAgain, hasGuide, says<&BoxReading::sayGuide>},
    {Stage::kReleased, {key::kF12, 0}, nullptr, saysCaretPosition},
    {Stage::kReleased, {key::kPageUp, 0, key::kPageDown}, nullptr, says<&BoxReading::sayLine>},
    {Stage::kReleased, {key::kUp, 0}, nullptr, says<&BoxReading::sayLine>},
    {Stage::kReleased, {key::kDown, 0}, nullptr, says<&BoxReading::sayLine>},
    {Stage::kReleased, {key::kLeft, 0}, nullptr, saysCaretChar},
    {Stage::kReleased, {key::kRight, 0}, nullptr, saysCaretChar},
    {Stage::kReleased, {key::kShift, kAnyShift}, readsText, saysTextThenSelection},
    {Stage::kSelected,
     {key::kLeft, mask::kShift, key::kDown},
     hasSelectedText,
     says<&BoxReading::saySelection>},
    {Stage::kSelected,
     {0, mask::kShift, kLastKeyCode},
     selectsWithAnyKey,
     says<&BoxReading::saySelection>},
    {Stage::kSelected,
     {key::kPageDown, mask::kCtrl},
     hasSelection,
     says<&BoxReading::sayWholeText>},
};

}  // namespace

void readBoxKeyUp(int keyCode, int shift, const BoxReading& reading) {
  const ReadingPress press{keyCode, shift, reading};
  // Shift+Left passes the plain Left row, which wants no shift, and goes on to the selection rows;
  // a released Shift can go on too, as its action returns false.
  if (runKeys(std::span(kReadingKeys), Stage::kReleased, press)) return;
  runKeys(std::span(kReadingKeys), Stage::kSelected, press);
}

void talkPaced(Text said) {
  if (speakingAndPaced()) talk(said);
}

void talkBoxLine(const platform::ui::TextBox& box) {
  // Only the blank test trims; other text is said with its spaces.
  Text said =
      (platform::Trim(box.Text()).empty() ? Text(u"空行") : box.Text()) + speech().speechEndMark;
  talk(said);
}

Text selectionWords(const platform::ui::TextBox& box) {
  const SpeechState& sp = speech();
  return sp.talkTag2 + box.SelText() + sp.talkPause + u"ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.";
}

KeyTableView boxReadingKeyView() {
  return viewOf("a rich text box read aloud", std::span(kReadingKeys));
}

}  // namespace zob
