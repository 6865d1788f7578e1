#pragma once
// The lines of a recorded printer document, page after page (platform::ui::pageLines).

#include <vector>

#include "platform/ui/printer.h"

namespace zob {

inline std::vector<platform::Text> printedLines(const platform::ui::PrintedDocument& document) {
  std::vector<platform::Text> lines;
  for (const auto& page : document.pages) {
    std::vector<platform::Text> pageLines = platform::ui::pageLines(page);
    lines.insert(lines.end(), pageLines.begin(), pageLines.end());
  }
  return lines;
}

}  // namespace zob
