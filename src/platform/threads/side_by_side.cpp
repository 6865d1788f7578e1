#include "platform/threads/side_by_side.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {
namespace {

// One call's parts. Parts are claimed under the crew's lock, by its threads and by the caller,
// so the call can end only when no thread holds a part of it.
struct Call {
  const std::function<void(size_t)>* work;
  size_t parts;
  size_t next = 1;     // the first part not claimed; part 0 is the caller's
  size_t running = 0;  // parts claimed by the crew's threads and not yet done
  std::vector<std::exception_ptr> failures;
  std::condition_variable done;
};

void runPart(Call& call, size_t part) {
  try {
    (*call.work)(part);
  } catch (...) {
    call.failures[part] = std::current_exception();
  }
}

// Threads kept for the program's life: on some hosts starting a thread costs tens of
// microseconds, and a job working in batches would start a few for every batch. A call whose parts
// find no free thread runs them on the calling thread, so calls made inside a part cannot wait for
// one another.
class Crew {
 public:
  ~Crew() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  void run(Call& call) {
    std::unique_lock<std::mutex> lock(mutex_);
    offer(call);
    lock.unlock();
    runPart(call, 0);
    lock.lock();
    for (size_t part; (part = claim(call)) < call.parts;) {
      lock.unlock();
      runPart(call, part);
      lock.lock();
    }
    calls_.erase(std::remove(calls_.begin(), calls_.end(), &call), calls_.end());
    call.done.wait(lock, [&call] { return call.running == 0; });
  }

 private:
  static constexpr size_t kMostThreads = 8;

  // Called under the lock: the call's parts wait for the crew's threads, more of which are
  // started while there are fewer than the parts and the most kept.
  void offer(Call& call) {
    calls_.push_back(&call);
    const size_t wanted = std::min(kMostThreads, busy_ + call.parts - 1);
    while (threads_.size() < wanted) {
      try {
        threads_.emplace_back([this] { serve(); });
      } catch (const std::system_error&) {
        break;  // the caller takes the parts no thread takes
      }
    }
    wake_.notify_all();
  }

  // Called under the lock: the next part of the call, or its part count when none is left.
  static size_t claim(Call& call) { return call.next < call.parts ? call.next++ : call.parts; }

  void serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || !calls_.empty(); });
      if (stopping_) return;
      Call& call = *calls_.front();
      const size_t part = claim(call);
      if (part == call.parts) {
        calls_.pop_front();
        continue;
      }
      ++call.running;
      ++busy_;
      lock.unlock();
      runPart(call, part);
      lock.lock();
      --busy_;
      if (--call.running == 0) call.done.notify_one();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Call*> calls_;  // calls with parts not claimed yet, perhaps
  std::vector<std::thread> threads_;
  size_t busy_ = 0;  // threads running a part
  bool stopping_ = false;
};

Crew& crew() {
  static Crew kept;
  return kept;
}

}  // namespace

void runSideBySide(size_t parts, const std::function<void(size_t part)>& work) {
  if (parts == 0) return;
  Call call{.work = &work, .parts = parts, .failures = std::vector<std::exception_ptr>(parts)};
  if (parts == 1)
    runPart(call, 0);
  else
    crew().run(call);
  for (const std::exception_ptr& failure : call.failures)
    if (failure) std::rethrow_exception(failure);
}

std::pair<size_t, size_t> rangeOfPart(size_t count, size_t part, size_t parts) {
  return {count * part / parts, count * (part + 1) / parts};
}

void runRangesSideBySide(size_t count, size_t parts,
                         const std::function<void(size_t part, size_t begin, size_t end)>& work) {
  runSideBySide(parts, [&](size_t part) {
    const auto [begin, end] = rangeOfPart(count, part, parts);
    work(part, begin, end);
  });
}

void runBatchTurn(size_t count, size_t makers, const std::function<void()>& onCaller,
                  const std::function<void()>& aside,
                  const std::function<void(size_t part, size_t begin, size_t end)>& make) {
  runSideBySide(2 + makers, [&](size_t part) {
    if (part == 0) return onCaller();
    if (part == 1) return aside();
    const auto [begin, end] = rangeOfPart(count, part - 2, makers);
    make(part - 2, begin, end);
  });
}

}  // namespace platform
