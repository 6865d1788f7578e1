#include "sheet/speech_menus.h"

#include "platform/clock/clock.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "sheet/sheet_state.h"
#include "speech/speech.h"
#include "speech/text_input_dialog.h"

namespace zob {

using platform::Text;

std::optional<double> pacingIntervalOf(const Text& answer) {
  if (answer.empty()) return std::nullopt;
  double v = platform::Val(answer);
  if (v > 1) v = 1;
  if (v < 0.1) v = 0.1;
  return v;
}

// The mode is set before the confirmation, so that it is heard even when speech was off.
void Form1::mnuDTKEX_Click() {
  lblSpeek.setVisible(true);
  speech().speechMode = 2;
  setSpeechMenuMarks();
  Text said = u"行、項目番号付き読み上げ";
  talkB(said);
}

void Form1::mnuDTKN_Click() {
  lblSpeek.setVisible(true);
  speech().speechMode = 1;
  setSpeechMenuMarks();
  Text said = u"データのみ読み上げ";
  talkB(said);
}

// The confirmation is said while speech is still on, and the reading program is given time to
// take it from the clipboard before speech stops; the marks follow the mode once it is off.
void Form1::mnuDTKOFF_Click() {
  lblSpeek.setVisible(false);
  Text said = u"読み上げｵﾌ";
  talkB(said);
  platform::waitSeconds(1.8);
  speech().speechMode = 0;
  setSpeechMenuMarks();
}

void Form1::mnuJY_Click() {
  int& on = sheet().readFixedItemOn;
  on = on == 0 ? 1 : 0;
  mnuJY.setChecked(on == 1);
  Text said = on == 1 ? u"常時表示項目自動読み上げオン" : u"常時表示項目自動読み上げオフ";
  talkB(said);
}

// The interval is not saved: every run starts with the start-up's value.
void Form1::mnuINH_Click() {
  double& interval = speech().talkInterval;
  Text answer = askText(
      Text(u"読み上げ禁止時間を秒単位で入力してください。読み上げソフトにエラーが出る場合、読み上げ"
           u"禁止時間を長く設定して試してください。"),
      Text(u"読み上げ禁止時間の設定"), platform::Trim(platform::Str(interval)));
  if (std::optional<double> chosen = pacingIntervalOf(answer))
    interval = *chosen;
  else
    platform::ui::Beep();
}

}  // namespace zob
