/*
 * Keeps a drive list, a folder list and a file list in step and speaks what they stand on. Changes
 * run downwards: a new drive sets the folder list's path, a new folder sets the file list's path,
 * and the target box, where there is one, follows. wire() must run before the lists' events can
 * arrive here. Steps run under guarded() turn a platform error into a message and a way back to an
 * earlier drive. The wording comes from the settings, and focusedList decides whether and how a
 * folder change is said.
 */
#include "speech/file_chooser.h"

#include "platform/error.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "speech/folder_dialog.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/speech.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

// The kind word of a folder change after the drive or the folder list had the focus.
Text folderChangeKind(int focusedList) {
  const Text& comma = speech().talkComma;
  if (focusedList == kDriveList) return comma + u"ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ";
  if (focusedList == kFolderList) return comma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  return u"";
}

void enterFolderHighlighted(FileChooser& chooser) {
  chooser.enterFolder(chooser.highlightedFolder());
}

}  // namespace

// The words are functions rather than fixed texts, so that markup and pauses are read from the
// speech state each time something is said.
ChooserWords standardChooserWords() {
  ChooserWords w;
  w.driveFocus = [](const Text& drive) {
    const SpeechState& sp = speech();
    return sp.talkPause + u"ドライブ" + sp.talkTag2 + drive + sp.talkPause + kDriveHint +
           sp.talkComma + u"ﾄﾞﾗｲﾌﾞﾎﾞｯｸｽ";
  };
  w.driveKeyUp = [](const Text& drive) {
    const SpeechState& sp = speech();
    return sp.talkPause + u"ドライブ" + sp.talkTag2 + drive + sp.talkComma + u"ドライブﾎﾞｯｸｽ";
  };
  w.folderFocus = [](const Text& folder) {
    const SpeechState& sp = speech();
    return sp.talkTag2 + folder + sp.talkPause + u"フォルダ" + sp.talkPause + kFolderHint +
           sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  };
  w.folderKeyUp = [](const Text& folder) {
    const SpeechState& sp = speech();
    return sp.talkPause + u"フォルダ" + sp.talkTag2 + folder + sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  };
  w.folderClick = [](const Text& folder) {
    const SpeechState& sp = speech();
    return sp.talkTag2 + folder + sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  };
  w.fileFocus = [](const Text& file) {
    const SpeechState& sp = speech();
    return sp.talkPause + u"ファイル" + sp.talkTag2 + file + sp.talkComma + u"ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ";
  };
  w.fileChosen = [](const Text& file) {
    const SpeechState& sp = speech();
    return sp.talkTag2 + file + sp.talkComma + u"ﾌｧｲﾙﾘｽﾄﾎﾞｯｸｽ";
  };
  w.folderChanged = [](const Text& folder, const Text& firstFile, int focusedList) {
    Text said = folder + u"にﾌｫﾙﾀﾞが変更されました.";
    said +=
        firstFile.empty() ? Text(u"ﾌｫﾙﾀﾞには該当ﾌｧｲﾙはありません") : firstFile + u"等があります";
    return speech().talkPause + said + folderChangeKind(focusedList);
  };
  return w;
}

FileChooser::FileChooser(platform::ui::DriveListBox& drive, platform::ui::DirListBox& dir,
                         platform::ui::FileListBox& file, ChooserSettings settings)
    : drive_(drive), dir_(dir), file_(file), settings_(std::move(settings)) {}

// Each handler captures this, so the chooser must stay at its address for as long as the three
// lists can raise events.
void FileChooser::wire() {
  drive_.onGotFocus = [this] { Drive1_GotFocus(); };
  drive_.onKeyUp = [this](int&, int&) { Drive1_KeyUp(); };
  drive_.onLostFocus = [this] { Drive1_LostFocus(); };
  drive_.onChange = [this] { Drive1_Change(); };
  dir_.onGotFocus = [this] { Dir1_GotFocus(); };
  dir_.onKeyUp = [this](int&, int&) { Dir1_KeyUp(); };
  dir_.onClick = [this] { Dir1_Click(); };
  dir_.onKeyPress = [this](int& keyAscii) { Dir1_KeyPress(keyAscii); };
  dir_.onLostFocus = [this] { Dir1_LostFocus(); };
  dir_.onChange = [this] { Dir1_Change(); };
  file_.onGotFocus = [this] { File1_GotFocus(); };
  file_.onKeyUp = [this](int&, int&) { File1_KeyUp(); };
  file_.onClick = [this] { File1_Click(); };
  file_.onLostFocus = [this] { File1_LostFocus(); };
}

void FileChooser::applyPattern() {
  file_.setPattern(settings_.pattern);
}

