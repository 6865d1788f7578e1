// The drive, folder and file lists over drives mapped to a temporary folder: patterns without
// regard to case, the Change cascade as a file dialog wires it, the highlighted folder apart from
// Path, and the "not ready" drive.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/ui/file_lists.h"
#include "support/temp_folder.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;
using Names = std::vector<std::string>;

// The three lists as a file dialog wires them: a new drive points the folder list at it, a new
// folder points the file list at it.
class FrmChooser : public RecordingForm {
 public:
  DriveListBox Drive1{this, "Drive1"};
  DirListBox Dir1{this, "Dir1"};
  FileListBox File1{this, "File1"};

  FrmChooser() : RecordingForm("FrmChooser") {
    // The three lists are members, so they are already built and in controls() when this body
    // runs.
    for (Control* c : controls()) recordEvents(*c, events);
    Drive1.onChange = [this] {
      // Recorded before the path is set, because setPath raises Dir1.Change at once and the log
      // would otherwise show the cascade backwards.
      events.push_back("Drive1.Change(" + toUtf8(Drive1.Drive()) + ")");
      // Raises an error for a drive that is not ready. Drive1 has already changed by then, and
      // Dir1 keeps its old path.
      Dir1.setPath(Drive1.Drive());
    };
    Dir1.onChange = [this] {
      events.push_back("Dir1.Change(" + toUtf8(Dir1.Path()) + ")");
      File1.setPath(Dir1.Path());
    };
  }
};

// T: holds the files of the pattern cases and the folder data\ with two subfolders; U: is a
// second drive; Q: is mapped to a folder that does not exist. T: is current.
class FileLists : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path();
    // kdir.txt is a folder whose name fits the file patterns, so it would show up if the file list
    // took folders for files.
    for (const char* folder : {"t/kdir.txt", "t/data/Sub", "t/data/sub2", "u/docs"}) {
      std::filesystem::create_directories(root_ / folder);
    }
    for (const char* file : {"t/name.txt", "t/Kname.txt", "t/kother.TXT", "t/k.txt", "t/zeta.txt",
                             "t/data/a.txt", "u/top.txt", "u/docs/letter.txt"}) {
      writeFile(file);
    }
    auto fs = std::make_shared<FileSystem>();
    fs->mapDrive(u'T', (root_ / "t").string());
    fs->mapDrive(u'U', (root_ / "u").string());
    // The folder "missing" is never created, which is what makes Q: not ready.
    fs->mapDrive(u'Q', (root_ / "missing").string());
    fs->ChDrive(u"T");
    // Must come before the form is shown, since the lists then read their entries from the current
    // file system.
    setFileSystem(fs);
    s.start([this] { form.Show(); });
    form.events.clear();
  }
  // The file system is shared by the whole program; a fresh one keeps later tests away from this
  // temporary folder.
  void TearDown() override { setFileSystem(std::make_shared<FileSystem>()); }

  // The stream is a temporary, so the file is written and closed when the statement ends. Its
  // folder must exist already.
  void writeFile(const std::string& relative) { std::ofstream(root_ / relative) << "x"; }
  static Names entries(const ListControl& list) {
    Names all;
    // Counts from 0, so a folder list's ancestors, which have negative indexes, are left out.
    for (int i = 0; i < list.ListCount(); ++i) all.push_back(toUtf8(list.List(i)));
    return all;
  }
  // The runtime error number that `act` raises on the program's thread, or 0.
  int errorOf(const std::function<void()>& act) {
    int number = 0;
    s.call([&] {
      // Caught inside the call: an error that left it would be handled by the runtime and never
      // reach the test.
      try {
        act();
      } catch (const RuntimeError& e) {
        number = e.number();
      }
    });
    return number;
  }

  // Declared first and so destroyed last, after the session and the form that use its files.
  zob_test::TempFolder folder_{"zob_lists"};

  std::filesystem::path root_;
  FrmChooser form;
  host::Session s;
};

TEST_F(FileLists, PatternMatchesWithoutRegardToCaseInNameOrder) {
  EXPECT_EQ(form.File1.Path(), u"T:\\");
  EXPECT_EQ(entries(form.File1),
            (Names{"k.txt", "Kname.txt", "kother.TXT", "name.txt", "zeta.txt"}));
  // The ? stands for exactly one character, so k.txt, with nothing between "k" and ".txt", drops
  // out.
  s.call([&] { form.File1.setPattern(u"k?*.txt"); });
  EXPECT_EQ(entries(form.File1), (Names{"Kname.txt", "kother.TXT"}));
  s.call([&] { form.File1.setPattern(u"*.TXT"); });
  EXPECT_EQ(form.File1.ListCount(), 5);
}

