#include "editing/jump_questions.h"

#include "shell/jump_commands.h"
#include "speech/text_input_dialog.h"

namespace zob {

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
