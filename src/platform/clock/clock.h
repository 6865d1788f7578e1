#pragma once
// The program's clock. The real clock reads the system's local time and waits on a monotonic
// clock, so a wait across midnight still ends. The virtual clock, used by the headless host,
// moves only when told; it starts at a given local date and time.
//
// The runtime functions below (Timer, DateS, TimeS, Now, waitSeconds) read the current clock,
// which a host installs with setCurrentClock; until then it is a real clock.

#include <memory>

#include "platform/text/encoding.h"

namespace platform {

struct DateTime {
  int year = 2024, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  double fraction = 0;  // of the current second, 0 <= fraction < 1
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
  // Seconds since an arbitrary origin, never going back.
  virtual double monotonicSeconds() const = 0;
  // Holds the caller for the given seconds without serving any event.
  virtual void sleepFor(double seconds) = 0;
};

class RealClock : public Clock {
 public:
  DateTime now() const override;
  double monotonicSeconds() const override;
  void sleepFor(double seconds) override;
};

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(const DateTime& start);
  DateTime now() const override;
  double monotonicSeconds() const override { return elapsed_; }
  void sleepFor(double seconds) override { advance(seconds); }
  // Moves on by `seconds` (nothing for 0, less or NaN); std::out_of_range, without moving,
  // when that would pass 9999-12-31 23:59:59.
  void advance(double seconds);

 private:
  long long startSecondOfEpoch_;  // the start, counted in seconds from 1970-01-01 local
  double startFraction_;
  double elapsed_ = 0;
};

// Reads "YYYY-MM-DD HH:MM:SS"; false when the text is not such a date and time.
bool parseDateTime(const std::string& text, DateTime& out);

Clock& currentClock();
void setCurrentClock(std::shared_ptr<Clock> clock);

// Seconds since midnight, with a fraction, as the runtime's single-precision timer: its steps
// grow through the day (1/512 second at 09:00), so two readings 0.2 second apart at 09:00:00
// differ by 0.19921875.
float Timer();
// "MM-DD-YYYY" and "HH:MM:SS".
Text DateS();
Text TimeS();
DateTime Now();
// Returns after at least `seconds`, serving no event meanwhile. The clock moves by the seconds
// plus one millisecond, as the busy wait it stands for overshoots, and on by milliseconds until
// Timer has moved on by the seconds.
void waitSeconds(double seconds);

// The runtime's pseudo-random generator: never seeded, so every run draws the same sequence.
// Returns 0 <= r < 1.
float Rnd();
void resetRnd();  // back to the start of the sequence (a fresh program)

}  // namespace platform
