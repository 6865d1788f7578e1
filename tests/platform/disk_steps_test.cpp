/*
 * Checks the order in which replacing a file touches the disk: write the work file, flush it,
 * rename it, flush the folder. The fixture records each reported step while real work files are
 * committed, and the tests compare that record with the expected sequence. The order checker is
 * itself tested on step lists built by hand, with no disk work behind them. The last test makes a
 * rename fail and looks at what is left in the folder.
 */
#include "platform/files/disk_steps.h"

#include <string>
#include <vector>

#include "files_test_fixture.h"
#include "platform/files/durable.h"
#include "platform/files/work_file.h"
#include "support/disk_step_log.h"

namespace platform {
namespace {

// Collects the reported disk steps in steps_ for the length of one test.
class DiskSteps : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    // Watching starts after the base fixture is set up, so its own preparations are not in the
    // record.
    watchDiskSteps([this](const DiskStepEvent& e) { steps_.push_back(e); });
  }
  void TearDown() override {
    // The watcher holds this fixture's pointer, so it is taken off before the fixture is torn
    // down.
    watchDiskSteps({});
    FilesTest::TearDown();
  }
  // The steps taken, as "kind path[ to]" with the paths below the drive's folder.
  std::vector<std::string> taken() const {
    // Indexed by the numeric value of DiskStep, so the names must stay in the order of that enum.
    static const char* const kinds[] = {"write", "flush", "rename", "folder flush", "remove"};
    const std::string root = zob_test::comparablePath(root_) + "/";
    auto relative = [&](const std::string& path) {
      // The added slash makes the prefix match whole folder names only: with root "/r/", "/r/d"
      // becomes "d", but "/rx/d" is left as it is.
      std::string p = zob_test::comparablePath(path) + "/";
      p = p.starts_with(root) ? p.substr(root.size()) : p;
      // Drops the added slash again. For the root folder itself p is empty here, the length wraps
      // to the largest size_t, and substr gives an empty string.
      return p.substr(0, p.size() - 1);
    };
    std::vector<std::string> out;
    // A write counts though its event is not marked done; the other kinds count only once done, so
    // a rename that was only attempted is not listed.
    for (const DiskStepEvent& e : steps_)
      if (e.done || e.step == DiskStep::kWrite)
        out.push_back(std::string(kinds[static_cast<int>(e.step)]) + " " + relative(e.path) +
                      (e.to.empty() ? "" : " " + relative(e.to)));
    return out;
  }
  std::vector<DiskStepEvent> steps_;
};

// A work file's bytes reach the disk before its rename, and the folder's names after it.
TEST_F(DiskSteps, AWorkFileIsWrittenFlushedRenamedAndItsFolderFlushedInThatOrder) {
  makeHostFolder("d");
  writeHost("d/t.txt", "old");
  {
    // This first work file replaces an existing t.txt and is filled by a bulk writer, which must
    // finish before the commit; the second makes a new name from a copied file. Both ways must
    // give the same four steps.
    WorkFile work(fs_, u"d\\t.txt");
    BulkWriter writer(fs_, work.path());
    writer.write("new");
    writer.finish();
    work.commitFinished();
  }
  {
    WorkFile work(fs_, u"d\\u.txt");
    work.copyFrom(host("d/t.txt"));
    work.commit();
  }
  EXPECT_EQ(taken(), (std::vector<std::string>{"write d/t.txt.~zw0", "flush d/t.txt.~zw0",
                                               "rename d/t.txt.~zw0 d/t.txt", "folder flush d",
                                               "write d/u.txt.~zw0", "flush d/u.txt.~zw0",
                                               "rename d/u.txt.~zw0 d/u.txt", "folder flush d"}));
  EXPECT_TRUE(zob_test::replacementOrderFaults(steps_).empty());
  // The copy was taken from t.txt after its replacement, so it holds "new" and not "old".
  EXPECT_EQ(readHost("d/u.txt"), "new");
}

// The order check itself: a rename without the flush before it, or without the folder's after it.
TEST_F(DiskSteps, ARenameWithoutEitherFlushIsAFault) {
  const std::string a = host("a"), b = host("b");
  // Each of these three lists breaks one rule around a single rename, so exactly one fault is
  // expected from each.
  const std::vector<DiskStepEvent> unflushed{{DiskStep::kWrite, false, a, {}},
                                             {DiskStep::kRename, true, a, b},
                                             {DiskStep::kFolderFlush, true, root_, {}}};
  const std::vector<DiskStepEvent> folderUnflushed{{DiskStep::kWrite, false, a, {}},
                                                   {DiskStep::kFlush, true, a, {}},
                                                   {DiskStep::kRename, true, a, b}};
  // A flush covers only what was written before it: the second write leaves bytes that may not be
  // on the disk when the rename comes.
  const std::vector<DiskStepEvent> flushedBeforeTheLastWrite{
      {DiskStep::kWrite, false, a, {}},
      {DiskStep::kFlush, true, a, {}},
      {DiskStep::kWrite, false, a, {}},
      {DiskStep::kRename, true, a, b},
      {DiskStep::kFolderFlush, true, root_, {}}};
  EXPECT_EQ(zob_test::replacementOrderFaults(unflushed).size(), 1u);
  EXPECT_EQ(zob_test::replacementOrderFaults(folderUnflushed).size(), 1u);
  EXPECT_EQ(zob_test::replacementOrderFaults(flushedBeforeTheLastWrite).size(), 1u);
  // A file flushed under an earlier name, renamed to this one since, is flushed.
  const std::string c = host("c");
  // The file is a, then b, then c, with one flush made under a. The checker must carry the flushed
  // state along with each rename, or the second rename would count as a fault.
  const std::vector<DiskStepEvent> flushedUnderItsWorkName{
      {DiskStep::kWrite, false, a, {}}, {DiskStep::kFlush, true, a, {}},
      {DiskStep::kRename, true, a, b},  {DiskStep::kFolderFlush, true, root_, {}},
      {DiskStep::kRename, true, b, c},  {DiskStep::kFolderFlush, true, root_, {}}};
  EXPECT_TRUE(zob_test::replacementOrderFaults(flushedUnderItsWorkName).empty());
}

