// Rules: a rich text box edits CR LF lines with the text box's keys (SelStart counts CR and
// LF), is multi-line from the start, loads and saves CP932 plain text byte for byte through
// the program's drives, finds text as its options say and prints its selection.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/ui/devices.h"
#include "platform/ui/richtextbox.h"
#include "support/temp_folder.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

// A form with a single rich text box. Change is the one event of the box that is recorded, in the
// same list as the form's own events.
class FrmRich : public RecordingForm {
 public:
  RichTextBox RichTextBox1{this, "RichTextBox1"};
  FrmRich() : RecordingForm("FrmRich") {
    RichTextBox1.onChange = [this] { events.push_back("Change"); };
  }
};

// The box shown in a session, the program's drive T: a fresh host folder.
class RichText : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path().string();
    auto fs = std::make_shared<FileSystem>();
    // Paths on T: lead to the temporary folder, so a test can prepare and check the files from the
    // host side.
    fs->mapDrive(u'T', root_);
    setFileSystem(fs);
    showOnStart(s, form);
  }
  // The file system is shared by the whole program, so a fresh one replaces it and drive T does
  // not reach the next test.
  void TearDown() override { setFileSystem(std::make_shared<FileSystem>()); }
  void writeHost(const std::string& name, const std::string& bytes) {
    // Binary mode keeps CR LF and stray bytes as given. The stream is a temporary, so the file is
    // closed when the statement ends and can be read at once.
    std::ofstream(root_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string readHost(const std::string& name) {
    std::ifstream in(root_ + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> hostNames() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(root_))
      names.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  zob_test::TempFolder folder_{"zob_rich"};
  std::string root_;
  FrmRich form;
  host::Session s;
  RichTextBox& box = form.RichTextBox1;
};

TEST_F(RichText, SelStartCountsTheCrAndLfOfEveryLine) {
  box.setText(u"ab\r\ncde\r\n\r\nf");  // lines start at 0, 4, 9 and 11
  struct Step {
    const char* key;
    int selStart;
  };
  // Right and Left cross CR LF in one step, from 2 to 4 and back, and never stop between the two.
  // At the end Backspace removes "f", going from 12 to 11, and then a whole line end, going from
  // 11 to 9.
  const Step steps[] = {
      {"End", 2},  {"Right", 4}, {"Down", 9},      {"Down", 11},      {"Up", 9},        {"Left", 7},
      {"Home", 4}, {"Left", 2},  {"Ctrl+End", 12}, {"Backspace", 11}, {"Backspace", 9},
  };
  for (const Step& step : steps) {
    s.key(step.key);
    EXPECT_EQ(box.SelStart(), step.selStart) << step.key;
  }
  EXPECT_EQ(box.Text(), u"ab\r\ncde\r\n");
}

TEST_F(RichText, EnterStartsALineUnlessLocked) {
  s.type(u"ab");
  s.key("Enter");
  s.type(u"c");
  EXPECT_EQ(box.Text(), u"ab\r\nc");
  // Two letters, the CR LF from Enter and one more letter make 5.
  EXPECT_EQ(box.SelStart(), 5);
  // Locked stops Enter, typing and Backspace alike, so the text stays as it was.
  box.setLocked(true);
  s.key("Enter");
  s.type(u"d");
  s.key("Backspace");
  EXPECT_EQ(box.Text(), u"ab\r\nc");
}

TEST_F(RichText, LoadAndSaveKeepEveryByteOfACp932File) {
  // Kanji, half-width katakana, CR LF, a lone LF and a stray lead byte at the end.
  const Text text = u"表計算\r\nｶﾀｶﾅ abc\r\n\nend";
  // The stray byte is added after conversion, because no character in the text would produce it
  // alone.
  const std::string bytes = toBytes(text) + "\x81";
  writeHost("memo.txt", bytes);
  // Showing the form has already recorded events; what follows must be just the load's single
  // Change.
  form.events.clear();
  box.LoadFile(u"T:\\MEMO.TXT");
  EXPECT_EQ(box.Text().substr(0, text.size()), text);
  // The stray byte becomes one character of its own. Which one is left open here; the saved copy
  // below shows that it turns back into the same byte.
  EXPECT_EQ(box.Text().size(), text.size() + 1);
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(form.events, std::vector<std::string>{"Change"});

  // The old content is 32 bytes and the new 23, so a save that did not cut the file would leave a
  // tail.
  writeHost("copy.txt", "old and longer than the new text");
  box.SaveFile(u"T:\\Copy.TXT");  // replaces the file, keeping its spelling
  EXPECT_EQ(readHost("copy.txt"), bytes);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"copy.txt", "memo.txt"}));
}

