/*
 * Builds and checks the path of a board file and keeps its parts in step with the drive, folder
 * and file lists. A new drive sets the folder, and a new folder resets the target name, the file
 * pattern and the extension. These handlers hold listUpdating at 1 while they work, which mutes
 * the speech their own changes would set off. Key releases in a text box go through a key table
 * first and reach the say-again keys only if no row takes them.
 */
#include "files/board_file_dialog.h"

#include <algorithm>

#include "platform/clock/clock.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "speech/common_keys.h"
#include "speech/edit_feedback.h"
#include "speech/edit_phrases.h"
#include "speech/form_keys.h"
#include "speech/speech.h"
#include "storage/item_file.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::Trim;

constexpr char16_t kExtensionBox[] = u"採点盤ﾌｧｲﾙ拡張子ボックス";
constexpr char16_t kThreeDigits[] = u"000や001といった数字３文字のﾃﾞｰﾀを入れてください";

// The folder list's entry first, then what the list is.
ChooserWords boardWords() {
  ChooserWords w = standardChooserWords();
  // The speech settings are read when the folder is spoken, not when the words are built, so a
  // later change of them counts.
  w.folderFocus = [](const Text& folder) {
    const SpeechState& sp = speech();
    return sp.talkPause + u"フォルダ" + sp.talkTag2 + folder + sp.talkPause + kFolderHint +
           sp.talkComma + u"ﾌｫﾙﾀﾞﾎﾞｯｸｽ";
  };
  return w;
}

}  // namespace

Text boardTargetName(const Text& folder, const Text& tablePath) {
  return withTrailingBackslash(folder) + Trim(fileTitleNoExt(tablePath)) + u".";
}

// "C:\data" and "test.001" give "C:\data\test." and "001"; "test." gives no extension. With
// "a.b.001" the extension is "b.001", which boardExtensionFault refuses for its length.
BoardEntry boardEntryParts(const Text& folder, const Text& entry) {
  const Text name = Trim(entry);
  BoardEntry parts{boardTargetName(folder, name), std::nullopt};
  const size_t dot = name.find(u'.');
  if (dot != Text::npos && dot + 1 < name.size()) parts.extension = name.substr(dot + 1);
  return parts;
}

Text boardFilePath(const Text& namePart, const Text& extension) {
  Text path = Trim(namePart);
  // A part that is empty or ends in "\" holds no name and gets no ".": "C:\data\test" and "000"
  // give "C:\data\test.000".
  if (!path.empty() && path.back() != u'.' && path.back() != u'\\') path += u'.';
  return path + Trim(extension);
}

BoardExtensionFault boardExtensionFault(const Text& extension) {
  // The length is tested first, so "12a4" is kNotThree and "12a" is kNotDigits. Nothing is trimmed
  // here: "00 " has three characters and fails as kNotDigits.
  if (extension.size() != 3) return BoardExtensionFault::kNotThree;
  if (!std::all_of(extension.begin(), extension.end(), isDigit))
    return BoardExtensionFault::kNotDigits;
  return BoardExtensionFault::kNone;
}

// The chooser takes the three lists by name, so it has to stay declared after them in the class.
// Its quiet test reads listUpdating anew at each call.
BoardFileDialog::BoardFileDialog(std::string name)
    : Form(std::move(name)),
      chooser(Drive1, Dir1, File1,
              {.quiet = [this] { return listUpdating == 1; },
               .focusLeavesWithList = true,
               .words = boardWords()}) {
  chooser.wire();
  Drive1.onChange = [this] { Drive1_Change(); };
  Dir1.onChange = [this] { Dir1_Change(); };
  File1.onClick = [this] { File1_Click(); };
  Text1.onChange = [this] { extensionBoxSpeech(); };
  Text1.onGotFocus = [this] { extensionBoxSpeech(); };
  Text1.onKeyUp = [this](int& keyCode, int& shift) {
    const SpeechState& sp = speech();
    boxKeyUp(Text1, extensionSelLength, keyCode, shift,
             {.blank = sp.talkPause + kBoxHoldsNothing + sp.talkPause + kThreeDigits +
                       sp.talkComma + u"拡張子を" + kExtensionBox,
              .filled =
                  [&sp](const Text& text) {
                    return sp.talkPause + text + sp.talkPause + kThreeDigits + sp.talkComma +
                           kExtensionBox;
                  },
              .afterSelection = sp.talkComma + kExtensionBox,
              .readsCaretChar = true});
  };
}

Text BoardFileDialog::tableName() const {
  return fileTitleNoExt(storage().filePath);
}

void BoardFileDialog::sayPaced(Text text) {
  talkIfIdle(text);
}

void BoardFileDialog::talkS(Text kind) {
  if (listUpdating != 1) announceControl(ActiveControl(), kind);
}

void BoardFileDialog::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, speech().talkPause + dialogGuide(),
                    {.cellAndRecord = true, .ownClipboard = true});
}

void BoardFileDialog::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

// The window frame cancels the dialog as its cancel button does.
void BoardFileDialog::Form_QueryUnload(int& cancel, int unloadMode) {
  // Only a close from the window's own menu is taken over; an unload for another reason goes
  // through. Setting cancel stops that close, and Command2_Click then unloads the form itself.
  if (unloadMode != platform::ui::unloadMode::kFormControlMenu) return;
  cancel = 1;
  Command2_Click();
}

void BoardFileDialog::buttonKeyUp(int keyCode, int shift) {
  sayAgainKeyUp(keyCode, shift, [this] { talkS(kButtonWord); });
}

