#include "sheet/print_cards.h"

#include <algorithm>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/devices.h"
#include "platform/ui/printer.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::ui::PrintEnd;

// A field of exactly `width` bytes: the trimmed text padded with blanks or cut, never through
// the middle of a double-byte character (a blank stands in for its first half).
Text field(const Text& text, int width) {
  return platform::toText(fitToItem(platform::toBytes(platform::Trim(text)), width, false));
}

// "|", the item number right-aligned in four columns, ":".
Text itemPrefix(int item) {
  Text number = platform::CStr(item);
  return u"|" + platform::Space(std::max<int>(0, 4 - static_cast<int>(number.size()))) + number +
         u":";
}

void printCard(long recNo, int nameWidth, int valueWidth) {
  platform::ui::Printer& printer = platform::ui::printer();
  StorageState& st = storage();
  st.recordCache[1] = getRecord(kTableFile, recNo);
  Text frame = u"+-----" + platform::String(std::max(0, nameWidth + valueWidth), u'-') + u"+";
  printer.print(u"記録" + platform::Str(recNo) + u"/  ＩＤ：" +
                platform::Trim(getWorkItem1(storage(), 0)));
  printer.print(frame);
  for (int i = 1; i <= st.itemCount; ++i) {
    printer.print(itemPrefix(i), PrintEnd::kSameLine);
    printer.print(field(st.itemName[i], nameWidth), PrintEnd::kSameLine);
    printer.print(field(getWorkItem1(storage(), i), valueWidth), PrintEnd::kSameLine);
    printer.print(u"|");
  }
  printer.print(frame);
}

}  // namespace

void printCards(long fromRec, long toRec, int nameWidth, int valueWidth) {
  // The frame lines up in a fixed-pitch face at the printer's own size; a job printed before
  // (address labels) may have left a larger font that runs the frame off the page.
  platform::ui::Printer& printer = platform::ui::printer();
  printer.setFontName(u"ＭＳ 明朝");
  printer.setFontSize(10);
  for (long r = std::min(fromRec, toRec); r <= std::max(fromRec, toRec); ++r)
    printCard(r, nameWidth, valueWidth);
  platform::ui::printer().endDoc();
}

}  // namespace zob
