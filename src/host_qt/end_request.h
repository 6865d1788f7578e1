#pragma once
// SIGTERM, which a desktop session sends its programs when it ends, asks the program to end. A
// signal handler may do next to nothing: it writes a byte to a pipe whose other end the event
// loop watches, and the request reaches the program's thread from there, once.

#include <signal.h>

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace platform::host {

class EndRequestWatch {
 public:
  // `requested` runs on the program's thread when the first SIGTERM has come.
  explicit EndRequestWatch(std::function<void()> requested);
  // SIGTERM's former action comes back.
  ~EndRequestWatch();
  EndRequestWatch(const EndRequestWatch&) = delete;
  EndRequestWatch& operator=(const EndRequestWatch&) = delete;

 private:
  void signalled();

  std::function<void()> requested_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  struct sigaction previous_ {};
  bool requestedAlready_ = false;
};

}  // namespace platform::host
