/*
 * Checks the runtime's date, time and timer functions against a virtual clock that moves only when
 * told, then the parser, the real clock and the random numbers. The current clock is shared by the
 * whole process, so a test that installs a virtual one puts a real one back when it is done.
 */
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace platform {
namespace {

// Starts two seconds before midnight, so a short advance also changes the date.
class VirtualClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DateTime start;
    ASSERT_TRUE(parseDateTime("2024-03-05 23:59:58", start));
    clock_ = std::make_shared<VirtualClock>(start);
    setCurrentClock(clock_);
  }
  void TearDown() override { setCurrentClock(std::make_shared<RealClock>()); }
  std::shared_ptr<VirtualClock> clock_;
};

TEST_F(VirtualClockTest, ReadsDateTimeAndTimer) {
  EXPECT_EQ(DateS(), u"03-05-2024");
  EXPECT_EQ(TimeS(), u"23:59:58");
  // Seconds since midnight: 23 * 3600 + 59 * 60 + 58 = 86398. After 2.5 more seconds the count has
  // wrapped to 0.5, while TimeS drops the fraction.
  EXPECT_DOUBLE_EQ(Timer(), 86398.0);
  clock_->advance(2.5);
  EXPECT_EQ(DateS(), u"03-06-2024");
  EXPECT_EQ(TimeS(), u"00:00:00");
  EXPECT_NEAR(Timer(), 0.5, 1e-9);
}

TEST(Clock, TimerIsSinglePrecision) {
  DateTime start;
  ASSERT_TRUE(parseDateTime("2024-03-05 09:00:00", start));
  auto clock = std::make_shared<VirtualClock>(start);
  setCurrentClock(clock);
  clock->advance(0.2);
  EXPECT_EQ(Timer(), 32400.19921875f);  // the nearest single to 32400.2
  setCurrentClock(std::make_shared<RealClock>());
}

TEST_F(VirtualClockTest, WaitSecondsOvershootsByOneMillisecond) {
  double before = clock_->monotonicSeconds();
  waitSeconds(0.2);
  EXPECT_NEAR(clock_->monotonicSeconds() - before, 0.201, 1e-12);
}

// The last second the runtime's dates can show is as far as the clock goes: a span that would
// pass it (an infinite one too) is refused and the clock stays where it was.
TEST(VirtualClock, StopsShortOfTheYear10000) {
  DateTime start;
  ASSERT_TRUE(parseDateTime("9999-12-31 23:59:58", start));
  VirtualClock clock(start);
  // Two seconds is the smallest refused span here: 23:59:58 + 2 would be midnight of year 10000.
  // Later, 1.5 still fits and reads as second 59.
  for (double span : {2.0, 1e300, std::numeric_limits<double>::infinity()})
    EXPECT_THROW(clock.advance(span), std::out_of_range) << span;
  clock.advance(1.5);
  EXPECT_EQ(clock.now().year, 9999);
  EXPECT_EQ(clock.now().second, 59);
}

TEST(Clock, ParseRefusesMalformed) {
  DateTime t;
  for (const char* bad : {"2024-02-30 00:00:00", "2024-13-01 00:00:00", "yesterday",
                          "2024-03-05 09:00", "2024-03-05 09:00:00x"})
    EXPECT_FALSE(parseDateTime(bad, t)) << bad;
}

TEST(Clock, RealWaitEndsOnMonotonicTime) {
  RealClock c;
  double start = c.monotonicSeconds();
  c.sleepFor(0.02);
  EXPECT_GE(c.monotonicSeconds() - start, 0.02);
}

TEST(Rnd, FixedSequenceInUnitInterval) {
  resetRnd();
  float first = Rnd();
  for (int i = 0; i < 10000; ++i) {
    float r = Rnd();
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
  }
  // After 10001 draws a reset must give the first number again, bit for bit.
  resetRnd();
  EXPECT_EQ(Rnd(), first);
}

}  // namespace
}  // namespace platform
