#pragma once
// The speech variables every screen shares: the reading mode, the pacing of automatic
// announcements, the user's own clipboard text and the marks put into spoken texts. One
// SpeechState lives in the run; start-up gives them their start values.

#include <array>

#include "platform/number/variant.h"
#include "platform/text/encoding.h"

namespace zob {

struct SpeechState {
  int speechMode = 0;       // 0 off, 1 data only, 2 data with record and item numbers
  double talkInterval = 0;  // seconds that must pass between two paced announcements
  double lastTalkTime = 0;  // seconds since midnight of the last paced announcement
  platform::Text savedClipText;
  platform::Text speechEndMark;
  // Markup slots placed at fixed points of spoken texts; nothing ever fills them.
  platform::Text talkTag0, talkTag1, talkTag2, talkTag3, talkTag4, talkTag5, talkTag6, talkTag7;
  platform::Text talkPause;
  platform::Text talkComma;

  // The answers of the spoken dialogs and what one form hands the next.
  int dialogAnswer = 0;  // yes/no/cancel: 6, 7, 2; or the code of a box awaiting an item number
  // Element 0: the OK/cancel answer (1, 2) and the stop request of long jobs (1 = stop).
  std::array<platform::Variant, 31> sharedArgs{};
  platform::Variant inputResult;  // the text-input dialog's typed text, "" on cancel
  platform::Text handoverText;

  // 1 while the program itself fills a rich text box: the box's edit speech keeps quiet then.
  int textSetByProgram = 0;

  // The focused box's selection length after the last Shift+Left/Right, shared by every box.
  long rememberedSelLength = 0;
  // Element 0 is 1 while caretToEnd's End key is on its way to the focused box; the others are
  // not used.
  std::array<int, 31> endKeyFlags{};
};

// The running program's speech state.
SpeechState& speech();

}  // namespace zob
