// Rule: a timer fires once per interval of the virtual clock, only while the program is idle or
// in DoEvents; waitSeconds moves the clock and fires nothing.

#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

class FrmTick : public RecordingForm {
 public:
  TimerControl Timer1{this, "Timer1"};
  int ticks = 0;

  FrmTick() : RecordingForm("FrmTick") {
    Timer1.onTimer = [this] { ++ticks; };
  }
  // A job of ten one-second busy waits, with DoEvents after each.
  void runJob() {
    for (int i = 0; i < 10; ++i) {
      waitSeconds(1);
      DoEvents();
    }
  }

 protected:
  void design() override { Timer1.setInterval(3000); }
};

class TimerRule : public ::testing::Test {
 protected:
  void SetUp() override { showOnStart(s, form); }
  FrmTick form;
  host::Session s;
};

TEST_F(TimerRule, FiresOncePerIntervalOfTheVirtualClock) {
  s.wait(9);
  EXPECT_EQ(form.ticks, 3);
  s.wait(2.9);
  EXPECT_EQ(form.ticks, 3);
  s.wait(0.1);
  EXPECT_EQ(form.ticks, 4);
}

TEST_F(TimerRule, WaitSecondsFiresNothingAndAnOverdueTimerFiresOnce) {
  int ticksDuringWait = -1;
  s.call([&] {
    waitSeconds(7);
    ticksDuringWait = form.ticks;
  });
  EXPECT_EQ(ticksDuringWait, 0);
  EXPECT_EQ(form.ticks, 1);  // at the idle loop, once, though two intervals passed
  s.wait(2.9);
  EXPECT_EQ(form.ticks, 1);  // counted from that firing
  s.wait(0.2);
  EXPECT_EQ(form.ticks, 2);
}

TEST_F(TimerRule, FiresInsideAJobsDoEvents) {
  s.call([&] { form.runJob(); });
  s.settle();
  EXPECT_EQ(form.ticks, 3);
}

TEST_F(TimerRule, AStoppedTimerIsQuietAndRestartsItsCount) {
  s.call([&] { form.Timer1.setEnabled(false); });
  s.wait(10);
  EXPECT_EQ(form.ticks, 0);
  s.call([&] { form.Timer1.setEnabled(true); });
  s.wait(2.9);
  EXPECT_EQ(form.ticks, 0);
  s.wait(0.1);
  EXPECT_EQ(form.ticks, 1);
  s.call([&] { form.Timer1.setInterval(1000); });
  s.wait(2);
  EXPECT_EQ(form.ticks, 3);
}

TEST_F(TimerRule, TheTimerOfAnUnloadedFormStops) {
  FrmEdit keepAlive;
  s.call([&] {
    keepAlive.Show();
    form.Unload();
  });
  s.wait(10);
  EXPECT_EQ(form.ticks, 0);
}

}  // namespace
}  // namespace zob_test