TEST_F(FileLists, SettingDriveThenPathRunsTheChangeCascade) {
  // "U:" alone leads to the drive's current folder, U:\, so Dir1 changes once through the cascade
  // and again for docs.
  s.call([&] {
    form.Drive1.setDrive(u"U:");
    form.Dir1.setPath(u"u:\\docs");
  });
  EXPECT_EQ(form.events,
            (Events{"Drive1.Change(u:)", "Dir1.Change(U:\\)", "Dir1.Change(U:\\docs)"}));
  EXPECT_EQ(form.File1.Path(), u"U:\\docs");
  EXPECT_EQ(entries(form.File1), Names{"letter.txt"});
}

TEST_F(FileLists, OnlyARealChangeRaisesChange) {
  s.call([&] {
    // Another spelling of the drive already chosen; what counts is the resulting value, not the
    // text given.
    form.Drive1.setDrive(u"T");
    form.Dir1.setPath(u"T:\\");
  });
  EXPECT_EQ(form.events, Events{});
}

TEST_F(FileLists, ADriveThatIsNotReadyRaisesAndChangesNothing) {
  EXPECT_EQ(errorOf([&] { form.Drive1.setDrive(u"q:"); }), err::kDiskNotReady);
  // R: is not mapped at all, and gives the same error as Q:, which is mapped to a folder that does
  // not exist.
  EXPECT_EQ(errorOf([&] { form.Drive1.setDrive(u"r:"); }), err::kDiskNotReady);
  EXPECT_EQ(errorOf([&] { form.Dir1.setPath(u"q:\\"); }), err::kDiskNotReady);
  EXPECT_EQ(errorOf([&] { form.File1.setPath(u"Q:"); }), err::kDiskNotReady);
  EXPECT_EQ(errorOf([&] { form.Dir1.setPath(u"t:\\nowhere"); }), err::kPathNotFound);
  EXPECT_EQ(errorOf([&] { form.Dir1.setPath(u"t:\\da*"); }), err::kBadFileNameOrNumber);
  EXPECT_EQ(form.Drive1.Drive(), u"t:");
  EXPECT_EQ(form.Dir1.Path(), u"T:\\");
  // No event either: a value is checked before it is stored and before Change is raised.
  EXPECT_EQ(form.events, Events{});
}

TEST_F(FileLists, PathTakesNamesAsTheFileFunctionsDo) {
  struct Case {
    const char16_t* name;
    const char16_t* path;
  };
  // Moves the file system's current folder on T: while Dir1 stays at T:\. The relative names below
  // start from here.
  fileSystem().ChDir(u"t:\\data");
  // Relative names ignore the list's own Path: "sub" gives T:\data\Sub although the case before it
  // left Path at T:\data\sub2. Results take their letter case from the disk, as "DATA\sub" becomes
  // data\Sub.
  for (const Case& c :
       {Case{u"t:\\DATA\\sub", u"T:\\data\\Sub"}, Case{u"t:", u"T:\\data"},
        Case{u"..\\data\\SUB2", u"T:\\data\\sub2"}, Case{u"sub", u"T:\\data\\Sub"},
        Case{u"\\", u"T:\\"}, Case{u"t:\\data\\..", u"T:\\"}, Case{u"u:", u"U:\\"}}) {
    s.call([&] { form.Dir1.setPath(c.name); });
    EXPECT_EQ(toUtf8(form.Dir1.Path()), toUtf8(c.path)) << toUtf8(c.name);
  }
}

TEST_F(FileLists, FolderEntriesAreTheAncestorsThenTheSubfolders) {
  s.call([&] { form.Dir1.setPath(u"t:\\data"); });
  // Index -1 is Path itself and each step down is one folder nearer the root. From T:\data the
  // root is -2, and -3 lies beyond it.
  EXPECT_EQ(form.Dir1.List(-2), u"T:\\");
  EXPECT_EQ(form.Dir1.List(-1), u"T:\\data");
  EXPECT_EQ(form.Dir1.List(-3), u"");
  EXPECT_EQ(entries(form.Dir1), (Names{"T:\\data\\Sub", "T:\\data\\sub2"}));
  EXPECT_EQ(form.Dir1.ListIndex(), -1);
  // Reading past the root gives an empty text, but selecting there is an error.
  EXPECT_EQ(errorOf([&] { form.Dir1.setListIndex(-3); }), err::kInvalidPropertyValue);
}

