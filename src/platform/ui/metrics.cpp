#include "platform/ui/metrics.h"

#include <algorithm>

namespace platform::ui {
namespace {

template <typename PerLine>
void forEachLine(std::u16string_view text, PerLine perLine) {
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
    perLine(text.substr(start, i - start));
    if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
}

}  // namespace

double headlessTextWidth(std::u16string_view text, double fontSize) {
  int widest = 0;
  forEachLine(text, [&](std::u16string_view line) {
    int bytes = 0;
    for (char16_t u : line) bytes += cp932Width(u);
    widest = std::max(widest, bytes);
  });
  return widest * 10.0 * fontSize;
}

// A line more for every return or line feed, a return and line feed together counting once;
// counted over the whole text, which the compiler does many units at a time: a printed line's
// height is asked for every line.
double headlessTextHeight(std::u16string_view text, double fontSize) {
  size_t lines = 1;
  for (char16_t u : text) lines += (u == u'\r') | (u == u'\n');
  for (size_t i = 1; i < text.size(); ++i) lines -= (text[i - 1] == u'\r') & (text[i] == u'\n');
  return static_cast<double>(lines) * 20.0 * fontSize;
}

}  // namespace platform::ui
