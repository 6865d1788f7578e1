#include "speech/folder_dialog.h"

#include "platform/clock/clock.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/ui/runtime.h"
#include "speech/speech.h"
#include "speech/text_input_dialog.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

// How long a spoken outcome is given before the dialog goes on.
constexpr double kOutcomeSeconds = 2;

void sayOutcome(const Text& path, const Text& outcome) {
  if (speech().speechMode == 0) return;
  Text text = path + outcome;
  announce(text);
  platform::waitSeconds(kOutcomeSeconds);
}

}  // namespace

void makeFolderDialog(platform::ui::DirListBox& Dir1, platform::ui::FileListBox& File1) {
  const Text proposed = withTrailingBackslash(Dir1.List(Dir1.ListIndex()));
  const Text path = askText(u"フォルダ名を入力してください", u"フォルダの作成", proposed);
  try {
    platform::fileSystem().MkDir(path);
  } catch (const platform::RuntimeError&) {
    platform::ui::Beep();
    // As after a success: the dialog's button speaks again as the question closes, and the
    // outcome said at once would fall within the pacing interval and go unheard.
    platform::waitSeconds(speech().talkInterval);
    sayOutcome(path, u"フォルダ作成失敗");
    return;
  }
  platform::waitSeconds(speech().talkInterval);
  sayOutcome(path, u"フォルダ作成作成されました");
  Dir1.setPath(path);
  File1.setPath(path);
  Dir1.Refresh();
  Dir1.SetFocus();
}

}  // namespace zob
