/*
 * Asks for a jump target and turns the typed answer into an item or record number. Both questions
 * read their answer through jumpTarget, but only the item goes on through itemWithinTable.
 */
#include "editing/jump_questions.h"

#include <algorithm>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "speech/text_input_dialog.h"
#include "storage/half_width.h"
#include "storage/storage_state.h"

namespace zob {

double jumpTarget(const Text& answer, double from) {
  Text typed = toHalfWidthInput(answer);
  Text trimmed = platform::LTrim(typed);
  bool relative = !trimmed.empty() && (trimmed[0] == u'+' || trimmed[0] == u'-');
  double number = platform::Val(typed);
  // From 10, "+3" gives 13 and "-2" gives 8, while "3" gives 3.
  return relative ? from + number : number;
}

int itemWithinTable(double target) {
  // Clamping comes before the conversion, so that a huge typed number cannot overflow the int.
  return platform::CInt(std::clamp(target, 0.0, static_cast<double>(storage().itemCount)));
}

int askItemJump(int fromItem) {
  Text answer = askText(
      u"第何項目に飛びますか？（なお、＋－付きで数値を指定すると、今の項目からの相対指定になります",
      u"指定項目へ移動", Text());
  return itemWithinTable(jumpTarget(answer, fromItem));
}

double askRecordJump(long fromRecord) {
  Text answer = askText(
      u"第何記録に飛びますか？（なお、＋－付きで数値を指定すると、今の記録からの相対指定になります",
      u"指定記録へ移動", Text());
  return jumpTarget(answer, static_cast<double>(fromRecord));
}

}  // namespace zob
