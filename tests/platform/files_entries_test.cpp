/*
 * Tries the calls that act on whole directory entries: delete, rename, copy, make and remove
 * folders, list, and ask for attributes, plus the work files that stand in for a target until
 * commit. The tests place files straight on the host, call fs_ with drive-style names that often
 * differ in letter case, then look at the host folder itself. A listing after a refused call shows
 * whether it left the entries alone.
 */
#include "files_test_fixture.h"
#include "platform/files/work_file.h"

namespace platform {
namespace {

using FilesEntries = FilesTest;

TEST_F(FilesEntries, KillTakesWildcardsAndSparesOthers) {
  for (const char* name : {"a.txt", "B.TXT", "c.csv"}) writeHost(name, "");
  makeHostFolder("d.txt");
  fs_.Kill(u"*.txt");
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"c.csv", "d.txt"}));  // folders stay
  // The first call took both text files; the folder d.txt still fits the pattern but does not
  // count as a file.
  EXPECT_EQ(errorOf([&] { fs_.Kill(u"*.txt"); }), err::kFileNotFound);
  EXPECT_EQ(errorOf([&] { fs_.Kill(u"d.txt"); }), err::kFileNotFound);
  EXPECT_EQ(errorOf([&] { fs_.Kill(u"\\none\\x"); }), err::kPathNotFound);
  fs_.Kill(u"C.CSV");
  EXPECT_EQ(hostNames(), std::vector<std::string>{"d.txt"});
}

TEST_F(FilesEntries, KillRefusesOpenAndReadOnlyFiles) {
  writeHost("open.txt", "");
  writeHost("ro.txt", "");
  makeReadOnly("ro.txt");
  fs_.Open(u"open.txt", OpenMode::kRandom, 1, 256);
  EXPECT_EQ(errorOf([&] { fs_.Kill(u"open.txt"); }), err::kPathFileAccess);
  EXPECT_EQ(errorOf([&] { fs_.Kill(u"ro.txt"); }), err::kPathFileAccess);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"open.txt", "ro.txt"}));
}

TEST_F(FilesEntries, NameRenamesAndMovesWithinADrive) {
  makeHostFolder("data");
  writeHost("pim.$$$", "sorted");
  fs_.Name(u"PIM.$$$", u"\\data\\t.txt");  // into another folder
  EXPECT_EQ(readHost("data/t.txt"), "sorted");
  // A lookup that ignores case finds the target already there, but it is the source itself, so
  // this must not fail with kFileAlreadyExists as a.txt to B.txt does in the next test.
  fs_.Name(u"\\data\\t.txt", u"\\data\\T.TXT");  // a new spelling of the same name
  EXPECT_EQ(hostNames("data"), std::vector<std::string>{"T.TXT"});
}

TEST_F(FilesEntries, NameErrors) {
  makeHostFolder("u");
  writeHost("a.txt", "");
  writeHost("b.txt", "");
  // U: lies over a folder inside T:, so the host could do this move by itself; the error for
  // U:\a.txt has to come from comparing drives.
  fs_.mapDrive(u'U', host("u"));
  struct Case {
    const char16_t* from;
    const char16_t* to;
    int error;
  };
  for (const Case& c : {Case{u"a.txt", u"B.txt", err::kFileAlreadyExists},
                        Case{u"a.txt", u"U:\\a.txt", err::kRenameAcrossDrives},
                        Case{u"none.txt", u"c.txt", err::kFileNotFound},
                        Case{u"a.txt", u"\\none\\c.txt", err::kPathNotFound}})
    EXPECT_EQ(errorOf([&] { fs_.Name(c.from, c.to); }), c.error) << toUtf8(c.to);
  // Opened after the table has run, because an open a.txt could answer kFileAlreadyOpen in place
  // of the errors the rows expect.
  fs_.Open(u"a.txt", OpenMode::kInput, 1);
  EXPECT_EQ(errorOf([&] { fs_.Name(u"a.txt", u"c.txt"); }), err::kFileAlreadyOpen);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"a.txt", "b.txt", "u"}));
}

TEST_F(FilesEntries, FileCopyReplacesTheTargetWhole) {
  writeHost("サンプル.0__", "template");
  writeHost("サンプル.000", "changed during the run");
  fs_.FileCopy(u"サンプル.0__", u"サンプル.000");
  EXPECT_EQ(readHost("サンプル.000"), "template");
  EXPECT_EQ(hostNames().size(), 2u);  // no work file left behind
  makeReadOnly("サンプル.000");
  EXPECT_EQ(errorOf([&] { fs_.FileCopy(u"サンプル.0__", u"サンプル.000"); }), err::kPathFileAccess);
  EXPECT_EQ(errorOf([&] { fs_.FileCopy(u"none", u"x"); }), err::kFileNotFound);
  fs_.Open(u"out.txt", OpenMode::kOutput, 1);
  EXPECT_EQ(errorOf([&] { fs_.FileCopy(u"out.txt", u"x"); }), err::kPermissionDenied);
}

