#pragma once
// Columns for the rank correlation from cells as written, or from doubles each written as the
// shortest decimal that reads back as it.

#include <charconv>
#include <string>
#include <vector>

#include "stats_correlation/rank_correlation.h"

namespace zob {

inline RankColumn rankColumn(const std::vector<std::string>& cells) {
  RankColumn column(cells.size());
  for (size_t r = 0; r < cells.size(); ++r) column.read(r, cells[r]);
  return column;
}

inline RankColumn rankColumn(const std::vector<double>& values) {
  std::vector<std::string> cells;
  for (double v : values) {
    char text[32];
    cells.emplace_back(text, std::to_chars(text, text + sizeof text, v).ptr);
  }
  return rankColumn(cells);
}

}  // namespace zob
