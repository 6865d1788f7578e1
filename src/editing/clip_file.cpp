#include "editing/clip_file.h"

#include <algorithm>

#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"
#include "storage/work_files.h"

namespace zob {
namespace {

constexpr int kClipFileNo = 3;

void printLine(const Text& line) {
  platform::fileSystem().Print(kClipFileNo, {line});
}

// Writes the clip file of the (ordered) block; false when the user stopped it. The copied texts
// are appended to `copied`.
bool writeClip(long firstRec, long lastRec, int firstItem, int lastItem, Text& copied) {
  platform::FileSystem& fs = platform::fileSystem();
  platform::WorkFile work(fs, kClipFile);
  fs.Open(work.path(), platform::OpenMode::kOutput, kClipFileNo);
  printLine(numberLine(lastRec - firstRec + 1));
  for (long r = firstRec; r <= lastRec; ++r) printLine(numberLine(r));
  printLine(numberLine(lastItem - firstItem + 1));
  for (int i = firstItem; i <= lastItem; ++i) printLine(numberLine(i));
  ProgressDialogHooks hooks;
  JobProgress progress(hooks, u"ｸﾘｯﾌﾟﾌｧｲﾙ作成中");
  for (long r = firstRec; r <= lastRec; ++r) {
    if (progress.step(r, lastRec)) {
      fs.Close(kClipFileNo);
      return false;
    }
    for (int i = firstItem; i <= lastItem; ++i) {
      Text cell = getItemOfRecord(r, i);
      printLine(u"\"" + cell + u"\"");
      copied += cell;
    }
  }
  hooks.unloadDialog();
  fs.Close(kClipFileNo);
  work.commit();
  return true;
}

}  // namespace

Text numberLine(long n) {
  return platform::Str(n) + u" ";
}

Bytes quotedLine(std::string_view text) {
  Bytes line;
  line.reserve(text.size() + 2);
  line += '"';
  line += text;
  line += '"';
  return line;
}

std::optional<long> readNumberLine(std::string_view line) {
  size_t from = line.find_first_not_of(' ');
  size_t to = line.find_last_not_of(' ');
  if (from == std::string_view::npos) return std::nullopt;
  std::string_view number = line.substr(from, to - from + 1);
  bool negative = number.starts_with('-');
  if (negative) number.remove_prefix(1);
  if (number.empty() || number.size() > 18 ||
      number.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  long value = std::stol(std::string(number));
  return negative ? -value : value;
}

std::optional<std::string_view> readQuotedLine(std::string_view line) {
  size_t first = line.find('"');
  size_t last = line.rfind('"');
  if (first == std::string_view::npos || last == first) return std::nullopt;
  return line.substr(first + 1, last - first - 1);
}

void makeClipFile() {
  SheetState& sh = sheet();
  if (sh.rangeKind == 0) {
    msgOK(u"Alt+矢印またはshift+矢印でClip範囲を指定した上で本ﾒﾆｭｰを選択して下さい.",
          u"ｸﾘｯﾌﾟ範囲の指定");
    return;
  }
  long firstRec = std::min(sh.rangeFirstRecord, sh.rangeLastRecord);
  long lastRec = std::max(sh.rangeFirstRecord, sh.rangeLastRecord);
  int firstItem = std::min(sh.rangeFirstItem, sh.rangeLastItem);
  int lastItem = std::max(sh.rangeFirstItem, sh.rangeLastItem);
  Text copied;
  if (writeClip(firstRec, lastRec, firstItem, lastItem, copied)) {
    saveUserClipboard();
    platform::ui::Clipboard::SetText(copied + speech().speechEndMark);
  }
  dropRange();
  refreshSheet(storage().currentItem);
}

bool ClipFileHooks::clipFileStopped(long firstRecord, long lastRecord, int firstItem,
                                    int lastItem) {
  SheetState& sh = sheet();
  if (sh.rangeKind == 0) sh.rangeKind = 1;
  sh.rangeFirstRecord = firstRecord;
  sh.rangeLastRecord = lastRecord;
  sh.rangeFirstItem = firstItem;
  sh.rangeLastItem = lastItem;
  makeClipFile();
  return speech().sharedArgs[0] == 1;
}

}  // namespace zob
