/*
 * Answers a key release by running one shared table: each public function names a stage and passes
 * its caller's speech function, which the matching row calls, and the result tells the caller
 * whether the key was taken.
 */
#include "speech/form_keys.h"

#include <span>

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::ui::shiftMask::kCtrl;

// What the released key asks for.
enum class Stage { kSayAgain, kGuide, kReading };

// Holds the caller's function by reference, so a press must not outlive the call it is made for.
struct RepeatPress {
  int keyCode;
  int shift;
  const std::function<void()>& say;
};

bool says(const RepeatPress& press) {
  press.say();
  return true;
}

const KeyRow<RepeatPress, Stage> kRepeatKeys[] = {
    {Stage::kSayAgain, kSayAgain, nullptr, says},
    {Stage::kGuide, kGuideKey, nullptr, says},
    {Stage::kReading, {key::kPageDown, kCtrl}, nullptr, says},
};

bool runRepeatKey(Stage stage, int keyCode, int shift, const std::function<void()>& say) {
  // The stage keeps the three questions apart, so a control answers only the keys it asked about.
  return runKeys(std::span(kRepeatKeys), stage, {keyCode, shift, say});
}

}  // namespace

bool sayAgainKeyUp(int keyCode, int shift, const std::function<void()>& sayAgain) {
  return runRepeatKey(Stage::kSayAgain, keyCode, shift, sayAgain);
}

bool guideKeyUp(int keyCode, int shift, const std::function<void()>& say) {
  return runRepeatKey(Stage::kGuide, keyCode, shift, say);
}

bool readingKeyUp(int keyCode, int shift, const std::function<void()>& reading) {
  return runRepeatKey(Stage::kReading, keyCode, shift, reading);
}

KeyTableView sayAgainKeyView() {
  return viewOf("a control said again", std::span(kRepeatKeys));
}

}  // namespace zob
