/*
 * Builds the text in one pass over the table, in which each turn reads, reports, asks for a stop
 * and only then appends.
 */
#include "shell/word_text.h"

#include "platform/number/number.h"

namespace zob {

Text wordText(TableReader& table, int lineBytes, const WordProgress& progress) {
  Text text;
  long count = table.count();
  text.reserve(static_cast<size_t>(count) * (lineBytes + 2));
  // No percentage, so 0 counts as new: of 1000 records the first already rounds to 0 and is shown.
  int lastShown = -1;
  for (long i = 1; i <= count; ++i) {
    std::string_view record = table.get(i);
    int percent = platform::CInt(static_cast<double>(i) / count * 100);
    if (percent % 10 == 0 && percent != lastShown) {
      progress.show(platform::Str(percent) + u"%完了");
      lastShown = percent;
    }
    if (progress.stopped()) return Text();
    platform::appendText(text, record.substr(0, lineBytes));
    text += u"\r\n";
  }
  return text;
}

}  // namespace zob
