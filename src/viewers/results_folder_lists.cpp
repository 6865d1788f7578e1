/*
 * Connects a drive list and a folder list to a speaking chooser, with handlers of its own where
 * more than speech is needed. A drive change sets the folder list's path, and so does leaving the
 * folder list. The folder list's change event runs the window's callback first, then the
 * announcement.
 */
#include "viewers/results_folder_lists.h"

#include "platform/files/file_system.h"
#include "platform/text/strings.h"
#include "speech/speech.h"

namespace zob {
namespace {

// The chooser's words, the key releases asking for KEKKA.TXT's drive or folder.
ChooserWords resultsFolderWords() {
  ChooserWords words = standardChooserWords();
  // The capture copies the standard function before the assignment replaces it; calling
  // words.driveKeyUp from inside would make the function call itself without end.
  words.driveKeyUp = [standard = words.driveKeyUp](const Text& drive) {
    return standard(drive) + speech().talkPause + u"KEKKA.TXTﾉ　ﾄﾞﾗｲﾌﾞを指定してください";
  };
  words.folderKeyUp = [standard = words.folderKeyUp](const Text& folder) {
    return standard(folder) + speech().talkPause + u"KEKKA.TXTﾉ　ﾌｫﾙﾀﾞを指定してください";
  };
  // Replaced rather than wrapped, since the added word goes before the folder's name.
  words.folderFocus = [](const Text& folder) {
    const SpeechState& sp = speech();
    return sp.talkPause + u"フォルダ" + sp.talkTag2 + folder + sp.talkPause + kFolderHint +
           sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  };
  return words;
}

}  // namespace

ResultsFolderLists::ResultsFolderLists(platform::ui::DriveListBox& drive,
                                       platform::ui::DirListBox& dir,
                                       platform::ui::FileListBox& file,
                                       std::function<void()> folderChanged, bool saysFolderMoves)
    : chooser(drive, dir, file, {.words = resultsFolderWords()}),
      drive_(drive),
      dir_(dir),
      folderChanged_(std::move(folderChanged)),
      saysFolderMoves_(saysFolderMoves) {
  // The handlers hold this object's address, so it must outlive every event the lists can still
  // raise.
  drive.onGotFocus = [this] { chooser.Drive1_GotFocus(); };
  drive.onKeyUp = [this](int&, int&) { chooser.Drive1_KeyUp(); };
  drive.onLostFocus = [this] { chooser.Drive1_LostFocus(); };
  drive.onChange = [this] { Drive1_Change(); };
  dir.onGotFocus = [this] { chooser.Dir1_GotFocus(); };
  dir.onKeyUp = [this](int&, int&) { chooser.Dir1_KeyUp(); };
  if (saysFolderMoves) dir.onClick = [this] { chooser.Dir1_Click(); };
  dir.onKeyPress = [this](int& keyAscii) { chooser.Dir1_KeyPress(keyAscii); };
  dir.onLostFocus = [this] { Dir1_LostFocus(); };
  dir.onChange = [this] { Dir1_Change(); };
}

void ResultsFolderLists::Drive1_Change() {
  chooser.guarded([this] {
    // Goes first: if the drive cannot be made current, the exception skips the next line and the
    // folder list keeps its path.
    platform::fileSystem().ChDrive(drive_.Drive());
    dir_.setPath(drive_.Drive());
  });
}

void ResultsFolderLists::Dir1_Change() {
  if (folderChanged_) folderChanged_();
  // With the focus in neither list the change goes unsaid, but the callback above has already run.
  if (!saysFolderMoves_ || chooser.focusedList == kNoList) return;
  const Text list = chooser.focusedList == kDriveList ? u"ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ" : u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  const SpeechState& sp = speech();
  chooser.say(sp.talkPause + dir_.Path() + u"にﾌｫﾙﾀﾞが変更されました." + sp.talkComma +
              sp.talkComma + list);
}

// Leaving the list opens the folder the user moved to.
void ResultsFolderLists::Dir1_LostFocus() {
  // Stands outside the guarded step, so it is done even when the highlighted folder cannot be
  // opened.
  chooser.unmark(dir_);
  chooser.guarded([this] { dir_.setPath(platform::Trim(chooser.highlightedFolder())); });
}

}  // namespace zob
