/*
 * Lets the user build the path of a bitmap file and either saves a picture there or hands the path
 * back. An opener function sets `picture` and clears `chosenName` before the form loads. From then
 * on the drive, folder and file lists pass their changes down to Text1, which holds the path that
 * Execute reads. Execute records the accepted path in `chosenName` and unloads the form, while
 * Cancel unloads it with `chosenName` still empty.
 */
#include "stats_groups/frm_bmp.h"

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/text/strings.h"
#include "platform/ui/keys.h"
#include "platform/ui/picturebox.h"
#include "sheet/status_boxes.h"
#include "speech/common_keys.h"
#include "speech/folder_dialog.h"
#include "speech/form_keys.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

constexpr long kBitmapWhite = 0xFFFFFF;

}  // namespace

// The controls are declared before `chooser_` and `focus_` in the class, so they are already built
// when these two receive them; keep that order. Drive1 and File1 have no row in the focus table,
// which is why their focus handlers mark them through `chooser_` directly.
FrmBMP::FrmBMP()
    : Form("frmBMP"),
      chooser_(Drive1, Dir1, File1,
               {.pattern = u"*.bmp", .targetBox = &Text1, .quiet = [] { return true; }}),
      focus_(*this, &Command1, nullptr,
             {
                 {.control = &Dir1,
                  .arrival = Arrival::kOwn,
                  .repeat = Repeat::kOwn,
                  .takesEnter = true},
                 {.control = &Text1,
                  .words = textBoxGuide(u"出力ﾌｧｲﾙ名"),
                  .arrival = Arrival::kOwn,
                  .repeat = Repeat::kTextBox},
                 {.control = &Command1},
                 {.control = &Command2},
                 {.control = &Command3,
                  .words = fixedWords(u"フォルダ作成コマンドボタン(&F)"),
                  .repeat = Repeat::kOwn},
             }) {
  Drive1.onGotFocus = [this] { Drive1_GotFocus(); };
  Drive1.onLostFocus = [this] { chooser_.unmark(Drive1); };
  Drive1.onChange = [this] { Drive1_Change(); };
  Dir1.onGotFocus = [this] {
    focus_.arrive(Dir1);
    chooser_.markFocus(Dir1, kFolderList);
  };
  Dir1.onLostFocus = [this] {
    focus_.leave(Dir1);
    chooser_.unmark(Dir1);
  };
  Dir1.onChange = [this] { Dir1_Change(); };
  Dir1.onKeyPress = [this](int& keyAscii) { Dir1_KeyPress(keyAscii); };
  File1.onGotFocus = [this] { chooser_.markFocus(File1, kFileList); };
  File1.onLostFocus = [this] { chooser_.unmark(File1); };
  File1.onClick = [this] { File1_Click(); };
  Text1.onLostFocus = [this] { Text1.setBackColor(kBitmapWhite); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { makeFolderDialog(Dir1, File1); };
  Command3.onKeyUp = [this](int& keyCode, int& shift) { buttonKeyUp(keyCode, shift); };
}

void FrmBMP::design() {
  setCaption(u"BMPﾌｧｲﾙ保存");
  Move(0, 0, 6360, 4680);
  setKeyPreview(true);
  Drive1.Move(120, 120, 2880, 300);
  Drive1.setTabIndex(0);
  Dir1.Move(120, 540, 2880, 2400);
  Dir1.setTabIndex(1);
  Label1.setCaption(u"既存ﾌｧｲﾙ");
  Label1.Move(3240, 120, 2880, 255);
  File1.Move(3240, 420, 2880, 2520);
  File1.setPattern(u"*.bmp");
  File1.setTabIndex(2);
  Label2.setCaption(u"ﾌｧｲﾙ名を入力");
  Label2.Move(120, 3060, 2880, 255);
  Text1.Move(120, 3360, 6000, 315);
  Text1.setTabIndex(3);
  Command1.setCaption(u"実行");
  Command1.setDefault(true);
  Command1.Move(2040, 3840, 1200, 375);
  Command1.setTabIndex(4);
  Command2.setCaption(u"ｷｬﾝｾﾙ");
  Command2.setCancel(true);
  Command2.Move(3360, 3840, 1200, 375);
  Command2.setTabIndex(5);
  Command3.setCaption(u"フォルダ作成(&F)");
  Command3.Move(4680, 3840, 1440, 375);
  Command3.setTabIndex(6);
}

platform::ui::FormSlot<FrmBMP>& frmBMPSlot() {
  static platform::ui::FormSlot<FrmBMP> slot;
  return slot;
}
FrmBMP& frmBMP() {
  return frmBMPSlot()();
}
// The fields are set through object(), which does not load the form, so they are in place before
// frmBMP() loads it. Only the picture's address is kept, so the picture must outlive the save.
// Showing the dialog is left to the caller.
FrmBMP& bitmapDialogFor(const platform::ui::PictureBox& picture) {
  FrmBMP& dialog = frmBMPSlot().object();
  dialog.picture = &picture;
  dialog.chosenName.reset();
  return frmBMP();
}

// Clearing `picture` keeps Execute from saving one left by an earlier bitmapDialogFor. The modal
// Show returns once the dialog has closed, and the name is then read from the same object, so the
// result has to survive the unload.
std::optional<Text> askBitmapName() {
  FrmBMP& dialog = frmBMPSlot().object();
  dialog.picture = nullptr;
  dialog.chosenName.reset();
  frmBMP().Show(platform::ui::vbModal);
  return dialog.chosenName;
}

void FrmBMP::Form_Load() {
  Text1.setText(withTrailingBackslash(Dir1.Path()));
}

void FrmBMP::Form_Unload(int&) {
  const StorageState& st = storage();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

void FrmBMP::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {.cellAndRecord = true, .ownClipboard = true});
}

