#include "speech/form_keys.h"

#include <algorithm>
#include <span>

namespace zob {
namespace {

namespace key = platform::ui::key;
using platform::ui::shiftMask::kCtrlShift;
using platform::ui::shiftMask::kShift;

enum class Stage { kUp };

struct SayAgainPress {
  int keyCode;
  int shift;
  const std::function<void()>& sayAgain;
};

bool saysAgain(const SayAgainPress& press) {
  press.sayAgain();
  return true;
}

const KeyRow<SayAgainPress, Stage> kSayAgainKeys[] = {
    {Stage::kUp, {key::kPageDown, kShift}, nullptr, saysAgain},
    {Stage::kUp, {'S', kCtrlShift}, nullptr, saysAgain},
};

}  // namespace

bool isSayAgainKey(int keyCode, int shift) {
  return std::ranges::any_of(kSayAgainKeys,
                             [&](const auto& row) { return row.keys.takes(keyCode, shift); });
}

bool sayAgainKeyUp(int keyCode, int shift, const std::function<void()>& sayAgain) {
  return runKeys(std::span(kSayAgainKeys), Stage::kUp, {keyCode, shift, sayAgain});
}

KeyTableView sayAgainKeyView() {
  return viewOf("a control said again", std::span(kSayAgainKeys));
}

}  // namespace zob
