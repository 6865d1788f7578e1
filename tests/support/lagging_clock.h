#pragma once
// A loaded machine's clock, for showing what the program says when its steps take longer than
// they do on a quiet one. It stands in for the clock installed when it is made (the headless
// host's), which it reads and moves: the session's waits still move it. Before a reading for which
// `lagsNow` answers true, it moves on by `lag` seconds.

#include <functional>

#include "platform/clock/clock.h"

namespace zob_test {

class LaggingClock : public platform::Clock {
 public:
  LaggingClock(double lag, std::function<bool()> lagsNow)
      : lag_(lag), lagsNow_(std::move(lagsNow)) {}
  platform::DateTime now() const override {
    if (lagsNow_()) clock_.sleepFor(lag_);
    return clock_.now();
  }
  double monotonicSeconds() const override { return clock_.monotonicSeconds(); }
  void sleepFor(double seconds) override { clock_.sleepFor(seconds); }

 private:
  platform::Clock& clock_ = platform::currentClock();
  double lag_;
  std::function<bool()> lagsNow_;
};

}  // namespace zob_test