void FrmBMP::Form_KeyUp(int& keyCode, int& shift) {
  userClipboardKeyUp(keyCode, shift);
}

void FrmBMP::talkS(Text& kind) {
  focus_.talkS(kind);
}

std::span<const FrmBMP::Key> FrmBMP::keys() {
  using S = KeyStage;
  static const Key rows[] = {
      {S::kDir1Press,
       {platform::ui::key::kEnter, 0},
       nullptr,
       ends<&FrmBMP::enterHighlightedFolder>},
      {S::kButtonUp, kSayAgain, nullptr, ends<sayFocusedButton<FrmBMP>>},
  };
  return rows;
}

KeyTableView FrmBMP::keyView() {
  return viewOf("frmBMP", keys());
}

void FrmBMP::buttonKeyUp(int& keyCode, int& shift) {
  runKeys(keys(), KeyStage::kButtonUp, {*this, keyCode, shift});
}

void FrmBMP::Drive1_GotFocus() {
  chooser_.markFocus(Drive1, kDriveList);
  Text kind;
  talkS(kind);
}

// The drive becomes the current drive, and its current folder the lists' folder.
void FrmBMP::Drive1_Change() {
  chooser_.guarded([this] {
    const Text drive = Drive1.Drive();
    platform::fileSystem().ChDrive(drive);
    // Two characters keep just the drive, so an entry such as "c: [DATA]" gives "c:", which
    // without a backslash means that drive's current folder. File1 then takes the resolved path
    // back from Dir1.
    Dir1.setPath(platform::Left(drive, 2));
    File1.setPath(Dir1.Path());
    if (!chooser_.selectFirstFile()) Text1.setText(u"");
  });
}

void FrmBMP::Dir1_Change() {
  chooser_.guarded([this] {
    File1.setPath(Dir1.Path());
    Text1.setText(Dir1.Path());
    if (chooser_.selectFirstFile()) return;
    // With no bitmap to select, the path ends in a backslash so that a name can be typed straight
    // after it: C:\PIC becomes C:\PIC\.
    Text1.setText(withTrailingBackslash(Dir1.Path()));
    Text1.SetFocus();
  });
}

void FrmBMP::Dir1_KeyPress(int& keyAscii) {
  runTypedKey(keys(), KeyStage::kDir1Press, *this, keyAscii);
}

void FrmBMP::enterHighlightedFolder() {
  chooser_.enterOtherHighlightedFolder();
}

void FrmBMP::File1_Click() {
  // The index is -1 when no file is selected, and there is then no entry to read.
  if (File1.ListIndex() < 0) return;
  Text1.setText(chooser_.inFolder(File1.List(File1.ListIndex())));
}

void FrmBMP::Command1_Click() {
  const Text folder = platform::Trim(chooser_.highlightedFolder());
  if (folder != Dir1.Path()) {
    chooser_.enterFolder(folder);
    return;
  }
  if (Text1.Text().find(u'.') == Text::npos) Text1.setText(Text1.Text() + u".bmp");
  const Text name = platform::Trim(Text1.Text());
  // Without a picture the save is skipped and the name alone is taken. Otherwise the second call
  // runs only if the first failed, and two failures return before `chosenName` is set.
  if (picture && !savePictureAs(name) && !savePictureAs(name)) return;
  chosenName = name;
  Unload();
}

void FrmBMP::Command2_Click() {
  Unload();
}

// Needs `picture` to be set, which Command1_Click checks first. A runtime error becomes a message
// and false, so the caller can try again.
bool FrmBMP::savePictureAs(const Text& name) {
  try {
    platform::ui::SavePicture(picture->Image(), name);
    return true;
  } catch (const platform::RuntimeError&) {
    msgOK(u"ディスクエラーです", u"ﾃﾞｨｽｸｴﾗｰ");
    return false;
  }
}

}  // namespace zob
