#pragma once
// The results of a run's pairs of items, worked out a few at a time side by side just before they
// are reported: a batch takes about as long as one pair alone, so the run still yields at every
// pair.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/threads/side_by_side.h"

namespace zob {

template <class Result>
class PairsWorkedAhead {
 public:
  static constexpr std::size_t kAtOnce = 4;

  // Pairs 0 .. count - 1, pair k's result being workOut(k); workOut runs on several threads at
  // once.
  PairsWorkedAhead(std::size_t count, std::function<Result(std::size_t pair)> workOut)
      : results_(count), workOut_(std::move(workOut)) {}

  // Pair `pair`'s result. One not worked out yet is worked out together with the pairs after it,
  // up to kAtOnce in all.
  const Result& of(std::size_t pair) {
    if (!results_[pair]) {
      const std::size_t batch = std::min(kAtOnce, results_.size() - pair);
      platform::runSideBySide(batch,
                              [&](std::size_t k) { results_[pair + k] = workOut_(pair + k); });
    }
    return *results_[pair];
  }

 private:
  std::vector<std::optional<Result>> results_;
  std::function<Result(std::size_t pair)> workOut_;
};

}  // namespace zob
