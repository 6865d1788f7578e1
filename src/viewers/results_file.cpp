#include "viewers/results_file.h"

#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/files/file_system.h"
#include "speech/frm_ok.h"
#include "viewers/frm_outf.h"

namespace zob {

platform::Text resultsPath(std::u16string_view folder) {
  if (folder.ends_with(u'\\')) folder.remove_suffix(1);
  return platform::Text(folder) + u"\\KEKKA.TXT";
}

std::optional<platform::Text> openResultsFile() {
  FrmOUTF& dialog = frmOUTF();
  const platform::Text path = resultsPath(dialog.Dir1.Path());
  const auto mode =
      dialog.Check1.Value() == 0 ? platform::OpenMode::kAppend : platform::OpenMode::kOutput;
  try {
    platform::fileSystem().Open(path, mode, kResultsFileNumber);
  } catch (const platform::RuntimeError& error) {
    reportByMessage(u"結果ﾌｧｲﾙ " + path + u" を開けません。" + platform::errorText(error.number()),
                    u"結果ﾌｧｲﾙｴﾗｰ");
    return std::nullopt;
  }
  return path;
}

}  // namespace zob
