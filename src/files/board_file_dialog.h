#pragma once
// What the scoring board's two file dialogs share: frmSBHOZ names the board file to write,
// frmSBread the one to read. A board file is named like the open table with a three-digit
// extension in place of ".txt" ("test.000" for the table test.txt) and by default lies in the
// table's folder. Each dialog holds the target in two parts, joined without anything between:
// a folder-and-name part ending in "." and the extension box Text1.
//
// The drive, folder and file lists are the speaking file chooser's; in these dialogs every
// list's focus loss sets focusedList back to 0, so 0 means that no list holds the focus now,
// and a folder change gives the target the table's name in the new folder, lists the table's
// files of any extension and presets the extension "000". listUpdating is 1 while the dialog
// changes its lists itself; the lists, the file choice and the announcer keep quiet then.
//
// What a board file holds is the scoring board's business: the dialogs hand the path to the
// steps their opener gives them.

#include <functional>
#include <optional>
#include <span>

#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "speech/file_chooser.h"
#include "speech/key_table.h"

namespace zob {

// What the say-again keys tell of an empty box.
inline constexpr char16_t kBoxHoldsNothing[] = u"ｲﾏ ﾆｭｳﾘｮｸﾎﾞｯｸｽﾆﾜ ｹﾞﾝｺｳｶﾞｱﾘﾏｾﾝ。";

// The scoring board's side of the dialogs.
struct BoardFileSteps {
  // Writes the board into the file `path`; a failure is thrown as platform::RuntimeError.
  std::function<void(const Text& path)> write;
  // Reads the board from the file `path`; a failure is thrown as platform::RuntimeError.
  std::function<void(const Text& path)> read;
  // After a read: the board's run button usable and focused.
  std::function<void()> readDone;
};

// The folder-and-name part of the board files of the table `tablePath` in `folder`: the folder,
// "\" unless it ends in one, the table's name (before its first ".") without blanks at its
// ends, and ".": "C:\data" and "\data\test.txt" give "C:\data\test.".
Text boardTargetName(const Text& folder, const Text& tablePath);

// A file list entry as a target: the folder-and-name part, and the text after its first "."
// when it has one that is not its last character.
struct BoardEntry {
  Text namePart;
  std::optional<Text> extension;
};
BoardEntry boardEntryParts(const Text& folder, const Text& entry);

// The board file named by a folder-and-name part and an extension, both trimmed: a name typed
// without its final "." gets one, as the name box asks for the name without extension.
Text boardFilePath(const Text& namePart, const Text& extension);

// The extension a board file takes: exactly three digits, for the save as for the read (a file
// the save wrote under any other could never be read back).
enum class BoardExtensionFault { kNone, kNotThree, kNotDigits };
BoardExtensionFault boardExtensionFault(const Text& extension);

class BoardFileDialog : public platform::ui::Form {
 public:
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::TextBox Text1{this, "Text1"};  // the extension

  BoardFileSteps steps;  // set by the opener before the dialog is shown
  int listUpdating = 0;

  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  // The dialog's announcer of its active control; silent while listUpdating is 1.
  void talkS(Text kind);

  // The boxes' key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  explicit BoardFileDialog(std::string name);

  // The folder-and-name part of the target.
  virtual Text namePart() const = 0;
  virtual void setNamePart(const Text& part) = 0;
  // Choosing an entry of the file list.
  virtual void File1_Click() = 0;
  // What Ctrl+Shift+A says after the caption.
  virtual Text dialogGuide() const = 0;

  void Command2_Click();  // cancel
  // The table's name as the patterns use it.
  Text tableName() const;
  // A box's own key-up speech: the selection made with Shift+Left/Right, the text on the say-again
  // keys (`blank` for an empty box, `filled` of the text otherwise; a selection read in its
  // place with `afterSelection` at the end), and, in the extension box, the character at the
  // caret.
  struct BoxWords {
    Text blank;
    std::function<Text(const Text&)> filled;
    Text afterSelection;
    bool readsCaretChar = false;
  };
  void boxKeyUp(platform::ui::TextBox& box, long& rememberedSelLength, int keyCode, int shift,
                const BoxWords& words);
  // The say-again keys on a button name its kind.
  void buttonKeyUp(int keyCode, int shift);
  // Speaks the text when speech is on and the pacing passes.
  static void sayPaced(Text text);
  bool noListFocused() const { return chooser.focusedList == kNoList; }

  FileChooser chooser;

 private:
  // A key released in a box.
  struct BoxKeyPress {
    int keyCode;
    int shift;
    platform::ui::TextBox& box;
    long& rememberedSelLength;
    const BoxWords& words;
  };
  enum class KeyStage { kBoxUp };
  using Key = KeyRow<BoxKeyPress, KeyStage>;
  static std::span<const Key> keys();
  static bool saysSelection(const BoxKeyPress& press);
  static bool readsCaretChar(const BoxKeyPress& press);
  static bool saysCaretChar(const BoxKeyPress& press);
  // The box on the say-again keys.
  static void sayBox(const platform::ui::TextBox& box, const BoxWords& words);
  void Dir1_Change();
  void Drive1_Change();
  void extensionBoxSpeech();

  long extensionSelLength = 0;
};

// Sets a dialog's listUpdating to 1 for its lifetime, back to 0 however it ends.
class ListUpdate {
 public:
  explicit ListUpdate(int& flag) : flag_(flag) { flag_ = 1; }
  ~ListUpdate() { flag_ = 0; }
  ListUpdate(const ListUpdate&) = delete;
  ListUpdate& operator=(const ListUpdate&) = delete;

 private:
  int& flag_;
};

}  // namespace zob
