// The pastes and the undo of a paste killed at spread moments (storage/job_crash_fixture.h): the
// table is wholly old or wholly pasted, and a paste-undo file found with it belongs to it.

#include "../storage/job_crash_fixture.h"
#include "editing/paste.h"
#include "platform/files/file_system.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// Writes a file of the current folder, line by line.
void writeLines(const Text& name, const std::vector<Bytes>& lines) {
  platform::FileSystem& fs = platform::fileSystem();
  fs.Open(name, platform::OpenMode::kOutput, 3);
  for (const Bytes& line : lines) fs.Print(3, {platform::PrintItem::raw(line)});
  fs.Close(3);
}

// A clip of 1000 records of two cells, and the undo file of an earlier paste.
void clipAndEarlierUndo() {
  std::vector<Bytes> clip{" 1000 "};
  for (int r = 1; r <= 1000; ++r) clip.push_back(" " + std::to_string(r) + " ");
  clip.insert(clip.end(), {" 2 ", " 1 ", " 2 "});
  for (int r = 1; r <= 1000; ++r)
    clip.insert(clip.end(), {"\"P" + std::to_string(r) + "\"", "\"Q\""});
  writeLines(u"PIMCLip", clip);
  writeLines(u"\\d\\t.txt.~zu", {" 7 ", "\"the undo of an earlier paste\""});
}

// An overwrite of 3 records a quarter into the table by this run, which the undo takes back.
void undoFileOfAPaste() {
  writeLines(u"PIMCLip", {" 3 ", " 1 ", " 2 ", " 3 ", " 1 ", " 1 ", "\"U1\"", "\"U2\"", "\"U3\""});
  storage().currentRecord = crashRecords / 4;
  storage().currentItem = 1;
  JobHooks quiet;
  ASSERT_EQ(pasteClip(false, quiet), JobEnd::kCompleted);
}

JobEnd overwrite(JobHooks& hooks) {
  return pasteClip(false, hooks);
}
JobEnd insert(JobHooks& hooks) {
  return pasteClip(true, hooks);
}

INSTANTIATE_TEST_SUITE_P(
    Paste, EveryJobCrash,
    ::testing::Values(
        CrashCase{"pasteOverwrite", kTimedKillRecords, quietly(overwrite), clipAndEarlierUndo},
        CrashCase{"pasteInsert", kTimedKillRecords, quietly(insert), clipAndEarlierUndo},
        CrashCase{"undoPaste", kTimedKillRecords, quietly(undoLastPaste), undoFileOfAPaste}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
