#pragma once
// The factor analysis's statistics of a matrix of values, each read as the shortest decimal that
// reads back as it, as the cell holding it would be written.

#include <charconv>
#include <string_view>
#include <vector>

#include "stats_correlation/factor_math.h"

namespace zob {

inline FactorStatistics statisticsOf(const Matrix& data) {
  CaseSums sums(data.cols());
  std::vector<platform::ExactNumber> values;
  for (int i = 0; i < data.rows(); ++i) {
    values.clear();
    for (int j = 0; j < data.cols(); ++j) {
      char text[32];
      values.emplace_back(
          std::string_view(text, std::to_chars(text, text + sizeof text, data(i, j)).ptr));
    }
    sums.add(values);
  }
  return factorStatistics(data, sums);
}

}  // namespace zob
