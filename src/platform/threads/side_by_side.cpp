#include "platform/threads/side_by_side.h"

#include <system_error>
#include <thread>
#include <vector>

namespace platform {

void runSideBySide(size_t parts, const std::function<void(size_t part)>& work) {
  std::vector<std::thread> helpers;
  for (size_t part = 1; part < parts; ++part) {
    try {
      helpers.emplace_back(work, part);
    } catch (const std::system_error&) {
      work(part);
    }
  }
  if (parts > 0) work(0);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace platform
