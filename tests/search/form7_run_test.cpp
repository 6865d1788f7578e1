// The condition extraction run: the output named in the dialog filled automatically or hit by hit,
// the end question and its answers, the end button, a search again into the same output, and
// outputs that cannot be written or are not whole records.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "extraction_choice.h"
#include "files/form_hozon.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "rounded_output_cases.h"
#include "search/form7.h"
#include "search/search_state.h"
#include "search_window_fixture.h"
#include "sheet/sheet_state.h"
#include "speech/question_dialogs.h"
#include "storage/storage_state.h"
#include "support/file_size_limit.h"

namespace zob {
namespace {

using Rows = std::vector<std::vector<Text>>;  // columns 1 to 4 of each row

// Items No (R 2), 氏名 (L 10) and 点数 (R 3); the names and marks as given, by default
// 山田/80, 佐藤/55, 田中/90, 鈴木/60. The condition window open on it with the cursor on record 2,
// item 1.
class ConditionRun : public SearchWindowTest {
 protected:
  using Person = std::pair<Text, int>;
  void openPeople(const std::vector<Person>& people = {
                      {u"山田", 80}, {u"佐藤", 55}, {u"田中", 90}, {u"鈴木", 60}}) {
    std::vector<Bytes> data;
    for (size_t k = 0; k < people.size(); ++k)
      data.push_back(fitToItem(std::to_string(k + 1), 2, true) +
                     fitToItem(platform::toBytes(people[k].first), 10, false) +
                     fitToItem(std::to_string(people[k].second), 3, true));
    writeItems("p", {{u"No", u"R", 2}, {u"氏名", u"L", 10}, {u"点数", u"R", 3}}, data);
    begin(u"p.txt");
    s().wait(1);
    moveTo(2, 1);
    s().menu(f().mnuMFIND);
    s().wait(1);
  }
  Form7& w() { return form7(); }
  // The rows put into the grid, the options set (1 = ticked).
  void conditions(const Rows& rows, int automatic, int negative = 0) {
    s().call([this, rows, automatic, negative] {
      platform::ui::Grid& g = w().Grid1;
      g.setRows(static_cast<int>(rows.size()));
      for (int r = 0; r < g.Rows(); ++r)
        for (int c = 1; c <= 4; ++c) setCell(r, c, rows[r][c - 1]);
      g.setRow(0);
      g.setCol(1);
      w().Check2.setValue(automatic);
      w().Check3.setValue(negative);
    });
  }
  void setCell(int row, int col, const Text& text) {
    platform::ui::Grid& g = w().Grid1;
    g.setRow(row);
    g.setCol(col);
    g.setText(text);
  }
  // The search button, then the output named and executed in the dialog: back here at the run
  // scan's first yield.
  void startRun(const std::u16string& output = u"out") {
    s().click(w().Command1);
    s().settle();
    s().type(output);
    s().key("Enter");
    s().key("Enter");
  }
  // The same, the run carried on until it waits for the user.
  void run(const std::u16string& output = u"out") {
    startRun(output);
    s().settle();
  }
  bool asked() { return frmCMSGSlot().isLoaded(); }
  const Text& question() { return frmCMSG().lblMSG.Caption(); }
  Text resultLine() {
    const Text& q = question();
    const size_t second = q.find(u'\r', q.find(u'\r') + 1);
    return q.substr(second + 1, q.find(u'\r', second + 1) - second - 1);
  }
  void answer(const char* key) {
    ASSERT_TRUE(asked());
    s().key(key);
    s().settle();
  }
  Bytes source(int n) { return readHost("p.txt").substr((n - 1) * 256, 256); }
  std::vector<Text> names(const std::string& file) {
    std::vector<Text> found;
    const std::string data = readHost(file);
    for (size_t at = 0; at + 256 <= data.size(); at += 256)
      found.push_back(platform::Trim(platform::toText(data.substr(at + 2, 10))));
    return found;
  }
  std::vector<std::string> leftovers() {
    std::vector<std::string> found;
    for (const std::string& n : hostNames())
      if (n.find(".~zw") != std::string::npos) found.push_back(n);
    return found;
  }
  const Rows kBothRows = {{u"N", u"2", u">=", u"60"}, {u"L", u"1", u"]", u"田中"}};
};

TEST_F(ConditionRun, AutomaticWritesThePassingRecordsAndAsksWhereToGoOn) {
  openPeople();
  conditions(kBothRows, 1);
  run();
  ASSERT_TRUE(asked());
  EXPECT_EQ(question(),
            Text(u"指定条件に合致する記録\r終了しました!\r 2件あり、 2記録抽出しました\r") +
                kChoice + u"\r" + kStay);
  EXPECT_EQ(readHost("out.txt"), source(1) + source(4));
  EXPECT_EQ(readHost("kout.txt"), readHost("Kp.txt"));
  EXPECT_EQ(formHOZON().Caption(), u"T:\\out.txt: 2");
  answer("Y");
  EXPECT_FALSE(form7Slot().isLoaded());
  EXPECT_FALSE(formHOZONSlot().isLoaded());
  EXPECT_EQ(platform::UCase(storage().filePath), u"\\P.TXT");
  EXPECT_EQ(storage().currentRecord, 2);
  EXPECT_EQ(storage().currentItem, 1);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(focused(), &f().txtinputbox);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(ConditionRun, LogicAndCaseDecideTheHits) {
  struct Case {
    const char* name;
    Rows rows;
    int negative, caseCounts;
    Text result;
    std::vector<Text> written;
  } cases[] = {
      {"negative logic: no record fails both rows", kBothRows, 1, 0, u"該当ありませんでした!", {}},
      {"negative logic: the records that fail the row",
       {{u"N", u"2", u">=", u"60"}},
       1,
       0,
       u" 1件あり、 1記録抽出しました",
       {u"佐藤"}},
      {"a reference to another item of the record",
       {{u"N", u"0", u"<", u"@2-70"}},
       0,
       0,
       u" 2件あり、 2記録抽出しました",
       {u"山田", u"田中"}},
      {"letter case folded",
       {{u"L", u"1", u"[", u"ab"}},
       0,
       0,
       u" 1件あり、 1記録抽出しました",
       {u"Ab"}},
      {"letter case counted", {{u"L", u"1", u"[", u"ab"}}, 0, 1, u"該当ありませんでした!", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(host("out.txt"));
    openPeople({{u"山田", 80}, {u"佐藤", 55}, {u"田中", 90}, {u"Ab", 60}});
    conditions(c.rows, 1, c.negative);
    s().call([this, &c] { w().Check1.setValue(c.caseCounts); });
    run();
    ASSERT_TRUE(asked());
    EXPECT_EQ(resultLine(), c.result);
    EXPECT_EQ(names("out.txt"), c.written);
    answer("Y");
  }
}

TEST_F(ConditionRun, NoOpensTheOutputAsTheTable) {
  openPeople();
  conditions(kBothRows, 1);
  run();
  answer("N");
  EXPECT_FALSE(form7Slot().isLoaded());
  EXPECT_EQ(platform::UCase(storage().filePath), u"\\OUT.TXT");
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(storage().currentItem, 0);
  EXPECT_EQ(focused(), &f().txtinputbox);
}

TEST_F(ConditionRun, AnOutputAppendsAfterItsRoundedRecordCountAndKeepsItsBytes) {
  for (const RoundedOutputCase& c : kRoundedOutputCases) {
    SCOPED_TRACE(c.name);
    std::string old;
    for (long at = 0; at < c.oldBytes; ++at) old += static_cast<char>('a' + at % 26);
    writeHost("out.txt", old);
    openPeople();
    writeHost("kout.txt", readHost("Kp.txt"));
    conditions(kBothRows, 1);
    run();
    answer("Y");
    const std::string now = readHost("out.txt");
    const long kept = std::min(c.oldBytes, (c.firstNew - 1) * 256);
    EXPECT_EQ(now.substr(0, kept), old.substr(0, kept));
    EXPECT_EQ(now.substr((c.firstNew - 1) * 256), source(1) + source(4));
  }
}

// Hits are written in blocks: a run of many hits gives every one in order, the dialog counting
// each as it goes.
TEST_F(ConditionRun, ManyHitsReachTheOutputInOrderAndAreCounted) {
  std::vector<Person> people;
  for (int k = 1; k <= 700; ++k) people.push_back({u"名" + platform::Str(k), k % 7 == 0 ? 10 : 70});
  openPeople(people);
  Bytes hits;
  for (int k = 1; k <= 700; ++k)
    if (k % 7 != 0) hits += source(k);
  writeHost("out.txt", source(7));
  writeHost("kout.txt", readHost("Kp.txt"));
  conditions({{u"N", u"2", u">=", u"60"}}, 1);
  run();
  EXPECT_EQ(resultLine(), u" 600件あり、 600記録抽出しました");
  EXPECT_EQ(formHOZON().Caption(), u"T:\\out.txt: 601");
  answer("Y");
  EXPECT_EQ(readHost("out.txt"), source(7) + hits);
}

TEST_F(ConditionRun, OneByOneStopsAtEachHitForExtractOrSkip) {
  openPeople({{u"山田", 80}, {u"佐藤", 55}, {u"田中", 60}, {u"鈴木", 90}});
  conditions({{u"N", u"2", u">=", u"60"}}, 0);
  run();
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(storage().currentItem, 2);
  EXPECT_EQ(w().Label1.Caption(),
            u"記録を抽出する時は抽出ｷｰを,\r抽出しないときはSKIP(ALT+N)､\r又以後の検索条件変更も可能"
            u"です");
  EXPECT_EQ(focused(), &w().Command3);
  EXPECT_EQ(readHost("out.txt"), "");  // the run writes into its work file
  s().click(w().Command3);             // extract 山田
  s().settle();
  EXPECT_EQ(storage().currentRecord, 3);
  EXPECT_EQ(w().Label9.Caption(), u" 3");
  EXPECT_EQ(formHOZON().Caption(), u"T:\\out.txt:1");
  s().click(w().Command4);  // skip 田中
  s().settle();
  EXPECT_EQ(storage().currentRecord, 4);
  s().click(w().Command3);  // extract 鈴木, the last record
  s().settle();
  ASSERT_TRUE(asked());
  EXPECT_EQ(resultLine(), u" 3件あり、 2記録抽出しました");
  EXPECT_EQ(search().outRecord, 3);
  answer("Y");
  EXPECT_EQ(names("out.txt"), (std::vector<Text>{u"山田", u"鈴木"}));

  // Skip on the last record goes to the question; automatic ticked at a hit writes the rest.
  std::filesystem::remove(host("out.txt"));
  openPeople({{u"山田", 80}, {u"佐藤", 55}, {u"田中", 60}, {u"鈴木", 90}});
  conditions({{u"N", u"2", u">=", u"60"}}, 0);
  run();
  s().call([this] { w().Check2.setValue(1); });
  s().click(w().Command3);
  s().settle();
  ASSERT_TRUE(asked());
  EXPECT_EQ(resultLine(), u" 3件あり、 3記録抽出しました");
  answer("Y");
  EXPECT_EQ(names("out.txt"), (std::vector<Text>{u"山田", u"田中", u"鈴木"}));

  std::filesystem::remove(host("out.txt"));
  openPeople({{u"山田", 10}, {u"佐藤", 55}, {u"田中", 20}, {u"鈴木", 90}});
  conditions({{u"N", u"2", u">=", u"60"}}, 0);
  run();
  EXPECT_EQ(storage().currentRecord, 4);
  s().click(w().Command4);
  s().settle();
  ASSERT_TRUE(asked());
  EXPECT_EQ(resultLine(), u" 1件あり、 0記録抽出しました");
  answer("Y");
  EXPECT_EQ(readHost("out.txt"), "");
}

TEST_F(ConditionRun, ExtractAndSkipWaitForARunningScan) {
  openPeople();
  conditions(kBothRows, 1);
  startRun();
  ASSERT_FALSE(asked());
  ASSERT_TRUE(w().Command3.Enabled());  // the run is open
  s().call([this] {
    w().Command3_Click();
    w().Command4_Click();
  });
  s().settle();
  ASSERT_TRUE(asked());
  EXPECT_EQ(resultLine(), u" 2件あり、 2記録抽出しました");
  EXPECT_EQ(readHost("out.txt"), source(1) + source(4));
  answer("Y");
}

TEST_F(ConditionRun, SearchAgainRunsIntoTheSameOutputAfterItsRecords) {
  openPeople();
  conditions(kBothRows, 1);
  run();
  answer("Esc");
  EXPECT_TRUE(form7Slot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kConditionSearch);
  EXPECT_TRUE(w().Command1.Enabled());
  EXPECT_FALSE(w().Command3.Enabled());
  EXPECT_FALSE(w().Command4.Enabled());
  EXPECT_EQ(focused(), &w().Text1);
  EXPECT_EQ(readHost("out.txt"), source(1) + source(4));

  s().call([this] { w().Check3.SetFocus(); });
  s().key("Tab");
  s().settle();
  ASSERT_TRUE(asked());
  EXPECT_EQ(resultLine(), u" 2件あり、 2記録抽出しました");
  answer("Esc");

  s().click(w().Command1);  // a press gives it the focus first, which is what starts the run
  s().settle();
  ASSERT_TRUE(asked());
  answer("N");
  EXPECT_FALSE(form7Slot().isLoaded());
  EXPECT_FALSE(formHOZONSlot().isLoaded());
  EXPECT_EQ(readHost("out.txt"),
            source(1) + source(4) + source(1) + source(4) + source(1) + source(4));
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(ConditionRun, ASearchAgainWithAFaultyTableOpensNoOutput) {
  openPeople();
  conditions(kBothRows, 1);
  run();
  answer("Esc");
  const std::string before = readHost("out.txt");
  s().call([this] { setCell(1, 2, u"9"); });
  s().call([this] { w().Check3.SetFocus(); });
  s().key("Tab");
  EXPECT_EQ(closeMessage(), std::make_pair(Text(u"検索条件表の誤り"),
                                           Text(u"条件 2は存在する項目番号を入れて下さい")));
  EXPECT_EQ(readHost("out.txt"), before);
  EXPECT_TRUE(w().Command1.Enabled());
  EXPECT_TRUE(w().Command2.Enabled());
  EXPECT_EQ(focused(), &w().Text1);
}

TEST_F(ConditionRun, TheEndButtonAsksWithYesAndNoOnly) {
  openPeople({{u"山田", 80}, {u"佐藤", 55}, {u"田中", 90}, {u"鈴木", 60}});
  conditions({{u"N", u"2", u">=", u"60"}}, 0);
  run();
  s().click(w().Command3);  // extract 山田, stop at 田中
  s().settle();
  s().key("Esc");
  ASSERT_TRUE(asked());
  EXPECT_EQ(
      question(),
      Text(u"現在まで、指定条件に合致する記録\r終了しました!\r 2件あり、 1記録抽出しました\r") +
          kChoice + u"\r" + kStay);
  EXPECT_FALSE(frmCMSG().Command1.Enabled());
  answer("Y");
  EXPECT_FALSE(form7Slot().isLoaded());
  EXPECT_EQ(names("out.txt"), std::vector<Text>{u"山田"});
  EXPECT_EQ(storage().currentRecord, 2);
  EXPECT_EQ(sheet().job, Job::kNone);

  // A window opened again scans from record 1.
  std::filesystem::remove(host("out.txt"));
  s().menu(f().mnuMFIND);
  s().wait(1);
  conditions({{u"N", u"2", u">=", u"60"}}, 1);
  run();
  ASSERT_TRUE(asked());
  EXPECT_EQ(resultLine(), u" 3件あり、 3記録抽出しました");
  answer("Y");
}

TEST_F(ConditionRun, TheEndButtonDuringAScanStopsItWhereTheAnswerLeavesTheCursor) {
  openPeople();
  conditions(kBothRows, 1);
  startRun();
  s().click(w().Command2);
  ASSERT_TRUE(asked());
  answer("N");
  EXPECT_FALSE(form7Slot().isLoaded());
  EXPECT_EQ(platform::UCase(storage().filePath), u"\\OUT.TXT");
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(ConditionRun, ProgressShowsEveryTenthRecord) {
  std::vector<Person> people(25, {u"x", 0});
  people[14] = {u"y", 70};
  openPeople(people);
  conditions({{u"N", u"2", u">=", u"60"}}, 0);
  run();
  EXPECT_EQ(storage().currentRecord, 15);
  EXPECT_EQ(w().Label9.Caption(), u" 10");
  s().click(w().Command4);
  s().settle();
  ASSERT_TRUE(asked());
  EXPECT_EQ(w().Label9.Caption(), u" 20");
  answer("Y");
}

TEST_F(ConditionRun, AnOutputThatCannotBeOpenedLeavesTheDialogForAnotherName) {
  openPeople();
  std::filesystem::create_directory(host("dir.txt"));
  conditions(kBothRows, 1);
  run(u"dir");
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"出力ﾌｧｲﾙ異常"),
                           Text(u"出力ﾌｧｲﾙが開けません,再度ﾌｧｲﾙ設定をチェｯｸして下さい")));
  EXPECT_EQ(sheet().job, Job::kConditionSearch);
  EXPECT_TRUE(formHOZON().Command1.Enabled());
  for (platform::ui::CommandButton* button :
       {&w().Command1, &w().Command2, &w().Command3, &w().Command4})
    EXPECT_FALSE(button->Enabled());
  s().call([] { formHOZON().setNameText(u"T:\\out.txt"); });
  s().click(formHOZON().Command1);
  s().settle();
  ASSERT_TRUE(asked());
  EXPECT_EQ(resultLine(), u" 2件あり、 2記録抽出しました");
  answer("Y");
}

// A mark a killed run left on the output: taken over, the user told that it was cleared, and the
// run goes on; the mark goes with the job.
TEST_F(ConditionRun, AStaleMarkOnTheOutputIsClearedWithAWord) {
  openPeople();
  writeHost(".~lock.out.txt#", "user,host,1,2026-01-01 00:00:00\n");
  conditions(kBothRows, 1);
  run();
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"使用中の印"),
                           Text(u"T:\\out.txtの使用中の印は終了したzobﾍﾟﾙﾅが残したものだったため、片付けました")));
  s().settle();
  ASSERT_TRUE(asked());
  EXPECT_EQ(resultLine(), u" 2件あり、 2記録抽出しました");
  answer("Y");
  EXPECT_FALSE(std::filesystem::exists(host(".~lock.out.txt#")));
}