void FileChooser::markFocus(platform::ui::ListControl& list, ChooserList which) {
  // Noted as the focus arrives, before the user can pick another drive, so that driveError() has
  // one to go back to.
  if (which == kDriveList) driveAtFocus = drive_.Drive();
  focusedList = which;
  list.setBackColor(kFocusYellow);
}

void FileChooser::unmark(platform::ui::ListControl& list) {
  list.setBackColor(kPlainWhite);
  // Without this setting focusedList goes on naming the last list, and later folder changes are
  // still said as that list's.
  if (settings_.focusLeavesWithList) focusedList = kNoList;
}

// False means the step broke off where it threw: what it did before that stays done, and callers
// skip what depends on the rest. Only RuntimeError is caught; other exceptions pass through.
bool FileChooser::guarded(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const platform::RuntimeError&) {
    driveError();
    return false;
  }
}

// Back to the drive of the last focus (or, before any, the drive the folder list stands on,
// which was readable). It is taken before the message: closing the message gives the drive list
// the focus again, on the drive that failed, and what fails meanwhile is not told twice. A drive
// that fails again on the way back is not tried a second time.
void FileChooser::driveError() {
  // A failure nested in the way back ends here without a second message, while guarded() still
  // gives its caller false.
  if (restoringDrive_) return;
  restoringDrive_ = true;
  // The first letter of the path is its drive: "C:\Data" gives "C".
  const Text back = driveAtFocus.empty() ? platform::Left(dir_.Path(), 1) : driveAtFocus;
  msgOK(u"ドライブが 用意されていないのでは ないですか", u"ﾄﾞﾗｲﾌﾞｴﾗｰ");
  try {
    drive_.setDrive(back);
    driveAtFocus = drive_.Drive();
  } catch (const platform::RuntimeError&) {
  }
  // The catch lets a failed way back reach this line too; a flag left set would silence every
  // later drive error.
  restoringDrive_ = false;
}

Text FileChooser::entryOf(const platform::ui::ListControl& list) const {
  return platform::Trim(list.List(list.ListIndex()));
}

Text FileChooser::chosenFileOrNone() const {
  Text entry = entryOf(file_);
  return entry.empty() ? Text(kNoFileHere) : entry;
}

// Returned as the list holds it, since it is also used as a path; callers that speak or compare it
// trim it.
Text FileChooser::highlightedFolder() const {
  return dir_.List(dir_.ListIndex());
}

Text FileChooser::inFolder(const Text& name) const {
  return withTrailingBackslash(dir_.Path()) + name;
}

bool FileChooser::selectFirstFile() {
  if (file_.ListCount() == 0) return false;
  file_.setListIndex(0);
  return true;
}

bool FileChooser::enterFolder(const Text& folder) {
  return guarded([&] { dir_.setPath(folder); });
}

void FileChooser::enterOtherHighlightedFolder() {
  const Text folder = platform::Trim(highlightedFolder());
  if (folder != dir_.Path()) enterFolder(folder);
}

// Not guarded: a RuntimeError from either path goes on to the caller.
void FileChooser::enterHighlightedFolder() {
  dir_.setPath(highlightedFolder());
  file_.setPath(dir_.Path());
}

// The last backslash and what follows it, to be put after a folder that has no backslash at its
// end. Both "C:\a\b.txt" and "b.txt" give "\b.txt"; "C:\a\" and a blank text give "\".
Text FileChooser::filePartOf(const Text& target) {
  Text trimmed = platform::Trim(target);
  if (trimmed.empty() || trimmed.ends_with(u'\\')) return u"\\";
  int slash = instrLast(target, u"\\");
  return slash == 0 ? u"\\" + target : platform::Mid(target, slash);
}

void FileChooser::say(Text text) const {
  if (settings_.quiet()) return;
  talkIfIdle(text);
}

void FileChooser::setTarget(const Text& text) {
  if (settings_.targetBox) settings_.targetBox->setText(text);
}

void FileChooser::Drive1_GotFocus() {
  // A refused focus leaves the colour, focusedList and driveAtFocus as they were.
  if (!settings_.focusArrives()) return;
  markFocus(drive_, kDriveList);
  say(settings_.words.driveFocus(entryOf(drive_)));
}

void FileChooser::Drive1_KeyUp() {
  say(settings_.words.driveKeyUp(entryOf(drive_)));
}

void FileChooser::Drive1_LostFocus() {
  unmark(drive_);
}

void FileChooser::Drive1_Change() {
  guarded([this] {
    // If this throws, the lines below are skipped, so the file list is not read for a drive that
    // cannot be opened.
    dir_.setPath(drive_.Drive());
    file_.setPath(dir_.Path());
    if (settings_.folderOnlyOnDriveChange()) {
      setTarget(withTrailingBackslash(dir_.Path()));
    } else if (selectFirstFile()) {
      setTarget(inFolder(file_.List(0)));
    } else {
      setTarget(dir_.Path());
    }
  });
}

