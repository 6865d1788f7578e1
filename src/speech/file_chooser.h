#pragma once
// The speaking file chooser: a dialog's drive list Drive1, folder list Dir1 and file list File1,
// which follow each other, say every move and write the chosen path into the dialog's target
// box. Each dialog that holds one owns a FileChooser and gives it its settings: the file pattern,
// the target box, when the target box keeps its file name across folder changes (conversion
// mode), when the lists keep quiet or skip a focus arrival, and the words its lists say.
//
// The chooser's own handlers are the standard ones (those of the output-file dialog); wire()
// puts them on the three lists, once, from the dialog's constructor, and the dialog's design step
// calls applyPattern(). A dialog whose lists behave otherwise writes its own handlers from the
// steps below (the focus marks, the guarded changes, the paths, the spoken parts) and wires those
// instead.
//
// Whatever goes wrong while the drive or the folder changes (a drive that is not ready, a drive
// letter mapped to a missing folder, a folder that went away) is told as
// "ドライブが 用意されていないのでは ないですか" titled "ﾄﾞﾗｲﾌﾞｴﾗｰ", and the drive list goes back
// to the drive it showed when it last got the focus; nothing is run again unguarded.

#include <functional>

#include "platform/text/encoding.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/textbox.h"
#include "speech/form_routines.h"
#include "speech/key_table.h"

namespace zob {

using platform::Text;

// The tables, as the file lists show them: by their item-definition files, "K" and the data
// file's name.
inline constexpr char16_t kTablesPattern[] = u"k?*.txt";

// Which list last got the focus (focusedList).
enum ChooserList { kNoList = 0, kDriveList = 1, kFolderList = 2, kFileList = 3 };

// Focus marks of the lists.

// The key hints of the drive and folder lists.
inline constexpr char16_t kDriveHint[] = u"矢印ｷｰでﾄﾞﾗｲﾌﾞ変更 CRで確定します";
inline constexpr char16_t kFolderHint[] = u"矢印ｷｰでﾌｫﾙﾀﾞを選択し、CRｷｰを叩くとﾌｫﾙﾀﾞが変更されます";

// Said for an empty file list.
inline constexpr char16_t kNoFileHere[] =
    u"現在のﾌｫﾙﾀﾞには該当ﾌｧｲﾙはありませんﾌｫﾙﾀﾞを変更してください";

// The words a dialog's lists say, each given the trimmed entry concerned; the defaults are the
// standard chooser's. The pacing and talk's dropping of a leading "。" and "､" are the chooser's.
struct ChooserWords {
  std::function<Text(const Text& drive)> driveFocus;
  std::function<Text(const Text& drive)> driveKeyUp;
  std::function<Text(const Text& folder)> folderFocus;
  std::function<Text(const Text& folder)> folderKeyUp;
  std::function<Text(const Text& folder)> folderClick;
  // The file list's entry, or kNoFileHere for none.
  std::function<Text(const Text& file)> fileFocus;
  std::function<Text(const Text& file)> fileChosen;
  // A folder change: the new folder and the first file in it ("" for none).
  std::function<Text(const Text& folder, const Text& firstFile, int focusedList)> folderChanged;
};
ChooserWords standardChooserWords();

struct ChooserSettings {
  Text pattern = u"?*.txt";
  platform::ui::TextBox* targetBox = nullptr;
  // Conversion mode: a folder change keeps the target box's file name and a chosen file leaves
  // the box alone.
  std::function<bool()> keepsFileName = [] { return false; };
  // A drive change puts only the folder into the target box (a name is to be typed).
  std::function<bool()> folderOnlyOnDriveChange = [] { return false; };
  // True while the dialog fills its lists itself: the lists say nothing then.
  std::function<bool()> quiet = [] { return false; };
  // Run first by each list's focus handler; false skips the handler (the design form waits for
  // its own focus speech and may skip one arrival).
  std::function<bool()> focusArrives = [] { return true; };
  // focusedList goes back to 0 when a list loses the focus, so that it names the list holding
  // the focus now rather than the last one that had it (the scoring-board dialogs); the folder
  // list does so once it has entered its folder.
  bool focusLeavesWithList = false;
  ChooserWords words = standardChooserWords();
};

class FileChooser {
 public:
  FileChooser(platform::ui::DriveListBox& drive, platform::ui::DirListBox& dir,
              platform::ui::FileListBox& file, ChooserSettings settings);

  int focusedList = kNoList;
  Text driveAtFocus;  // "" until the drive list first gets the focus

  const ChooserSettings& settings() const { return settings_; }

  // Puts the standard handlers on the three lists.
  void wire();
  // Gives the file list the dialog's pattern (a design value, set at every load).
  void applyPattern();

  // The standard handlers.
  void Drive1_GotFocus();
  void Drive1_KeyUp();
  void Drive1_LostFocus();
  void Drive1_Change();
  void Dir1_GotFocus();
  void Dir1_KeyUp();
  void Dir1_Click();
  void Dir1_KeyPress(int& keyAscii);
  void Dir1_LostFocus();
  void Dir1_Change();
  void File1_GotFocus();
  void File1_KeyUp();
  void File1_Click();
  void File1_LostFocus();
  // The output-file dialog's new-folder button: a folder made under the highlighted one becomes
  // the folder of the lists and of the target box, whose file name is kept.
  void newFolder();

  // Steps for the dialogs' own handlers.
  // A list getting the focus: yellow and focusedList (the drive list also keeps its drive).
  void markFocus(platform::ui::ListControl& list, ChooserList which);
  void unmark(platform::ui::ListControl& list);
  // Runs a change of drive or folder; a failure is told and the drive list goes back. False when
  // the step failed.
  bool guarded(const std::function<void()>& step);
  // The selected entry of a list, trimmed ("" for none).
  Text entryOf(const platform::ui::ListControl& list) const;
  // The file list's selected entry, trimmed, or kNoFileHere for none.
  Text chosenFileOrNone() const;
  // The folder list's folder and its highlighted entry.
  Text folder() const { return dir_.Path(); }
  Text highlightedFolder() const;
  // A name in the folder list's folder: "C:\data" and "a.txt" give "C:\data\a.txt", "C:\" gives
  // "C:\a.txt".
  Text inFolder(const Text& name) const;
  // Selects the file list's first entry (raising its click) when it has one; false when empty.
  bool selectFirstFile();
  // The folder list moves into its highlighted entry and the file list follows.
  void enterHighlightedFolder();
  // The folder list moves into `folder`, guarded; false when that failed.
  bool enterFolder(const Text& folder);
  // Enter in a folder list that the dialog's own handler takes: the highlighted entry, trimmed,
  // entered when it is not the list's folder already.
  void enterOtherHighlightedFolder();
  // The file name part of a target box text: from its last "\" on, or "\" and the whole text
  // when it holds none; "\" for an empty text or one that ends in "\".
  static Text filePartOf(const Text& target);
  // Speaks the text when speech is on and the pacing passes, unless the dialog keeps quiet.
  void say(Text text) const;
  // The new folder and its first file said, after a list had the focus.
  void sayFolderChange() const;

  // The standard lists' key table as the key guides read it.
  static KeyTableView keyView();

 private:
  enum class KeyStage { kDir1Press };
  using Key = KeyRow<FormKeyPress<FileChooser>, KeyStage>;
  static std::span<const Key> keys();

  void driveError();
  void setTarget(const Text& text);

  platform::ui::DriveListBox& drive_;
  platform::ui::DirListBox& dir_;
  platform::ui::FileListBox& file_;
  ChooserSettings settings_;
  bool restoringDrive_ = false;
};

}  // namespace zob
