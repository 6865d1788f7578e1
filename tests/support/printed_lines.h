#pragma once
// The lines of a recorded printer document: runs printed at one height joined in order.

#include <vector>

#include "platform/ui/printer.h"

namespace zob {

inline std::vector<platform::Text> printedLines(const platform::ui::PrintedDocument& document) {
  std::vector<platform::Text> lines;
  for (const auto& page : document.pages) {
    double y = -1;
    for (const auto& run : page.runs) {
      if (lines.empty() || run.at.y != y) lines.emplace_back();
      y = run.at.y;
      lines.back() += run.text;
    }
  }
  return lines;
}

}  // namespace zob
