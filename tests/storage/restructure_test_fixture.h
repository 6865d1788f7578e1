#pragma once
// Tables for the restructuring jobs: "t.txt" and "Kt.txt" in the drive's folder "d", opened as
// the running table, and hooks that record everything a job shows, says and asks.

#include <string>
#include <utility>
#include <vector>

#include "platform/number/number.h"
#include "platform/text/text.h"
#include "storage/record_cache.h"
#include "storage/restructure.h"
#include "table_test_fixture.h"

namespace zob {

struct ItemDef {
  Text name;
  Text align;
  int width;
};

// The definition file's lines for a layout, memo "m".
inline std::vector<Text> layoutLines(const std::vector<ItemDef>& items) {
  int last = static_cast<int>(items.size()) - 1;
  std::vector<Text> lines{u"100  ' 0,m,," + platform::Str(last)};
  for (int i = 0; i <= last; ++i)
    lines.push_back(platform::Right(platform::Str(1000 + i), 4) + u" '" + items[i].name + u"," +
                    items[i].align);
  for (int i = 0; i <= last; ++i)
    lines.push_back(platform::Right(platform::Str(2000 + i), 4) + u" '" +
                    platform::Str(items[i].width));
  return lines;
}

// Record data "R<n>" for n = 1 .. count.
inline std::vector<Bytes> numberedRecords(long count) {
  std::vector<Bytes> data;
  for (long n = 1; n <= count; ++n) data.push_back("R" + std::to_string(n));
  return data;
}

// The data file holding these records' data, each as a whole record.
inline std::string dataFileOf(const std::vector<Bytes>& data) {
  std::string bytes;
  for (const Bytes& d : data) bytes += record(d);
  return bytes;
}

class RecordingHooks : public JobHooks {
 public:
  void clearStopRequest() override { stopRequested = false; }
  void showTitle(const Text& title) override { titles.push_back(title); }
  void showProgress(const Text& label) override { labels.emplace_back(yields + 1, label); }
  bool yieldStopRequested() override {
    if (++yields == stopAtYield) stopRequested = true;
    return stopRequested;
  }
  void announce(const Text& text) override { announced.push_back(text); }
  void pauseForSpeech(double seconds) override { pauses.push_back(seconds); }
  void reportMessage(const Text& message, const Text& title) override {
    messages.emplace_back(message, title);
  }
  bool clipFileStopped(long firstRecord, long lastRecord, int firstItem, int lastItem) override {
    clips.push_back({firstRecord, lastRecord, firstItem, lastItem});
    return clipStops;
  }

  bool stopRequested = false;
  long stopAtYield = 0;  // the yield at which the user presses stop; 0 never
  bool clipStops = false;
  long yields = 0;
  std::vector<Text> titles;
  std::vector<std::pair<long, Text>> labels;  // the record (yield) it was shown before, label
  std::vector<Text> announced;
  std::vector<double> pauses;
  std::vector<std::pair<Text, Text>> messages;
  std::vector<std::vector<long>> clips;
};

class RestructureTest : public TableFilesTest {
 protected:
  static std::vector<ItemDef> threeItems() {
    return {{u"ID", u"R", 6}, {u"氏名", u"L", 10}, {u"点数", u"R", 20}};
  }
  // Writes the table d\t.txt and opens it.
  void openTable(const std::vector<Bytes>& data, const std::vector<ItemDef>& items = threeItems()) {
    writeHost("d/Kt.txt", definitionBytes(layoutLines(items)));
    writeHost("d/t.txt", dataFileOf(data));
    ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
  }
  std::string dataFile() const { return readHost("d/t.txt"); }
  std::string itemFile() const { return readHost("d/Kt.txt"); }
  // Only the table's two files are in its folder: no work file or journal is left.
  void expectOnlyTheTable() const {
    EXPECT_EQ(hostNames("d"), (std::vector<std::string>{"Kt.txt", "t.txt"}));
  }

  RecordingHooks hooks;
};

}  // namespace zob
