#include "platform/clock/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long long daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

DateTime civilFromSeconds(long long secs, double fraction) {
  long long days = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
  long long rem = secs - days * 86400;
  long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem / 60 % 60);
  t.second = static_cast<int>(rem % 60);
  t.fraction = fraction;
  return t;
}

std::shared_ptr<Clock>& clockSlot() {
  static std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
  return clock;
}

Text asciiText(const char* s) {
  Text t;
  for (; *s; ++s) t.push_back(static_cast<char16_t>(*s));
  return t;
}

uint32_t rndState = 0x50000;

}  // namespace

DateTime RealClock::now() const {
  auto tp = std::chrono::system_clock::now();
  auto secs = std::chrono::system_clock::to_time_t(tp);
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(tp.time_since_epoch()) %
                std::chrono::seconds(1);
  std::tm local{};
  localtime_r(&secs, &local);
  DateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  t.fraction = static_cast<double>(micros.count()) / 1e6;
  return t;
}

double RealClock::monotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::sleepFor(double seconds) {
  if (seconds <= 0) return;
  const double end = monotonicSeconds() + seconds;
  while (monotonicSeconds() < end)
    std::this_thread::sleep_for(std::chrono::duration<double>(end - monotonicSeconds()));
}

VirtualClock::VirtualClock(const DateTime& start)
    : startSecondOfEpoch_(daysFromCivil(start.year, start.month, start.day) * 86400 +
                          start.hour * 3600 + start.minute * 60 + start.second),
      startFraction_(start.fraction) {}

DateTime VirtualClock::now() const {
  double total = startFraction_ + elapsed_;
  double whole = std::floor(total);
  return civilFromSeconds(startSecondOfEpoch_ + static_cast<long long>(whole), total - whole);
}

void VirtualClock::advance(double seconds) {
  if (!(seconds > 0)) return;
  // Past the last date there is no date to show, and the seconds no longer fit the count.
  static const double kEndOfDates = static_cast<double>(daysFromCivil(10000, 1, 1) * 86400);
  if (static_cast<double>(startSecondOfEpoch_) + startFraction_ + elapsed_ + seconds >= kEndOfDates)
    throw std::out_of_range("the clock cannot move past 9999-12-31 23:59:59");
  elapsed_ += seconds;
}

bool parseDateTime(const std::string& text, DateTime& out) {
  DateTime t;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                  &t.minute, &t.second, &tail) != 6)
    return false;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
      t.second > 59 || t.hour < 0 || t.minute < 0 || t.second < 0)
    return false;
  // A day past the month's end would silently roll over: refuse it.
  if (civilFromSeconds(daysFromCivil(t.year, t.month, t.day) * 86400, 0).day != t.day) return false;
  out = t;
  return true;
}

Clock& currentClock() {
  return *clockSlot();
}
void setCurrentClock(std::shared_ptr<Clock> clock) {
  clockSlot() = std::move(clock);
}

float Timer() {
  DateTime t = currentClock().now();
  return static_cast<float>(t.hour * 3600.0 + t.minute * 60.0 + t.second + t.fraction);
}

Text DateS() {
  DateTime t = currentClock().now();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
  return asciiText(buf);
}

Text TimeS() {
  DateTime t = currentClock().now();
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return asciiText(buf);
}

DateTime Now() {
  return currentClock().now();
}

// The runtime's wait ends once its single-precision timer has moved on by the seconds. The timer's
// steps (1/512 second at 09:00) are coarser than the overshoot, so the clock may have to move on
// a little more; only then is an announcement paced right after a wait of the pacing interval
// sure to be heard. A wait across midnight ends when the timer starts again from 0.
void waitSeconds(double seconds) {
  const float start = Timer();
  currentClock().sleepFor(seconds + 0.001);
  for (float now = Timer(); now >= start && now - start < seconds; now = Timer())
    currentClock().sleepFor(0.001);
}

float Rnd() {
  rndState = (rndState * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return static_cast<float>(rndState) / 16777216.0f;
}

void resetRnd() {
  rndState = 0x50000;
}

}  // namespace platform
