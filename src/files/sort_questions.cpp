/*
 * Asks what must be known before a sort: a confirmation, then the key item and its direction.
 * askSortKey repeats its question until sortKeyItem accepts the answer, putting the text of
 * noSuchKeyItem in front after a refusal.
 */
#include "files/sort_questions.h"

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "speech/question_dialogs.h"
#include "speech/text_input_dialog.h"
#include "storage/half_width.h"
#include "storage/storage_state.h"

namespace zob {

using platform::Str;

bool confirmRecordSort(bool range, long first, long last) {
  if (range) {
    return askOkCancel(u"ｷｰ項目のﾃﾞｰﾀに従って" + Str(first) + u"～" + Str(last) +
                           u"記録（行）を並べ替えます。\r",
                       u"指定範囲の記録の並べ替え") != kAnswerCancel;
  }
  return askOkCancel(
             u"ｷｰ項目のﾃﾞｰﾀに従って全記録（行）を並べ替えます。\rもし、並べ替えの記録範囲"
             u"を特定したいなら。前もってshift+ctrl+↑↓で範囲指定した後、本メニューを再度"
             u"選択してください。",
             u"全記録の並べ替え") != kAnswerCancel;
}

std::optional<SortKey> askSortKey(const std::function<int()>& askDirection) {
  const StorageState& st = storage();
  Text refusal;
  for (;;) {
    Text answer = toHalfWidthInput(askText(refusal + u"キー項目番号を入力して下さい。",
                                           Text(u"並べ替えｷｰ項目の指定"), Str(st.currentItem)));
    if (answer.empty()) return std::nullopt;
    std::optional<int> item = sortKeyItem(answer, st.itemCount);
    if (!item) {
      platform::ui::Beep();
      refusal = noSuchKeyItem(answer, st.itemCount);
      continue;
    }
    // Dropped once an item is accepted, so that a cancel at the direction question asks for the
    // key again without an old refusal in front.
    refusal.clear();
    int direction = askDirection();
    if (direction == kAnswerCancel) continue;
    return SortKey{*item, direction == kAnswerYes};
  }
}

Text noSuchKeyItem(const Text& answer, int itemCount) {
  return platform::Trim(answer) + u"番の項目はありません。項目番号は0～" +
         platform::Trim(Str(itemCount)) + u"です。";
}

std::optional<int> sortKeyItem(const Text& answer, int itemCount) {
  double number = platform::Val(toHalfWidthInput(answer));
  // Checked before rounding: -0.4 is refused although it would round to 0, and whatever passes
  // rounds to an item within 0 .. itemCount.
  if (number < 0 || number > itemCount) return std::nullopt;
  return platform::CInt(number);
}

}  // namespace zob