void BoardFileDialog::Command2_Click() {
  // The wait comes after the dialog is unloaded and uses no member of it, only the shared speech
  // settings.
  Unload();
  platform::waitSeconds(speech().talkInterval);
}

// The target follows the folder with the table's name and the extension "000"; the file list
// shows the table's files of every extension.
void BoardFileDialog::Dir1_Change() {
  bool followed = chooser.guarded([this] {
    // The guard ends with this lambda, also when a step throws, so listUpdating is 0 again when
    // sayFolderChange speaks below.
    ListUpdate updating(listUpdating);
    File1.setPath(Dir1.Path());
    setNamePart(boardTargetName(Dir1.Path(), storage().filePath));
    File1.setPattern(tableName() + u".???");
    // This sets off extensionBoxSpeech, which stays silent because listUpdating is still 1.
    Text1.setText(u"000");
  });
  if (followed) chooser.sayFolderChange();
}

// The folder change that the new drive brings ends the dialog's own changes, so that choosing
// the first file there is the dialog's file choice.
void BoardFileDialog::Drive1_Change() {
  chooser.guarded([this] {
    // ListUpdate writes 0 at its end rather than the earlier value, so the one inside Dir1_Change
    // clears the flag before this one ends. Saving and restoring the value instead would leave the
    // flag at 1 during selectFirstFile.
    ListUpdate updating(listUpdating);
    Dir1.setPath(Drive1.Drive());
    File1.setPath(Dir1.Path());
    chooser.selectFirstFile();
  });
}

void BoardFileDialog::extensionBoxSpeech() {
  // Serves both a change of the text and the arrival of the focus; a text set while a list holds
  // the focus is not spoken.
  if (listUpdating == 1 || !noListFocused()) return;
  const SpeechState& sp = speech();
  sayPaced(sp.talkTag2 + Text1.Text() + sp.talkComma + kExtensionBox);
}

std::span<const BoardFileDialog::Key> BoardFileDialog::keys() {
  namespace key = platform::ui::key;
  using platform::ui::shiftMask::kShift;
  using S = KeyStage;
  // Static because the returned span points into it after the call. The caret rows carry a
  // condition, so only a box whose words set readsCaretChar uses them.
  static const Key rows[] = {
      {S::kBoxUp, {key::kLeft, kShift}, nullptr, saysSelection},
      {S::kBoxUp, {key::kRight, kShift}, nullptr, saysSelection},
      {S::kBoxUp, {key::kLeft, 0}, readsCaretChar, saysCaretChar},
      {S::kBoxUp, {key::kRight, 0}, readsCaretChar, saysCaretChar},
  };
  return rows;
}

KeyTableView BoardFileDialog::keyView() {
  return viewOf("a board file dialog", keys());
}

void BoardFileDialog::boxKeyUp(platform::ui::TextBox& box, long& rememberedSelLength, int keyCode,
                               int shift, const BoxWords& words) {
  // Once the selection is gone the next one counts from 0: after three selected characters and a
  // plain Left, Shift+Right is compared with 0, not with 3.
  if (box.SelLength() == 0) rememberedSelLength = 0;
  if (runKeys(keys(), KeyStage::kBoxUp, {keyCode, shift, box, rememberedSelLength, words})) return;
  sayAgainKeyUp(keyCode, shift, [&box, &words] { sayBox(box, words); });
}

// The box remembers the selection's length for the next Shift+Left or Shift+Right; an empty box
// has none.
bool BoardFileDialog::saysSelection(const BoxKeyPress& press) {
  const Text& text = press.box.Text();
  // True marks the key as dealt with even when nothing is said, so it does not go on to the
  // say-again keys.
  if (text.empty()) return true;
  const SpeechState& sp = speech();
  const int length = press.box.SelLength();
  if (length != 0)
    sayPaced(describeSelection({text, press.box.SelStart(), length}, press.keyCode,
                               press.rememberedSelLength, sp.talkTag2, sp.talkPause));
  // Stored only after describeSelection has used the old length: when a selection grows from 2 to
  // 3, it gets 3 as the new length and 2 as the remembered one.
  press.rememberedSelLength = length;
  return true;
}

bool BoardFileDialog::readsCaretChar(const BoxKeyPress& press) {
  return press.words.readsCaretChar;
}

bool BoardFileDialog::saysCaretChar(const BoxKeyPress&) {
  // talkCaretChar is called directly, not through sayPaced, so speech mode and pacing are tested
  // here.
  if (speech().speechMode != 0 && pacingPasses()) talkCaretChar();
  return true;
}

void BoardFileDialog::sayBox(const platform::ui::TextBox& box, const BoxWords& words) {
  const SpeechState& sp = speech();
  const Text& text = box.Text();
  const int start = box.SelStart();
  const int length = box.SelLength();
  if (text.empty()) {
    sayPaced(words.blank);
  } else if (length == 0) {
    sayPaced(words.filled(text));
  } else {
    // SelStart counts from 0 and Mid from 1, hence the + 1. With "012", start 1 and length 1, the
    // parts are "0", "1" and, from position 3, "2".
    sayPaced(sp.talkPause + platform::Left(text, start) + sp.talkTag2 + box.SelText() +
             sp.talkPause + platform::Mid(text, start + length + 1) + sp.talkComma +
             u"ﾆｭｳﾘｮｸﾎﾞｯｸｽﾅｲｹﾞﾝｺｳｦ ﾖﾐｱｹﾞﾏｼﾀ､ｵﾄｺｺﾞｴﾜ ｾﾝﾀｸｻﾚﾀ ﾃｷｽﾄﾌﾞﾃﾞｽ" + words.afterSelection);
  }
}

}  // namespace zob
