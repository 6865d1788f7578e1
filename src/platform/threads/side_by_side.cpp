#include "platform/threads/side_by_side.h"

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

void runSideBySide(size_t parts, const std::function<void(size_t part)>& work) {
  std::vector<std::exception_ptr> failures(parts);
  const auto guarded = [&work, &failures](size_t part) {
    try {
      work(part);
    } catch (...) {
      failures[part] = std::current_exception();
    }
  };
  std::vector<std::thread> helpers;
  for (size_t part = 1; part < parts; ++part) {
    try {
      helpers.emplace_back(guarded, part);
    } catch (const std::system_error&) {
      guarded(part);
    }
  }
  if (parts > 0) guarded(0);
  for (std::thread& helper : helpers) helper.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

void runRangesSideBySide(size_t count, size_t parts,
                         const std::function<void(size_t part, size_t begin, size_t end)>& work) {
  runSideBySide(parts,
                [&](size_t part) { work(part, count * part / parts, count * (part + 1) / parts); });
}

}  // namespace platform
