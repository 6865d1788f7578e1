#include "platform/threads/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(SideBySide, RunsEveryPartOnceAndReturnsWhenAllAreDone) {
  for (size_t parts : {0u, 1u, 4u}) {
    std::vector<std::atomic<int>> runs(parts);
    runSideBySide(parts, [&runs](size_t part) { ++runs[part]; });
    for (size_t part = 0; part < parts; ++part) EXPECT_EQ(runs[part], 1) << parts << " " << part;
  }
}

// Each part waits until every part has begun: they can only all end if they run at once.
TEST(SideBySide, PartsRunAtOnceCallAfterCall) {
  for (int call = 0; call < 20; ++call) {
    std::mutex mutex;
    std::condition_variable allBegun;
    size_t begun = 0;
    std::atomic<int> sawAll = 0;
    runSideBySide(4, [&](size_t) {
      std::unique_lock<std::mutex> lock(mutex);
      if (++begun == 4) allBegun.notify_all();
      if (allBegun.wait_for(lock, std::chrono::seconds(10), [&] { return begun == 4; })) ++sawAll;
    });
    ASSERT_EQ(sawAll, 4) << call;
  }
}

// Parts that share their own work out again, more parts in all than threads kept: every inner
// part runs once, and no call waits on another for ever.
TEST(SideBySide, PartsMayShareTheirWorkOutAgain) {
  std::vector<std::atomic<int>> runs(6 * 6);
  runSideBySide(6, [&runs](size_t outer) {
    runSideBySide(6, [&runs, outer](size_t inner) { ++runs[outer * 6 + inner]; });
  });
  for (size_t k = 0; k < runs.size(); ++k) EXPECT_EQ(runs[k], 1) << k;
}

TEST(SideBySide, RangesCoverEveryItemOnceInRunsOfOneLength) {
  for (size_t count : {0u, 1u, 3u, 10u, 1001u}) {
    for (size_t parts : {1u, 3u, 4u}) {
      std::vector<std::atomic<int>> seen(count);
      std::vector<size_t> lengths(parts);
      runRangesSideBySide(count, parts, [&](size_t part, size_t begin, size_t end) {
        lengths[part] = end - begin;
        for (size_t i = begin; i < end; ++i) ++seen[i];
      });
      for (size_t i = 0; i < count; ++i) EXPECT_EQ(seen[i], 1) << count << " " << parts << " " << i;
      for (size_t length : lengths) {
        EXPECT_GE(length, count / parts) << count << " " << parts;
        EXPECT_LE(length, (count + parts - 1) / parts) << count << " " << parts;
      }
    }
  }
}

// The caller's work stays on the calling thread (a job yields there); the items are made once.
TEST(SideBySide, ABatchTurnKeepsTheCallersWorkOnItsThread) {
  std::thread::id callerRanOn;
  std::atomic<int> asides = 0;
  std::vector<std::atomic<int>> made(1001);
  runBatchTurn(
      made.size(), 3, [&] { callerRanOn = std::this_thread::get_id(); }, [&] { ++asides; },
      [&](size_t, size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) ++made[i];
      });
  EXPECT_EQ(callerRanOn, std::this_thread::get_id());
  EXPECT_EQ(asides, 1);
  for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i], 1) << i;
}

// A part that fails must not end the program from its own thread: the failure comes back to the
// caller after the other parts have finished.
TEST(SideBySide, AFailingPartIsThrownToTheCallerAfterTheOthersFinish) {
  std::atomic<int> finished = 0;
  try {
    runSideBySide(4, [&finished](size_t part) {
      if (part == 2) throw std::runtime_error("part 2");
      if (part == 3) throw std::logic_error("part 3");
      ++finished;
    });
    FAIL() << "nothing thrown";
  } catch (const std::runtime_error& failure) {
    EXPECT_STREQ(failure.what(), "part 2");
  }
  EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace platform
