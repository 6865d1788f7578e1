#pragma once

#include <string>

namespace zob {

// A results file's report after its three header lines (title, table, date and time).
inline std::string reportAfterHeader(const std::string& all) {
  size_t at = 0;
  for (int line = 0; line < 3; ++line) at = all.find("\r\n", at) + 2;
  return all.substr(at);
}

}  // namespace zob
