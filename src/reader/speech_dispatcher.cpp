/*
 * Carries the reader's commands to speech-dispatcher over one libspeechd connection and passes the
 * library's callbacks on to the function given to the constructor. That function is held for the
 * whole file, because the callbacks are plain function pointers that carry no object. Until
 * connect() succeeds, every command reports failure; connect() may be called again to replace a
 * connection that broke.
 */
#include "reader/speech_dispatcher.h"

#include <cstdlib>

namespace reader {
namespace {

SPDPriority priorityOf(Priority priority) {
  switch (priority) {
    case Priority::Important:
      return SPD_IMPORTANT;
    case Priority::Message:
      return SPD_MESSAGE;
  }
  return SPD_MESSAGE;
}

SpeechDispatcher::Reports reports;

// Instantiated once per event, so each callback slot knows its event without reading the
// notification type.
template <SpeechEvent event>
void report(size_t message, size_t, SPDNotificationType) {
  reports(static_cast<int>(message), event);
}

}  // namespace

SpeechDispatcher::SpeechDispatcher(Reports reportsTo) {
  reports = std::move(reportsTo);
}

bool SpeechDispatcher::connect(std::string& error) {
  disconnect();
  char* failure = nullptr;
  SPDConnectionAddress* address = spd_get_default_address(&failure);
  if (!address) {
    error = failure ? failure : "no speech-dispatcher address";
    std::free(failure);
    return false;
  }
  // The threaded mode is the one that reports on the messages.
  connection_ =
      spd_open2("zobperna-reader", "speech", nullptr, SPD_MODE_THREADED, address, 1, &failure);
  SPDConnectionAddress__free(address);
  if (!connection_) {
    error = failure ? failure : "speech-dispatcher cannot be reached";
    std::free(failure);
    return false;
  }
  // The slots are filled before the notifications are switched on, so no report can meet an empty
  // one.
  connection_->callback_begin = report<SpeechEvent::Begun>;
  connection_->callback_end = report<SpeechEvent::Ended>;
  connection_->callback_cancel = report<SpeechEvent::Cancelled>;
  for (SPDNotification notification : {SPD_BEGIN, SPD_END, SPD_CANCEL}) {
    if (spd_set_notification_on(connection_, notification) != 0) {
      error = "speech-dispatcher does not report on the messages";
      disconnect();
      return false;
    }
  }
  if (spd_set_language(connection_, "ja") != 0) {
    error = "speech-dispatcher refused the Japanese language";
    disconnect();
    return false;
  }
  return true;
}

SpeechDispatcher::~SpeechDispatcher() {
  disconnect();
}

bool SpeechDispatcher::cancel() {
  return connection_ && spd_cancel(connection_) == 0;
}

bool SpeechDispatcher::stop(bool everyone) {
  return connection_ && (everyone ? spd_stop_all(connection_) : spd_stop(connection_)) == 0;
}

std::optional<int> SpeechDispatcher::say(const std::string& text, Priority priority) {
  if (!connection_) return std::nullopt;
  int message = spd_say(connection_, priorityOf(priority), text.c_str());
  if (message < 0) return std::nullopt;
  return message;
}

// Leaves the pointer null, so that a repeated call, such as the destructor's after a failed
// connect(), closes nothing twice.
void SpeechDispatcher::disconnect() {
  if (connection_) spd_close(connection_);
  connection_ = nullptr;
}

}  // namespace reader
