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

}  // namespace

bool SpeechDispatcher::connect(std::string& error) {
  disconnect();
  char* failure = nullptr;
  SPDConnectionAddress* address = spd_get_default_address(&failure);
  if (!address) {
    error = failure ? failure : "no speech-dispatcher address";
    std::free(failure);
    return false;
  }
  connection_ =
      spd_open2("zobperna-reader", "speech", nullptr, SPD_MODE_SINGLE, address, 1, &failure);
  SPDConnectionAddress__free(address);
  if (!connection_) {
    error = failure ? failure : "speech-dispatcher cannot be reached";
    std::free(failure);
    return false;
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

// speech-dispatcher's cancel of every client's speech lets a message of this connection that is
// just starting go on: this connection's own are cancelled first.
bool SpeechDispatcher::cancel(bool everyone) {
  if (!connection_ || spd_cancel(connection_) != 0) return false;
  return !everyone || spd_cancel_all(connection_) == 0;
}

bool SpeechDispatcher::say(const std::string& text, Priority priority) {
  return connection_ && spd_say(connection_, priorityOf(priority), text.c_str()) >= 0;
}

void SpeechDispatcher::disconnect() {
  if (connection_) spd_close(connection_);
  connection_ = nullptr;
}

}  // namespace reader
