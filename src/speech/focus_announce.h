#pragma once
// How the controls of a window speak themselves: when the focus arrives, again on the say-again
// keys (Shift+PageDown, Ctrl+Shift+S, tested on release), and, for a check box, when Enter
// toggles it and when its value changes. A window declares one row per control in a
// FocusAnnouncer, which wires the controls' GotFocus, KeyUp, KeyPress, Click and LostFocus.
//
// Everything said goes through the window's speaker, talkS: announceControl on the window's own
// active control, so it is paced and composed by the kind word the text holds ("ﾃｷｽﾄﾎﾞｯｸｽ":
// the box's text first; "ｺﾏﾝﾄﾞﾎﾞﾀﾝ": the caption; "ﾁｪｯｸﾎﾞｯｸｽ": state word and caption; no kind
// word: the text as it is). Nothing is said with speech off, but Enter still toggles a check box,
// the default button is still switched and the focus still moves.
//
// Enter and check boxes: while a check box of the window has the focus (or a row marked
// takesEnter), the window's switched button is not the default button, so that Enter reaches the
// focused control; leaving it makes the button the default again.
//
// A window that adds work of its own to one of these events wires its handler after the
// announcer is made (its handler then replaces the announcer's) and calls the matching member
// (arrive, keyUp, keyPress, toggled, leave) for the shared part. The announcer must be a
// member declared after the controls it names; it keeps no state besides its rows.

#include <functional>
#include <span>
#include <vector>

#include "platform/text/encoding.h"
#include "speech/key_table.h"

namespace platform::ui {
class CheckBox;
class CommandButton;
class Control;
class Form;
}  // namespace platform::ui

namespace zob {

using platform::Text;

// What a control says when the focus arrives.
enum class Arrival {
  kSay,               // its words to talkS
  kSayCheckState,     // a check box: state word and caption without the kind word, paced
  kSayAfterPause,     // with speech on, talkInterval waited first, then as kSay
  kPacedBeforePause,  // the pacing decided as the focus arrives, then the pause, then the words
  kOwn,               // the window's own handler speaks, or nothing is said
};

// What a key released on the control does.
enum class Repeat {
  kSayAgain,           // the say-again keys hand its words to talkS again
  kSayAgainOrToField,  // as kSayAgain; any other key sends the focus to the window's text field
  kSayOnGuideKey,      // Ctrl+Shift+A instead of the say-again keys
  kTextBox,            // the text box's key-up speech (talkTextKeyUp) with its words
  kOwn,                // the window's own handler, or nothing
};

// What a check box does when its value changes.
enum class Toggle {
  kOwn,             // the window's own Click handler, or nothing
  kSayAtOnce,       // the box's state, caption and kind word, unpaced
  kSayPaced,        // the same, paced
  kSayThenToField,  // its words to talkS, then the focus to the window's text field
  kToField,         // only the focus to the text field, which speaks for itself
};

struct FocusRow {
  platform::ui::Control* control;
  // What the focus and the say-again keys hand to talkS; read at each use. Left empty, a command
  // button's is "ｺﾏﾝﾄﾞﾎﾞﾀﾝ", a check box's "ﾁｪｯｸﾎﾞｯｸｽ".
  std::function<Text()> words = nullptr;
  Arrival arrival = Arrival::kSay;
  Repeat repeat = Repeat::kSayAgain;
  Toggle toggle = Toggle::kOwn;
  // kSayAtOnce and kSayPaced: the focus goes to the text field before the box is said.
  bool toFieldFirst = false;
  // A control other than a check box that takes Enter itself while it has the focus.
  bool takesEnter = false;
  // kTextBox: Ctrl+PageDown runs the window's own reading.
  std::function<void()> reading = nullptr;
};

// Words that do not change: a fixed text, or a text box's guide followed by "ﾃｷｽﾄﾎﾞｯｸｽ".
std::function<Text()> fixedWords(Text words);
std::function<Text()> textBoxGuide(const Text& guide);

class FocusAnnouncer {
 public:
  // switchedDefault: the button that gives up being the default while a check box has the
  // focus (nullptr: none). textField: where kSayAgainOrToField, kSayThenToField, kToField and
  // toFieldFirst send the focus (nullptr only when no row needs it). quiet: while it holds,
  // talkS says nothing (a window that fills its own controls keeps its speaker still then).
  FocusAnnouncer(platform::ui::Form& window, platform::ui::CommandButton* switchedDefault,
                 platform::ui::Control* textField, std::vector<FocusRow> rows,
                 std::function<bool()> quiet = nullptr);
  FocusAnnouncer(const FocusAnnouncer&) = delete;
  FocusAnnouncer& operator=(const FocusAnnouncer&) = delete;

  // The window's speaker.
  void talkS(Text& kind);

  // The shared parts of the handlers, for a window's own handlers; control must have a row.
  void arrive(platform::ui::Control& control);
  void keyUp(platform::ui::Control& control, int keyCode, int shift);
  // A character typed in a check box: Enter (13) turns 1 into 0 and any other value into 1
  // (which raises its Click).
  void keyPress(platform::ui::CheckBox& box, int keyAscii);
  void toggled(platform::ui::CheckBox& box);
  void leave(platform::ui::Control& control);

  // The keys every announcer takes, as the key guides read them.
  static KeyTableView keyView();

 private:
  // A character typed in a check box.
  struct CheckBoxKeyPress {
    platform::ui::CheckBox& box;
    int keyCode;
    int shift;
  };
  enum class KeyStage { kCheckBoxPress };
  using Key = KeyRow<CheckBoxKeyPress, KeyStage>;
  static std::span<const Key> keys();
  static bool togglesBox(const CheckBoxKeyPress& press);

  const FocusRow& rowOf(const platform::ui::Control& control) const;
  Text wordsOf(const FocusRow& row) const;
  bool switchesDefault(const FocusRow& row) const;
  void say(const FocusRow& row);
  void toTextField();
  void wire(const FocusRow& row);

  platform::ui::Form& window_;
  platform::ui::CommandButton* switchedDefault_;
  platform::ui::Control* textField_;
  std::vector<FocusRow> rows_;
  std::function<bool()> quiet_;
};

}  // namespace zob