TEST_F(FileLists, TheHighlightedFolderStaysApartFromPathUntilCommitted) {
  s.call([&] {
    form.Dir1.setPath(u"t:\\data");
    form.Dir1.SetFocus();
  });
  form.events.clear();
  // Moves the highlight from -1, the open folder, to 0, its first subfolder. The Enter that
  // follows does not open it.
  s.key("Down");
  s.key("Enter");
  EXPECT_EQ(form.Dir1.ListIndex(), 0);
  EXPECT_EQ(s.property("FrmChooser.Dir1.Text"), u"T:\\data\\Sub");
  EXPECT_EQ(form.Dir1.Path(), u"T:\\data");
  s.key("Home");
  EXPECT_EQ(form.Dir1.ListIndex(), -2);
  // One Click for Down and one for Home; Enter raises none.
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "Dir1.Click"), 2);
  form.events.clear();
  // Opens the highlighted folder, here the root at -2. The highlight then returns to -1, the new
  // Path.
  s.dblclick(form.Dir1);
  EXPECT_EQ(form.Dir1.Path(), u"T:\\");
  EXPECT_EQ(form.Dir1.ListIndex(), -1);
  EXPECT_EQ(form.events, (Events{"Dir1.Click", "Dir1.Change(T:\\)"}));
}

TEST_F(FileLists, RefreshShowsWhatChangedOnDisk) {
  s.call([&] { form.Dir1.setPath(u"t:\\data"); });
  std::filesystem::create_directories(root_ / "t/data/new");
  writeFile("t/data/b.txt");
  // The lists show what they read when the path was set, so the new folder and file are not in
  // them yet.
  EXPECT_EQ(form.Dir1.ListCount(), 2);
  EXPECT_EQ(form.File1.ListCount(), 1);
  s.call([&] {
    // Refreshing the folder list leaves Path as it is and raises no Change to pass on, so the file
    // list is refreshed by itself.
    form.Dir1.Refresh();
    form.File1.Refresh();
  });
  EXPECT_EQ(entries(form.Dir1), (Names{"T:\\data\\new", "T:\\data\\Sub", "T:\\data\\sub2"}));
  EXPECT_EQ(entries(form.File1), (Names{"a.txt", "b.txt"}));
}

TEST_F(FileLists, FileNameIsTheHighlightedEntry) {
  EXPECT_EQ(form.File1.FileName(), u"");
  s.call([&] { form.File1.setListIndex(1); });
  EXPECT_EQ(s.property("FrmChooser.File1.FileName"), u"Kname.txt");
  // A new pattern rebuilds the list and drops the highlight without a Click; the one event below
  // is from setListIndex.
  s.call([&] { form.File1.setPattern(u"z*"); });
  EXPECT_EQ(form.File1.ListIndex(), -1);
  EXPECT_EQ(form.events, Events{"File1.Click"});
}

TEST_F(FileLists, ArrowsInTheDriveListChangeTheDriveUnchecked) {
  EXPECT_EQ(entries(form.Drive1), (Names{"c:", "q:", "t:", "u:"}));
  s.call([&] { form.Drive1.SetFocus(); });
  form.events.clear();
  s.key("Down");
  EXPECT_EQ(form.Drive1.Drive(), u"u:");
  EXPECT_EQ(form.Dir1.Path(), u"U:\\");
  // The first Up goes back to t: and takes Dir1 to T:\; the second lands on q:.
  s.key("Up");
  s.key("Up");
  // The user may choose a drive that is not ready: the handler's use of it fails.
  EXPECT_EQ(form.Drive1.Drive(), u"q:");
  EXPECT_TRUE(s.logHas("# error 71: Disk not ready"));
  // Still the folder from the first Up: Drive1 stays on q:, unlike after setDrive, but the failed
  // setPath changed nothing.
  EXPECT_EQ(form.Dir1.Path(), u"T:\\");
}

}  // namespace
}  // namespace zob_test
