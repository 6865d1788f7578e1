#pragma once
// Work shared among a few threads for a job that the user waits on.

#include <cstddef>
#include <functional>
#include <utility>

namespace platform {

// The bytes of the processor's cache line. What the parts of a job side by side write as they go
// lies on lines of its own for each part: parts that wrote into one line would pass it from
// processor to processor at every write.
constexpr size_t kCacheLineBytes = 64;

// A part's value, alone on its cache lines.
template <class T>
struct alignas(kCacheLineBytes) Unshared {
  T value;
};

// Runs work(0) .. work(parts - 1) side by side, part 0 on the calling thread and each other part
// on a thread of its own, and returns when every part is done. A part that gets no thread runs on
// the calling thread. What a part throws is thrown again here once every part is done (the
// lowest part's, when several throw).
void runSideBySide(size_t parts, const std::function<void(size_t part)>& work);

// Items 0 .. count - 1 shared out in `parts` runs of one length (give or take one): the first
// item of run `part` and the item after its last.
std::pair<size_t, size_t> rangeOfPart(size_t count, size_t part, size_t parts);

// Shares items 0 .. count - 1 out in `parts` runs as rangeOfPart does and runs
// work(part, begin, end) for each run side by side, as runSideBySide runs its parts.
void runRangesSideBySide(size_t count, size_t parts,
                         const std::function<void(size_t part, size_t begin, size_t end)>& work);

// One turn of a job done in batches: onCaller() on the calling thread (where a job yields),
// aside() on a thread of its own, and make(part, begin, end) over items 0 .. count - 1 shared out
// in `makers` runs as rangeOfPart does, all side by side as runSideBySide runs its parts.
void runBatchTurn(size_t count, size_t makers, const std::function<void()>& onCaller,
                  const std::function<void()>& aside,
                  const std::function<void(size_t part, size_t begin, size_t end)>& make);

}  // namespace platform
