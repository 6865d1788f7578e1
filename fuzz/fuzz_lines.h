#pragma once
// Inputs cut into lines and cells as the targets that take a typed table read them: lines at LF,
// cells at tab, each as CP932 bytes.

#include <string_view>
#include <vector>

namespace zob_fuzz {

inline std::vector<std::string_view> split(std::string_view text, char at) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(at, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace zob_fuzz
