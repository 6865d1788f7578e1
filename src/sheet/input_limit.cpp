/*
 * Turns the typing limit on and off with one toggle. A set limit is dropped only after a
 * confirmation; with none set, the prompt comes back until takeInputLimit accepts the answer. The
 * state is sheet().inputLimit, and Label8 is changed together with it.
 */
#include "sheet/input_limit.h"

#include <cmath>

#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "speech/question_dialogs.h"
#include "speech/text_input_dialog.h"
#include "storage/half_width.h"

namespace zob {
namespace {

constexpr long kGreen = 0x00FF00;
constexpr long kYellow = 0x00FFFF;
constexpr int kLimitBound = 250;

const char16_t kPrompt[] =
    u"入力字数を制限します。入力字数を指定してください\r"
    u" なおスペースｷｰ　又はＥｎｄｷｰを叩きますと字数制限時でも制限を一時解除出来ます。\r"
    u"再度CTRL+bで字数制限は解除されます。";

// The typed limit set, or nothing for 0; false when it must be asked again.
bool takeInputLimit(const Text& answer) {
  // Rounding comes before the range check, halves going to the even number by default: 0.5 becomes
  // 0 and sets nothing, 249.5 becomes 250 and is refused.
  double limit = std::nearbyint(platform::Val(toHalfWidthInput(answer)));
  if (limit == 0) return true;
  if (limit < 0 || limit >= kLimitBound) {
    platform::ui::Beep();
    return false;
  }
  SheetState& sh = sheet();
  sh.inputLimit = static_cast<int>(limit);
  form1().Label8.setBackColor(kYellow);
  form1().Label8.setCaption(u"入力字数制限:" + platform::Str(sh.inputLimit));
  return true;
}

}  // namespace

void toggleInputLimit() {
  SheetState& sh = sheet();
  if (sh.inputLimit != 0) {
    if (askOkCancel(u"入力文字数を項目幅とします", u"入力字数制限") != 1) return;
    sh.inputLimit = 0;
    form1().Label8.setBackColor(kGreen);
    form1().Label8.setCaption(u"入力字数制限:項目幅");
    return;
  }
  while (!takeInputLimit(askText(kPrompt, u"データ入力字数制限", u""))) {
  }
}

}  // namespace zob
