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

double headlessTextHeight(std::u16string_view text, double fontSize) {
  int lines = 0;
  forEachLine(text, [&](std::u16string_view) { ++lines; });
  return lines * 20.0 * fontSize;
}

}  // namespace platform::ui