// Two files put in place together: the journal, flushed, then its folder flushed, must come before
// the first rename; the journal is the file removed after the renames.
TEST_F(DiskSteps, FilesRenamedTogetherWithoutTheirJournalOnTheDiskAreAFault) {
  const std::string d = host("d"), data = host("d/data"), items = host("d/items"),
                    journal = host("d/journal"), other = host("d/other"),
                    elsewhere = host("e/journal");
  // Builds a full replacement of two files around the steps under test. Both work files are
  // properly flushed and the folder is flushed after the renames, so a fault can only come from
  // what is passed in as before.
  auto steps = [&](std::vector<DiskStepEvent> before) {
    std::vector<DiskStepEvent> all{{DiskStep::kWrite, false, data + "~", {}},
                                   {DiskStep::kFlush, true, data + "~", {}},
                                   {DiskStep::kWrite, false, items + "~", {}},
                                   {DiskStep::kFlush, true, items + "~", {}}};
    all.insert(all.end(), before.begin(), before.end());
    // No folder flush stands between the two renames, so they belong together and a journal is
    // needed. Each rename appears twice, as attempted and as done.
    for (const auto& [from, to] : {std::pair{data + "~", data}, std::pair{items + "~", items}}) {
      all.push_back({DiskStep::kRename, false, from, to});
      all.push_back({DiskStep::kRename, true, from, to});
    }
    all.push_back({DiskStep::kFolderFlush, true, d, {}});
    // The removal that follows the renames is what tells the checker which file was the journal.
    all.push_back({DiskStep::kRemove, false, journal, {}});
    all.push_back({DiskStep::kRemove, true, journal, {}});
    return all;
  };
  const DiskStepEvent written{DiskStep::kWrite, false, journal, {}};
  const DiskStepEvent flushed{DiskStep::kFlush, true, journal, {}};
  const DiskStepEvent folderFlushed{DiskStep::kFolderFlush, true, d, {}};
  struct Case {
    const char* what;
    std::vector<DiskStepEvent> before;  // the steps between the work files' flushes and renames
    bool fault;
  };
  const Case cases[] = {
      {"journal and folder flushed", {written, flushed, folderFlushed}, false},
      {"the journal flushed under a work name",
       {{DiskStep::kWrite, false, journal + "~", {}},
        {DiskStep::kFlush, true, journal + "~", {}},
        {DiskStep::kRename, true, journal + "~", journal},
        folderFlushed},
       false},
      {"no journal", {folderFlushed}, true},
      {"the journal not flushed", {written, folderFlushed}, true},
      {"its folder not flushed", {written, flushed}, true},
      {"its folder flushed before the journal", {written, folderFlushed, flushed}, true},
      {"written again after its flush", {written, flushed, folderFlushed, written}, true},
      {"another file of the folder flushed instead",
       {written,
        {DiskStep::kWrite, false, other, {}},
        {DiskStep::kFlush, true, other, {}},
        folderFlushed},
       true},
      {"a journal in another folder",
       {{DiskStep::kWrite, false, elsewhere, {}},
        {DiskStep::kFlush, true, elsewhere, {}},
        folderFlushed},
       true},
  };
  // A missing safeguard counts once for the group, not once for each of the two renames.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(zob_test::replacementOrderFaults(steps(c.before)).size(), c.fault ? 1u : 0u);
  }
}

// A rename that fails (a folder took the target's place meanwhile) leaves the target as it is and
// no work file.
TEST_F(DiskSteps, AWorkFileWhoseRenameFailsIsRemoved) {
  makeHostFolder("d");
  // Lies outside d, so that the listing of d at the end shows only the target and anything left
  // behind.
  writeHost("new", "new");
  {
    WorkFile work(fs_, u"d\\t.txt");
    work.copyFrom(host("new"));
    // Made after the copy, so the work file was opened while the target was still free. A file
    // cannot be renamed over a folder, so the commit fails.
    makeHostFolder("d/t.txt/inside");
    EXPECT_NE(errorOf([&] { work.commit(); }), 0);
  }
  // Looked at after the block has ended and the WorkFile is destroyed; no work name may be left
  // beside the target.
  EXPECT_EQ(hostNames("d"), std::vector<std::string>{"t.txt"});
  EXPECT_EQ(hostNames("d/t.txt"), std::vector<std::string>{"inside"});
}

}  // namespace
}  // namespace platform
