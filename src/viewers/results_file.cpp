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
  return openResultsFile(dialog.Dir1.Path(), dialog.Check1.Value() != 0);
}

std::optional<platform::Text> openResultsFile(std::u16string_view folder, bool fresh) {
  const platform::Text path = resultsPath(folder);
  if (const int fault = openResultsPath(path, fresh)) {
    tellResultsFileFault(path, ResultsFileStep::kOpen, fault);
    return std::nullopt;
  }
  return path;
}

int openResultsPath(const platform::Text& path, bool fresh) {
  const auto mode = fresh ? platform::OpenMode::kOutput : platform::OpenMode::kAppend;
  try {
    platform::fileSystem().Open(path, mode, kResultsFileNumber);
  } catch (const platform::RuntimeError& error) {
    return error.number();
  }
  return 0;
}

void closeResultsFileQuietly() {
  try {
    platform::fileSystem().Close(kResultsFileNumber);
  } catch (const platform::RuntimeError&) {
  }
}

void tellResultsFileFault(const platform::Text& path, ResultsFileStep step, int number) {
  const platform::Text failed =
      step == ResultsFileStep::kOpen ? u" を開けません。" : u" に書き込めません。";
  reportByMessage(u"結果ﾌｧｲﾙ " + path + failed + platform::errorText(number), u"結果ﾌｧｲﾙｴﾗｰ");
}

}  // namespace zob