TEST_F(RichText, LoadAndSaveFailuresCarryTheFileErrors) {
  box.setText(u"kept");
  struct Case {
    std::function<void()> run;
    int number;
  };
  // The number tells apart a missing file in an existing folder, a missing folder, and a drive
  // that is not mapped.
  const Case cases[] = {
      {[&] { box.LoadFile(u"T:\\none.txt"); }, err::kFileNotFound},
      {[&] { box.LoadFile(u"T:\\no\\a.txt"); }, err::kPathNotFound},
      {[&] { box.SaveFile(u"T:\\no\\a.txt"); }, err::kPathNotFound},
      {[&] { box.LoadFile(u"Q:\\a.txt"); }, err::kDiskNotReady},
  };
  for (const Case& c : cases) {
    try {
      c.run();
      ADD_FAILURE() << "no error, expected " << c.number;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), c.number);
    }
  }
  // A failed load keeps the old text, and a failed save leaves no file behind.
  EXPECT_EQ(box.Text(), u"kept");
  EXPECT_TRUE(hostNames().empty());
  EXPECT_EQ(fileSystem().FreeFile(), 1);  // nothing left open
}

TEST_F(RichText, FindLooksWithinTheRangeAndSelectsTheMatch) {
  box.setText(u"Total: total\r\nTOTAL");
  struct Case {
    Text what;
    int start, end, options;
    int found;
  };
  // The words start at 0, 7 and 14, and an end of -1 searches to the end of the text. The last
  // word runs to 19, so a range ending at 18 misses it. CR LF counts as two characters and can be
  // part of the searched text, found at 12.
  const Case cases[] = {
      {u"total", 0, -1, 0, 0},
      {u"total", 1, -1, 0, 7},
      {u"total", 0, -1, rtfMatchCase, 7},
      {u"TOTAL", 8, -1, rtfMatchCase, 14},
      {u"total", 8, 18, 0, -1},  // the last one passes the end
      {u"\r\nT", 0, -1, 0, 12},
      {u"合計", 0, -1, 0, -1},
  };
  for (const Case& c : cases) {
    // Starting from 3 each time shows that a miss leaves the caret where it was, with nothing
    // selected.
    box.setSelStart(3);
    EXPECT_EQ(box.Find(c.what, c.start, c.end, c.options), c.found) << toUtf8(c.what);
    EXPECT_EQ(box.SelStart(), c.found < 0 ? 3 : c.found);
    EXPECT_EQ(box.SelLength(), c.found < 0 ? 0 : static_cast<int>(c.what.size()));
  }
  box.setSelStart(3);
  // With rtfNoHighlight the position is still returned, but the caret stays at 3.
  EXPECT_EQ(box.Find(u"total", 1, -1, rtfNoHighlight), 7);
  EXPECT_EQ(box.SelStart(), 3);
}

TEST_F(RichText, SelPrintPrintsTheSelectionOrTheWholeTextAsADocument) {
  Printer& printer = ui::printer();
  box.setText(u"first\r\nsecond\r\nthird");
  // "first" and its CR LF take up 0 to 6, so "second" starts at 7; 6 + 2 + 5 characters reach the
  // end.
  box.setSelStart(7);
  box.setSelLength(13);  // "second\r\nthird"
  box.SelPrint(printer);
  // Setting SelStart leaves nothing selected, so the next print takes the whole text.
  box.setSelStart(0);
  box.SelPrint(printer);
  ASSERT_EQ(printer.documents().size(), 2u);
  auto texts = [](const PrintedDocument& doc) {
    std::vector<Text> lines;
    for (const TextRun& run : doc.pages.at(0).runs) lines.push_back(run.text);
    return lines;
  };
  EXPECT_EQ(texts(printer.documents()[0]), (std::vector<Text>{u"second", u"third"}));
  EXPECT_EQ(texts(printer.documents()[1]), (std::vector<Text>{u"first", u"second", u"third"}));
  // Each text line is a run of its own, here the second one 200 twips below the first.
  EXPECT_EQ(printer.documents()[0].pages[0].runs[1].at, (Point{0, 200}));

  printer.setFailing(true);
  try {
    box.SelPrint(printer);
    ADD_FAILURE() << "printed while failing";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), kPrinterError);
  }
  // The failed print adds no document to the two already there.
  EXPECT_EQ(printer.documents().size(), 2u);
}

}  // namespace
}  // namespace zob_test
