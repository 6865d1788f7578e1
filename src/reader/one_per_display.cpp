/*
 * Reduces a display name to its server part, builds a lock file path from that and the user id,
 * and keeps the descriptor open, since closing it gives up the flock.
 */
#include "reader/one_per_display.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace reader {

std::string displayServer(std::string_view display) {
  std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return std::string(display);
  // Searching from the last colon spares dots in a host name: "my.host:0.1" gives "my.host:0".
  std::size_t dot = display.find('.', colon);
  return std::string(display.substr(0, dot));
}

bool DisplayLock::take(const std::string& folder, std::string_view display, std::string& error) {
  std::string name = displayServer(display);
  // A slash would make the name point into another folder.
  for (char& c : name)
    if (c == '/') c = '_';
  std::string path = folder + "/zobperna-reader-" + std::to_string(getuid()) + "-" + name + ".lock";
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file_ < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  // LOCK_NB fails at once instead of waiting for the holder.
  if (flock(file_, LOCK_EX | LOCK_NB) == 0) return true;
  error = errno == EWOULDBLOCK ? "a reader is already running for display " + std::string(display)
                               : "cannot lock " + path + ": " + std::strerror(errno);
  return false;
}

DisplayLock::~DisplayLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace reader
