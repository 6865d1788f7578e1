#pragma once
// The speech variables every screen shares: the reading mode, the pacing of automatic
// announcements, the user's own clipboard text and the marks put into spoken texts. One
// SpeechState lives in the run; start-up gives them their start values.

#include <optional>

#include "platform/number/variant.h"
#include "platform/text/encoding.h"

namespace zob {

struct SpeechState {
  int speechMode = 0;       // 0 off, 1 data only, 2 data with record and item numbers
  double talkInterval = 0;  // seconds that must pass between two paced announcements
  double lastTalkTime = 0;  // seconds since midnight of the last paced announcement
  // From the end of a job shown by the progress dialog to the next wait for the user: the
  // first paced announcement the pacing holds back then is kept in heldWords, to be said once
  // the interval is over (speech.h: sayHeldWords).
  bool jobJustEnded = false;
  platform::Text heldWords;
  long talkCount = 0;  // the texts said so far, by which a window tells whether another spoke
  // The last announcement of a control: its words, talkCount after them and the runtime's event
  // they were said in, by which the same words are not said twice in one event (speech.h).
  struct Announcement {
    platform::Text words;
    long talkCount = -1;
    unsigned long event = 0;
  } lastAnnouncement;
  platform::Text savedClipText;
  platform::Text speechEndMark;
  // Markup slots placed at fixed points of spoken texts; nothing ever fills them.
  platform::Text talkTag0, talkTag1, talkTag2, talkTag3, talkTag5;
  platform::Text talkPause;
  platform::Text talkComma;

  // The answers of the spoken dialogs and what one form hands the next.
  int dialogAnswer = 0;           // yes/no/cancel: 6, 7, 2
  int okCancelAnswer = 0;         // askOkCancel's answer: 1 OK, 2 cancel
  platform::Variant inputResult;  // the text-input dialog's typed text, "" on cancel
  platform::Text handoverText;

  // What the other windows and jobs hand one another; these and okCancelAnswer were the used
  // slots of the sharedArgs of old.
  // The stop request of long jobs, set by their stop buttons; each job clears it when it starts.
  bool stopRequested = false;
  // True while the open dialog's CSV import waits for its file: the new table is designed, and
  // the CSV button's next press reads the chosen file into it.
  bool csvAwaitsFile = false;
  int otherTableItem = 0;  // the item chosen in another table's item list; -1: cancelled

  // 1 while the program itself fills a rich text box: the box's edit speech keeps quiet then.
  int textSetByProgram = 0;

  // The focused box's selection length after the last Shift+Left/Right, shared by every box.
  long rememberedSelLength = 0;
  // True while caretToEnd's own End key is on its way to the focused box (endKeyFlags of old):
  // key handlers that act on End leave that one alone.
  bool caretToEndKeySent = false;
};

// The running program's speech state.
SpeechState& speech();

}  // namespace zob
