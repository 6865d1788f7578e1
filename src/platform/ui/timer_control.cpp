/*
 * Works out from a start time and an interval when the event is next due. It has no thread or wait
 * of its own: it registers with its form and fires when fireIfDue is given a time that has reached
 * due().
 */
#include "platform/ui/timer_control.h"

#include <utility>

#include "platform/clock/clock.h"
#include "platform/ui/form.h"

namespace platform::ui {

TimerControl::TimerControl(Form* form, std::string name, int index)
    : Control(form, std::move(name), index) {
  form->addTimer(this);
}

void TimerControl::setInterval(int milliseconds) {
  interval_ = milliseconds;
  restart();
}

void TimerControl::setEnabled(bool enabled) {
  // Read before the base class changes it, so that enabling a running timer leaves its count
  // alone.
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

bool TimerControl::isDue(double now) const {
  auto when = due();
  // The clock may land a rounding error short of the due time it was moved to.
  constexpr double kTolerance = 1e-6;
  return when && *when <= now + kTolerance;
}

void TimerControl::fireIfDue(double now) {
  if (!isDue(now)) return;
  // Set before the handler runs, so a nested call from within it does not fire again until another
  // interval has passed.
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
