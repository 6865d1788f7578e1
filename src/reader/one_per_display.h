#pragma once
// One reader per display: two readers would speak every text twice, each cancelling the other.
// The reader holds a lock on a file named after the user and the display; the system drops the
// lock when the reader ends in any way, so a crashed reader never keeps a new one from starting.

#include <string>
#include <string_view>

namespace reader {

// The display's server part (":0.1" and ":0" are the same server, whose texts one reader reads).
std::string displayServer(std::string_view display);

class DisplayLock {
 public:
  // Takes the lock for the display in `folder`; false when another reader holds it or the lock
  // file cannot be made (`error` says which).
  bool take(const std::string& folder, std::string_view display, std::string& error);
  ~DisplayLock();

 private:
  int file_ = -1;
};

}  // namespace reader