// Unblocks a run that opened the pipe at `fifo` to read and waits there for a writer: once the
// given time is over, the other end is opened and closed, so that the run reads an empty pipe
// and goes on. fired() tells whether it had to.
class PipeWatchdog {
 public:
  PipeWatchdog(std::string fifo, std::chrono::seconds after)
      : thread_([this, fifo = std::move(fifo), after] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (done_.wait_for(lock, after, [this] { return stopped_; })) return;
          struct stat st {};
          if (::lstat(fifo.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) return;
          const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          fired_ = true;
          if (fd >= 0) ::close(fd);
        }) {}
  ~PipeWatchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopped_ = true;
    }
    done_.notify_one();
    thread_.join();
  }
  bool fired() const { return fired_; }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool stopped_ = false;
  std::atomic<bool> fired_ = false;
  std::thread thread_;
};

// What stands at the output's name and is no file: a pipe, a link to a device or to another
// table; or at the name of its mark a second name of another table. The run is refused at once,
// naming it, and nothing is read or written through it or left beside it. A run that waited on
// the pipe is freed by a watchdog after seconds, and one that copied the device stops at a
// megabyte, so that either fails here rather than holding the test.
TEST_F(ConditionRun, AnOutputNameHoldingNoFileIsRefusedAtOnceByName) {
  namespace fs = std::filesystem;
  openPeople();
  writeHost("other.txt", readHost("p.txt"));
  const Text notAFile = u"T:\\out.txtはﾌｧｲﾙではない(ﾘﾝｸ、ﾊﾟｲﾌﾟ、装置など)ため出力できません";
  struct Case {
    const char* what;
    const char* planted;
    std::function<void(const std::string&)> plant;
    Text message;
  };
  const Case cases[] = {
      {"a pipe", "out.txt",
       [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, notAFile},
      {"a link to a device", "out.txt",
       [](const std::string& at) { fs::create_symlink("/dev/zero", at); }, notAFile},
      {"a link to another table", "out.txt",
       [&](const std::string& at) { fs::create_symlink(host("other.txt"), at); }, notAFile},
      {"another table's second name at the mark", ".~lock.out.txt#",
       [&](const std::string& at) { fs::create_hard_link(host("other.txt"), at); },
       u"\\out.txtの使用中の印の名前にﾌｧｲﾙでないものがあるため出力できません"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant(host(c.planted));
    const std::vector<std::string> before = hostNames();
    bool waitedOn = false;
    {
      const zob_test::FileSizeLimit bounded(1 << 20);
      const PipeWatchdog watchdog(host("out.txt"), std::chrono::seconds(3));
      if (first) {
        conditions(kBothRows, 1);
        run();
      } else {
        s().call([] { formHOZON().setNameText(u"T:\\out.txt"); });
        s().click(formHOZON().Command1);
        s().settle();
      }
      waitedOn = watchdog.fired();
    }
    first = false;
    EXPECT_FALSE(waitedOn) << "the run opened the pipe and waited";
    EXPECT_EQ(closeMessage(), std::make_pair(Text(u"出力ﾌｧｲﾙ異常"), c.message));
    EXPECT_EQ(hostNames(), before);
    EXPECT_EQ(readHost("other.txt"), readHost("p.txt"));
    EXPECT_TRUE(formHOZON().Command1.Enabled());
    fs::remove(host(c.planted));
  }
}

}  // namespace
}  // namespace zob
