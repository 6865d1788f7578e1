#pragma once
// A pseudo-terminal pair standing in for a modem on a serial line: the program opens the slave
// by its path, the test holds the master, reads what was sent and answers. The test keeps a
// descriptor of the slave open as well, so that the line is not hung up between the program's
// opens and what it wrote stays readable after it closed its own.

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace zob_test {

class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
      throw std::runtime_error("no pseudo-terminal");
    slavePath_ = ptsname(master_);
    heldSlave_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (heldSlave_ < 0) throw std::runtime_error("cannot open " + slavePath_);
  }
  ~PseudoTerminal() {
    ::close(heldSlave_);
    ::close(master_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& slavePath() const { return slavePath_; }
  int master() const { return master_; }

  // What has been sent: everything that arrives until nothing more comes for waitMilliseconds.
  std::string read(int waitMilliseconds = 100) {
    std::string got;
    char buffer[4096];
    for (;;) {
      pollfd ready{master_, POLLIN, 0};
      if (::poll(&ready, 1, waitMilliseconds) <= 0) return got;
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return got;
      got.append(buffer, static_cast<size_t>(n));
    }
  }

  // The modem's answer.
  void answer(const std::string& bytes) {
    if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("cannot answer");
    ::tcdrain(master_);
  }

  // The line settings the program left on the slave (both ends share them).
  termios settings() const {
    termios t{};
    tcgetattr(heldSlave_, &t);
    return t;
  }

 private:
  int master_ = -1;
  int heldSlave_ = -1;
  std::string slavePath_;
};

}  // namespace zob_test
