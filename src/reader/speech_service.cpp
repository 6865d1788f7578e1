#include "reader/speech_service.h"

#include <libspeechd.h>

#include <cstdlib>

namespace reader {

bool SpeechService::connect(const std::string& name, std::string& error) {
  disconnect();
  name_ = name;
  char* failure = nullptr;
  SPDConnectionAddress* address = spd_get_default_address(&failure);
  if (!address) {
    error = failure ? failure : "no speech-dispatcher address";
    std::free(failure);
    return false;
  }
  connection_ =
      spd_open2("zobperna-reader", name_.c_str(), nullptr, SPD_MODE_SINGLE, address, 1, &failure);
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

SpeechService::~SpeechService() {
  disconnect();
}

bool SpeechService::say(const std::string& text, std::string& error) {
  if (connection_ && sayOnce(text)) return true;
  // A failed command means the service went away; one that restarted takes a new connection.
  if (!connect(name_, error)) return false;
  if (sayOnce(text)) return true;
  error = "speech-dispatcher did not take the text";
  return false;
}

bool SpeechService::sayOnce(const std::string& text) {
  if (spd_cancel(connection_) != 0) return false;
  return spd_say(connection_, SPD_MESSAGE, text.c_str()) >= 0;
}

void SpeechService::disconnect() {
  if (connection_) spd_close(connection_);
  connection_ = nullptr;
}

}  // namespace reader
