#pragma once
// The Timer control: while Enabled with an Interval above 0 on a loaded form, its Timer event
// fires once the interval has passed on the current clock, and again one interval after each
// firing. It fires only where the runtime serves input (the idle loop, a modal loop, DoEvents);
// an interval that passed several times meanwhile fires once.

#include "platform/ui/control.h"

namespace platform::ui {

class TimerControl : public Control {
 public:
  TimerControl(Form* form, std::string name, int index = -1);
  int Interval() const { return interval_; }  // milliseconds
  void setInterval(int milliseconds);         // restarts the count
  void setEnabled(bool enabled) override;     // switching it on restarts the count

  std::function<void()> onTimer;

  // When it fires next on the clock's monotonic scale; nothing while it does not run.
  std::optional<double> due() const;
  bool isDue(double now) const;
  // Fires when due at `now`, counting the next interval from now.
  void fireIfDue(double now);

  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  void restart();

  int interval_ = 0;
  double start_ = 0;
};

}  // namespace platform::ui
