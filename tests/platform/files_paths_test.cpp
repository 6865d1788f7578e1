/*
 * Checks how drive paths become host paths and back again. The fixture's fs_ has T: over root_,
 * and tests lay further drives over other folders; a name is looked up without regard to case,
 * starting from its drive's own current folder when it has no leading slash. The last tests build
 * FileSystem objects of their own to see what a new one starts with and how the process-wide one
 * is exchanged.
 */
#include <unistd.h>

#include "files_test_fixture.h"

namespace platform {
namespace {

using FilesPaths = FilesTest;

TEST_F(FilesPaths, OpensAnExistingFileWrittenInAnotherCase) {
  makeHostFolder("Data");
  writeHost("Data/kname.txt", "x\r\n");
  fs_.Open(u"T:\\DATA\\KNAME.TXT", OpenMode::kInput, 1);
  EXPECT_EQ(fs_.LineInput(1), u"x");
  EXPECT_EQ(fs_.hostPath(u"\\data\\KName.txt"), host("Data/kname.txt"));
}

TEST_F(FilesPaths, CreatingOverAnotherCaseReplacesTheOneFile) {
  writeHost("kname.txt", "old contents");
  // Where the host tells case apart, creating under the typed spelling would leave Kname.txt
  // beside kname.txt; the existing entry has to be found and emptied instead.
  fs_.Open(u"Kname.txt", OpenMode::kOutput, 1);
  fs_.Print(1, {u"new"});
  fs_.Close(1);
  EXPECT_EQ(hostNames(), std::vector<std::string>{"kname.txt"});
  EXPECT_EQ(readHost("kname.txt"), "new\r\n");
}

TEST_F(FilesPaths, NewNamesKeepTheirSpellingAndUtf8OnTheHost) {
  fs_.Open(u"T:\\表Ａ.txt", OpenMode::kOutput, 1);
  fs_.Close(1);
  EXPECT_EQ(hostNames(), std::vector<std::string>{"表Ａ.txt"});
  EXPECT_TRUE(fs_.FileExists(u"表ａ.TXT"));
}

TEST_F(FilesPaths, EachDriveKeepsItsCurrentFolder) {
  makeHostFolder("a/b");
  std::string other = host("a");  // a second drive over a subfolder
  // U:\b and T:\a\b are now one host folder reached through two drives, yet each drive remembers
  // its own place.
  fs_.mapDrive(u'U', other);
  fs_.ChDir(u"T:\\A\\b");
  fs_.ChDir(u"U:\\b");
  EXPECT_EQ(fs_.CurDir(), u"T:\\a\\b");  // found spelling, not the typed one
  EXPECT_EQ(fs_.CurDir(u"u"), u"U:\\b");
  fs_.ChDir(u"U:..");
  EXPECT_EQ(fs_.CurDir(u"U"), u"U:\\");
  EXPECT_EQ(fs_.currentDrive(), u'T');  // ChDir leaves the drive alone

  fs_.Open(u"WORK.QQQ", OpenMode::kOutput, 1);  // in T's current folder
  // U: went back to its root, so this file lands in a while T:'s lands in a/b, and the equal names
  // do not clash.
  fs_.Open(u"U:WORK.QQQ", OpenMode::kOutput, 2);
  fs_.Close();
  EXPECT_EQ(hostNames("a/b"), std::vector<std::string>{"WORK.QQQ"});
  EXPECT_EQ(hostNames("a"), (std::vector<std::string>{"WORK.QQQ", "b"}));
}

TEST_F(FilesPaths, DotsAndForwardSlashesResolve) {
  makeHostFolder("a/b");
  writeHost("a/f.txt", "");
  struct Case {
    const char16_t* name;
    const char* host;
  };
  // The relative rows start here: ..\f.txt climbs from \a\b to \a. At the root a further .. stays
  // put, so T:\..\..\a is simply a.
  fs_.ChDir(u"\\a\\b");
  for (const Case& c :
       {Case{u"..\\f.txt", "a/f.txt"}, Case{u".\\..\\.\\f.txt", "a/f.txt"},
        Case{u"/a/b/../f.txt", "a/f.txt"}, Case{u"T:\\..\\..\\a", "a"}, Case{u"\\", ""}})
    EXPECT_EQ(fs_.hostPath(c.name), root_ + (*c.host ? "/" : "") + c.host) << toUtf8(c.name);
}

TEST_F(FilesPaths, MissingFileIs53AndMissingFolderIs76) {
  makeHostFolder("a");
  EXPECT_EQ(errorOf([&] { fs_.Open(u"\\a\\none.txt", OpenMode::kInput, 1); }), err::kFileNotFound);
  EXPECT_EQ(errorOf([&] { fs_.Open(u"\\none\\x.txt", OpenMode::kInput, 1); }), err::kPathNotFound);
  EXPECT_EQ(errorOf([&] { fs_.Open(u"\\none\\x.txt", OpenMode::kOutput, 1); }), err::kPathNotFound);
  EXPECT_EQ(errorOf([&] { fs_.ChDir(u"\\none"); }), err::kPathNotFound);
  EXPECT_EQ(errorOf([&] { fs_.Open(u"\\a", OpenMode::kInput, 1); }), err::kPathFileAccess);
  EXPECT_EQ(errorOf([&] { fs_.Open(u"a?.txt", OpenMode::kOutput, 1); }), err::kBadFileNameOrNumber);
  // The failed Opens above all asked for number 1; had one of them kept it, the next would have
  // reported kFileAlreadyOpen.
  EXPECT_FALSE(fs_.isOpen(1));
}

TEST_F(FilesPaths, DriveOverMissingFolderIsNotReady) {
  // Mapping accepts a folder that is not there; the error comes when the drive is used. FileExists
  // still answers false without raising one, and drives() lists X: even though it is not ready.
  fs_.mapDrive(u'X', host("gone"));
  EXPECT_FALSE(fs_.driveReady(u'X'));
  EXPECT_FALSE(fs_.driveReady(u'Q'));  // not mapped at all
  EXPECT_EQ(errorOf([&] { fs_.ChDrive(u"X:"); }), err::kDiskNotReady);
  EXPECT_EQ(errorOf([&] { fs_.Open(u"X:\\a.txt", OpenMode::kOutput, 1); }), err::kDiskNotReady);
  EXPECT_EQ(errorOf([&] { fs_.Open(u"Q:\\a.txt", OpenMode::kOutput, 1); }), err::kDiskNotReady);
  EXPECT_FALSE(fs_.FileExists(u"X:\\a.txt"));
  EXPECT_EQ(fs_.currentDrive(), u'T');
  EXPECT_EQ(fs_.drives(), (std::vector<char16_t>{u'C', u'T', u'X'}));
}

TEST_F(FilesPaths, HostPathsTurnIntoPathsOfTheDeepestDrive) {
  makeHostFolder("a/b");
  fs_.mapDrive(u'U', host("a"));
  // C:, T: and U: all contain this host file; the drive whose folder lies deepest wins, which
  // leaves the shortest path.
  EXPECT_EQ(fs_.drivePathOfHost(host("a/b/t.txt")), u"U:\\b\\t.txt");
  EXPECT_EQ(fs_.drivePathOfHost(host("x.txt")), u"T:\\x.txt");
  EXPECT_EQ(fs_.drivePathOfHost(host("a")), u"U:\\");
  EXPECT_EQ(fs_.drivePathOfHost("/etc/hosts"), u"C:\\etc\\hosts");

  FileSystem narrow;
  narrow.mapDrive(u'C', root_);  // C: no longer holds the host root
  EXPECT_EQ(narrow.drivePathOfHost("/etc/hosts"), u"");
}

TEST_F(FilesPaths, FreshSystemMapsCToTheHostRootAndItsWorkingFolder) {
  std::string saved = std::filesystem::current_path().string();
  makeHostFolder("wd");
  std::filesystem::current_path(host("wd"));
  FileSystem fresh;
  // Restored before the checks, so CurDir shows that the folder was taken when fresh was built.
  // The relative host path below is resolved against the process's folder at the time of the call,
  // hence saved.
  std::filesystem::current_path(saved);
  EXPECT_EQ(fresh.currentDrive(), u'C');
  EXPECT_EQ(fresh.CurDir(), fresh.drivePathOfHost(host("wd")));
  EXPECT_EQ(fresh.hostPath(u"C:\\etc"), "/etc");
  EXPECT_EQ(fresh.drivePathOfHost("data/t.txt"), fresh.drivePathOfHost(saved + "/data/t.txt"));
}

TEST_F(FilesPaths, ProcessWideInstanceCanBeReplaced) {
  auto mine = std::make_shared<FileSystem>();
  mine->mapDrive(u'T', root_);
  setFileSystem(mine);
  EXPECT_EQ(&fileSystem(), mine.get());
  fileSystem().Open(u"T:\\p.txt", OpenMode::kOutput, 1);
  fileSystem().Close();
  setFileSystem(std::make_shared<FileSystem>());
  // mine still owns the first object, so the new one cannot have been given the same address.
  EXPECT_NE(&fileSystem(), mine.get());
  EXPECT_EQ(hostNames(), std::vector<std::string>{"p.txt"});
}

}  // namespace
}  // namespace platform