void FileChooser::Dir1_GotFocus() {
  if (!settings_.focusArrives()) return;
  guarded([this] {
    markFocus(dir_, kFolderList);
    say(settings_.words.folderFocus(platform::Trim(highlightedFolder())));
  });
}

void FileChooser::Dir1_KeyUp() {
  say(settings_.words.folderKeyUp(platform::Trim(highlightedFolder())));
}

void FileChooser::Dir1_Click() {
  say(settings_.words.folderClick(platform::Trim(highlightedFolder())));
}

// The rows are static, so the span stays valid after the return and one table serves every
// chooser; the chooser to act on is passed in with the key.
std::span<const FileChooser::Key> FileChooser::keys() {
  static const Key rows[] = {
      {KeyStage::kDir1Press, {platform::ui::key::kEnter, 0}, nullptr, ends<enterFolderHighlighted>},
  };
  return rows;
}

KeyTableView FileChooser::keyView() {
  return viewOf("file chooser", keys());
}

void FileChooser::Dir1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kDir1Press, *this, keyAscii);
}

// The folder list still counts as holding the focus while it enters its folder and chooses the
// first file there: the folder change is said as the folder list's, the chosen file is not.
void FileChooser::Dir1_LostFocus() {
  if (guarded([this] { dir_.setPath(highlightedFolder()); })) selectFirstFile();
  // Comes last because it may clear focusedList, which sayFolderChange() and File1_Click() test to
  // decide who speaks.
  unmark(dir_);
}

void FileChooser::Dir1_Change() {
  // Taken before anything below rewrites the box, since its file part may have to be carried over
  // to the new folder.
  const Text before = settings_.targetBox ? settings_.targetBox->Text() : Text();
  bool followed = guarded([&] {
    file_.setPath(dir_.Path());
    // The target box follows in silence: its change words would take the folder sentence's turn.
    MutedSpeech quietly;
    if (!settings_.keepsFileName()) {
      setTarget(withTrailingBackslash(dir_.Path()));
      // Leaves only the lambda: guarded() still gives true, so the folder change is said in this
      // case too.
      return;
    }
    Text path = dir_.Path();
    // A root path ends in a backslash and filePartOf() begins with one, so one has to go: "C:\"
    // and "\b.txt" make "C:\b.txt".
    if (path.ends_with(u'\\')) path.pop_back();
    setTarget(path + filePartOf(before));
  });
  // Stands outside the lambda so that MutedSpeech has ended by now; inside, this sentence would be
  // muted as well. After a failure nothing is said here, the drive message having told it.
  if (followed) sayFolderChange();
}

void FileChooser::sayFolderChange() const {
  if (focusedList == kNoList) return;
  // An empty text stands for a folder without listed files, and the standard words then say that
  // there are none.
  Text firstFile = file_.ListCount() > 0 ? platform::Trim(file_.List(0)) : Text();
  say(settings_.words.folderChanged(dir_.Path(), firstFile, focusedList));
}

void FileChooser::File1_GotFocus() {
  if (!settings_.focusArrives()) return;
  markFocus(file_, kFileList);
  // With nothing selected (-1) the list stays that way; any other selection goes back to the first
  // file. As markFocus() has already set focusedList, File1_Click() would stay silent, and the
  // file is told by the call below.
  if (file_.ListIndex() != -1) file_.setListIndex(0);
  File1_KeyUp();
}

void FileChooser::File1_KeyUp() {
  say(settings_.words.fileFocus(chosenFileOrNone()));
}

void FileChooser::File1_Click() {
  if (!settings_.keepsFileName()) setTarget(inFolder(file_.List(file_.ListIndex())));
  // The target has been filled by now, so it follows the selection even when nothing is said.
  // While a list counts as focused, the focus and key-up handlers do the speaking.
  if (focusedList != kNoList) return;
  say(settings_.words.fileChosen(chosenFileOrNone()));
}

void FileChooser::File1_LostFocus() {
  unmark(file_);
}

void FileChooser::newFolder() {
  // Taken before the dialog: if the folder changes there, Dir1_Change() may cut the box down to
  // the folder and lose the file name.
  const Text filePart = filePartOf(settings_.targetBox ? settings_.targetBox->Text() : Text());
  makeFolderDialog(dir_, file_);
  // Begins only after the dialog, which keeps its speech, and lasts to the end of the routine, so
  // the new text and the focus move are silent.
  MutedSpeech quietly;
  Text path = dir_.Path();
  if (path.ends_with(u'\\')) path.pop_back();
  setTarget(path + filePart);
  if (!settings_.targetBox) return;
  settings_.targetBox->SetFocus();
  // The text's length as the start of the selection puts the caret after the last character.
  settings_.targetBox->setSelStart(static_cast<int>(settings_.targetBox->Text().size()));
}

}  // namespace zob
