/*
 * Opens one report file under a fixed file number, closes it, and words its failures for the user.
 * Opening goes through openResults, which lets errors out to its callers. The path-returning
 * overload tells the user and returns nothing, while openResultsPath silently returns the error
 * number. A successful open leaves the closing to the caller.
 */
#include "viewers/results_file.h"

#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/files/file_system.h"
#include "speech/frm_ok.h"
#include "viewers/frm_outf.h"

namespace zob {

platform::Text resultsPath(std::u16string_view folder) {
  // An empty folder gives "\KEKKA.TXT", a path from the root of the current drive.
  if (folder.ends_with(u'\\')) folder.remove_suffix(1);
  return platform::Text(folder) + u"\\KEKKA.TXT";
}

std::optional<platform::Text> openResultsFile() {
  FrmOUTF& dialog = frmOUTF();
  return openResultsFile(dialog.Dir1.Path(), dialog.Check1.Value() != 0);
}

namespace {

// The results file keeps every run's report in a folder of the user's choice, which others may
// write in too: what stands at its name is never followed nor emptied unless it is a file.
void openResults(const platform::Text& path, bool fresh) {
  const auto mode = fresh ? platform::OpenMode::kOutput : platform::OpenMode::kAppend;
  platform::fileSystem().OpenPlainFile(path, mode, kResultsFileNumber);
}

}  // namespace

std::optional<platform::Text> openResultsFile(std::u16string_view folder, bool fresh) {
  const platform::Text path = resultsPath(folder);
  try {
    openResults(path, fresh);
  } catch (const platform::RuntimeError& failure) {
    tellResultsFileFault(path, ResultsFileStep::kOpen, failure);
    return std::nullopt;
  }
  return path;
}

int openResultsPath(const platform::Text& path, bool fresh) {
  try {
    openResults(path, fresh);
  } catch (const platform::RuntimeError& error) {
    // Only the number leaves here, so the exception type that tellResultsFileFault tests for is
    // lost.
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

void tellResultsFileFault(const platform::Text& path, ResultsFileStep step,
                          const platform::RuntimeError& failure) {
  const platform::Text failed =
      step == ResultsFileStep::kOpen ? u" を開けません。" : u" に書き込めません。";
  // This needs the thrown object itself: a copy made as a plain RuntimeError would get the
  // number's text instead.
  const platform::Text why = dynamic_cast<const platform::NotAPlainFile*>(&failure) != nullptr
                                 ? u"その名前にあるのはファイルではなく、リンクかフォルダか装置です"
                                 : platform::errorText(failure.number());
  reportByMessage(u"結果ﾌｧｲﾙ " + path + failed + why, u"結果ﾌｧｲﾙｴﾗｰ");
}

}  // namespace zob
