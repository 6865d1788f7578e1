#pragma once
// Clipboard speech: every text the system says is put on the clipboard followed by the end
// mark "。｡.", where the user's reading program picks it up. A clipboard text without that end
// is the user's own and is kept in savedClipText, to be put back at the end of the run.
//
// Texts are taken by reference: the leading "。" and "､" that talk drops are dropped from the
// caller's variable too. Clipboard failures are swallowed: speech is lost, never the program.

#include "platform/text/encoding.h"
#include "speech/speech_state.h"

namespace platform::ui {
class CheckBox;
class Control;
class Form;
}  // namespace platform::ui

namespace zob {

using platform::Text;

// The end of every spoken text.
inline constexpr char16_t kSpeechEndMark[] = u"。｡.";
// The kind words by which an announcement names a control, looked for in this order.
inline constexpr char16_t kTextBoxWord[] = u"ﾃｷｽﾄﾎﾞｯｸｽ";
inline constexpr char16_t kButtonWord[] = u"ｺﾏﾝﾄﾞﾎﾞﾀﾝ";
inline constexpr char16_t kCheckBoxWord[] = u"ﾁｪｯｸﾎﾞｯｸｽ";
// What a grid's cell box is called when the focus comes to a cell.
inline constexpr char16_t kCellBoxWords[] = u"セルニュウリョクテキストボックス";

// Speaks the text unless speech is off. Not paced.
void talk(Text& text);
// Puts a text that already ends with the end mark on the clipboard as it is, whether speech is
// on or not, the user's own text kept aside first: a clip's cells, too large to copy again.
// Throws RuntimeError as the clipboard does.
void putOnClipboard(Text&& textWithMark);
// Speaks the text when speech is on and the pacing test passes (held after a job, see
// holdWordsAfterJob).
void talkIfIdle(Text& text);
// The pacing test: true when more than talkInterval seconds (by the clock of seconds since
// midnight, either way) lie between now and lastTalkTime; lastTalkTime then becomes now.
bool pacingPasses();
// The same test for a time taken earlier (seconds since midnight).
bool pacingPassesAt(double time);
// Speech is on and the pacing test passes, which starts the next interval: a paced text may be
// said now.
bool speakingAndPaced();
// With speech on, waits until the pacing test would pass: the next paced text is then said.
void waitForPacing();
// A job shown by the progress dialog has ended: until the program next waits for the user, the
// first paced announcement that the pacing would drop is held back instead (the focus's words
// as it comes back from the dialog, which tell the user that the job is over).
void holdWordsAfterJob();
// Says the words held back after a job once the pacing lets them through, and ends the hold;
// runs each time the program is about to wait for the user. Anything said meanwhile drops them.
void sayHeldWords();
// Keeps the clipboard text in savedClipText unless it is the system's own speech.
void saveUserClipboard();
// The closing words, a 2.5-second wait and the user's text back on the clipboard; nothing when
// speech is off.
void sayGoodbye();

// Speaks what a control holds when the text names its kind ("ﾃｷｽﾄﾎﾞｯｸｽ", "ｺﾏﾝﾄﾞﾎﾞﾀﾝ",
// "ﾁｪｯｸﾎﾞｯｸｽ"), otherwise the text itself; paced. A control that is missing or of another kind
// than the text names is not read: the text alone is said. Every form's talkS is this on its own
// active control. Held after a job as talkIfIdle. Not said when they repeat the last
// announcement (repeatsLastAnnouncement).
void announceControl(platform::ui::Control* control, Text& kind);
// True when `words` are those of the last announcement and nothing was said since, within the
// same runtime event: a focus or a cell that went round and came back within one event has nothing
// new to tell, however long the way took. The pacing, on the real clock, holds such a repeat back
// only when the way was quick.
bool repeatsLastAnnouncement(const Text& words);
// Keeps `words`, just said, as the last announcement.
void noteAnnounced(const Text& words);
// announceControl on the active control of the active form.
void announce(Text& kind);
// On the say-again keys, the window's focused button is said again.
void sayButtonAgain(platform::ui::Form& window, int keyCode, int shift);
// The window's focused button said as a button through the window's own talkS, which may say
// nothing while the window keeps its focus speech quiet.
template <class Window>
void sayFocusedButton(Window& window) {
  Text kind = kButtonWord;
  window.talkS(kind);
}
// What a check box is said as: talkTag2, "チェック" (value 1) or "ノーチェック" (any other value),
// talkComma and its caption.
Text checkBoxPhrase(const platform::ui::CheckBox& box);

}  // namespace zob
