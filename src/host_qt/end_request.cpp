/*
 * The constructor sets up pipe, notifier and handler in that order and the destructor undoes them
 * in reverse; the handler finds the pipe through one file-wide descriptor, so one watch at a time
 * is served.
 */
#include "host_qt/end_request.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::host {
namespace {

// The pipe's writing end as the handler sees it; -1 while no watch is installed.
volatile sig_atomic_t signalPipe = -1;

void noteSignal(int) {
  // A failing write would change errno under the code the signal interrupted.
  const int savedErrno = errno;
  if (signalPipe >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(signalPipe, &byte, 1);
  }
  errno = savedErrno;
}

}  // namespace

EndRequestWatch::EndRequestWatch(std::function<void()> requested)
    : requested_(std::move(requested)) {
  // Non-blocking, so a full pipe cannot stall the handler and the draining read ends; on failure
  // notifier_ stays null and the destructor undoes nothing.
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { signalled(); });
  signalPipe = pipe_[1];
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, &previous_);
}

EndRequestWatch::~EndRequestWatch() {
  if (!notifier_) return;
  sigaction(SIGTERM, &previous_, nullptr);
  signalPipe = -1;
  notifier_.reset();
  close(pipe_[0]);
  close(pipe_[1]);
}

void EndRequestWatch::signalled() {
  char bytes[16];
  // Bytes left unread would make the notifier fire again.
  while (read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  if (requestedAlready_) return;
  requestedAlready_ = true;
  requested_();
}

}  // namespace platform::host
