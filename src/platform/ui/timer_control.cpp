#include "platform/ui/timer_control.h"

#include "platform/clock/clock.h"
#include "platform/ui/form.h"

namespace platform::ui {

void TimerControl::setInterval(int milliseconds) {
  interval_ = milliseconds;
  restart();
}

void TimerControl::setEnabled(bool enabled) {
  bool wasEnabled = Enabled();
  Control::setEnabled(enabled);
  if (enabled && !wasEnabled) restart();
}

void TimerControl::restart() {
  start_ = currentClock().monotonicSeconds();
}

std::optional<double> TimerControl::due() const {
  if (!Enabled() || interval_ <= 0 || !form().isLoaded()) return std::nullopt;
  return start_ + interval_ / 1000.0;
}

void TimerControl::fireIfDue(double now) {
  auto when = due();
  // The clock may land a rounding error short of the due time it was moved to.
  constexpr double kTolerance = 1e-6;
  if (!when || *when > now + kTolerance) return;
  start_ = now;
  raise(onTimer);
}

std::optional<Text> TimerControl::property(std::string_view name) const {
  if (name == "Interval") return numberText(interval_);
  return Control::property(name);
}

void TimerControl::resetToDesign() {
  Control::resetToDesign();
  interval_ = 0;
  restart();
}

}  // namespace platform::ui