TEST_F(FilesEntries, FoldersAreMadeAndRemoved) {
  fs_.MkDir(u"\\new");
  EXPECT_TRUE(fs_.FolderExists(u"\\NEW"));
  EXPECT_FALSE(fs_.FileExists(u"\\new"));
  EXPECT_EQ(fs_.GetAttr(u"new"), attr::kDirectory);
  EXPECT_EQ(errorOf([&] { fs_.MkDir(u"\\New"); }), err::kPathFileAccess);  // exists
  // One level is made per call: \a is missing, so \a\b fails and \a is not made on the way.
  EXPECT_EQ(errorOf([&] { fs_.MkDir(u"\\a\\b"); }), err::kPathNotFound);
  writeHost("new/f", "");
  EXPECT_EQ(errorOf([&] { fs_.RmDir(u"new"); }), err::kPathFileAccess);  // not empty
  fs_.Kill(u"new\\f");
  fs_.RmDir(u"NEW");
  EXPECT_FALSE(fs_.FolderExists(u"new"));
  EXPECT_EQ(errorOf([&] { fs_.RmDir(u"new"); }), err::kPathNotFound);
}

TEST_F(FilesEntries, DirListsMatchesOneByOne) {
  for (const char* name : {"kb.txt", "KA.TXT", "b.txt", "k.txt"}) writeHost(name, "");
  makeHostFolder("kdir.txt");
  // The ? needs a character before .txt, so k.txt drops out, and kdir.txt fits but is a folder,
  // which is listed only when attr::kDirectory is passed, as further down.
  EXPECT_EQ(fs_.Dir(u"T:\\k?*.txt"), u"KA.TXT");
  EXPECT_EQ(fs_.Dir(), u"kb.txt");
  EXPECT_EQ(fs_.Dir(), u"");
  // The empty answer ended the listing, so there is nothing to continue until a call gives a new
  // pattern.
  EXPECT_EQ(errorOf([&] { fs_.Dir(); }), err::kBadCallOrArgument);
  EXPECT_EQ(fs_.Dir(u"k?*.txt", attr::kDirectory), u"KA.TXT");
  EXPECT_EQ(fs_.Dir(), u"kb.txt");
  EXPECT_EQ(fs_.Dir(), u"kdir.txt");
  EXPECT_EQ(fs_.Dir(u"\\none\\*.*"), u"");
  EXPECT_EQ(fs_.Dir(u"ka.txt"), u"KA.TXT");  // an existence test gives the real spelling
  EXPECT_EQ(fs_.listEntries(u"T:\\", false, true), std::vector<Text>{u"kdir.txt"});
}

TEST_F(FilesEntries, FileLenAndReadOnlyAttribute) {
  writeHost("f.txt", "12345");
  EXPECT_EQ(fs_.FileLen(u"F.txt"), 5);
  EXPECT_EQ(fs_.GetAttr(u"f.txt"), attr::kNormal);
  makeReadOnly("f.txt");
  EXPECT_EQ(fs_.GetAttr(u"f.txt"), attr::kReadOnly);
  EXPECT_EQ(errorOf([&] { fs_.FileLen(u"none"); }), err::kFileNotFound);
  EXPECT_EQ(errorOf([&] { fs_.GetAttr(u"\\none\\x"); }), err::kPathNotFound);
}

TEST_F(FilesEntries, WorkFileReplacesTheTargetOnlyWhenCommitted) {
  writeHost("kname.txt", "old");
  {
    WorkFile work(fs_, u"KNAME.TXT");
    fs_.Open(work.path(), OpenMode::kOutput, 2);
    fs_.Print(2, {u"half", PrintItem::join()});
    // Closing writes the buffered text to the host, so the old contents read next prove that it
    // went to the work file.
    fs_.Close(2);
    EXPECT_EQ(readHost("kname.txt"), "old");
  }  // abandoned: the target stays, the work file goes
  EXPECT_EQ(hostNames(), std::vector<std::string>{"kname.txt"});
  {
    WorkFile work(fs_, u"KNAME.TXT");
    fs_.Open(work.path(), OpenMode::kRandom, 2, 4);
    // Four bytes fill the record of length 4 exactly, so no zero bytes are added to the contents
    // compared below.
    fs_.Put(2, 1, "new!");
    fs_.Close(2);
    work.commit();
  }
  EXPECT_EQ(hostNames(), std::vector<std::string>{"kname.txt"});
  EXPECT_EQ(readHost("kname.txt"), "new!");
  EXPECT_EQ(errorOf([&] { WorkFile w(fs_, u"\\none\\x.txt"); }), err::kPathNotFound);
}

// A work file whose job still runs is passed by, whether its target or its folder is cleared;
// leftovers go, and a file named in `kept` stays.
TEST_F(FilesEntries, ClearingLeftoversPassesByTheWorkFileOfAJobStillRunning) {
  writeHost("a.txt.~zw0", "left by a killed job");
  // The leftover holds ~zw0, so this one gets ~zw1. It lives to the end of the test, so its job
  // counts as running in both clearings.
  WorkFile running(fs_, u"a.txt");
  removeLeftoverWorkFiles(fs_, u"a.txt");
  EXPECT_EQ(hostNames(), std::vector<std::string>{"a.txt.~zw1"});
  writeHost("b.txt.~zw4", "left by a killed job");
  writeHost("keep.~zw1", "the user's");
  // The kept name is matched without regard to case, and b.txt.~zw4 goes although there is no
  // b.txt beside it.
  removeLeftoversIn(fs_, u"T:\\", kWorkSuffix, {u"KEEP.~ZW1"}, nullptr);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"a.txt.~zw1", "keep.~zw1"}));
}

}  // namespace
}  // namespace platform
