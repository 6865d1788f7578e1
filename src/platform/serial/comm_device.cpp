/*
 * Drives a serial line through a non-blocking descriptor: opening a terminal puts it in raw mode
 * with the default settings, and reads and writes return without waiting. The table and switches
 * at the top translate numeric setting codes to termios flags, and getSettings uses them to
 * translate back. Line errors are found by comparing the driver's running counters with remembered
 * snapshots. open takes the first snapshot, so earlier errors are not reported, and two are kept
 * so that lineErrorEvent and clearErrors each use up changes independently.
 */
#include "platform/serial/comm_device.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform::serial {
namespace {

struct Speed {
  long baud;
  speed_t code;
};

constexpr Speed kSpeeds[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},    {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},  {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600}};

std::optional<speed_t> speedCode(long baud) {
  for (const Speed& s : kSpeeds) {
    if (s.baud == baud) return s.code;
  }
  return std::nullopt;
}

// 0 stands for a speed outside the table; no entry has that rate, so it cannot be mistaken for a
// supported one.
long baudOf(speed_t code) {
  for (const Speed& s : kSpeeds) {
    if (s.code == code) return s.baud;
  }
  return 0;
}

std::optional<tcflag_t> sizeFlag(int byteSize) {
  switch (byteSize) {
    case 5:
      return CS5;
    case 6:
      return CS6;
    case 7:
      return CS7;
    case 8:
      return CS8;
    default:
      return std::nullopt;
  }
}

std::optional<tcflag_t> parityFlags(int parity) {
  switch (parity) {
    case 0:
      return 0;
    case 1:
      return PARENB | PARODD;
    case 2:
      return PARENB;
    // With CMSPAR the parity bit is constant: 1 together with PARODD, 0 without it.
    case 3:
      return PARENB | PARODD | CMSPAR;
    case 4:
      return PARENB | CMSPAR;
    default:
      return std::nullopt;
  }
}

// One and a half stop bits exist only beside 5 data bits, where the two-stop-bit flag gives them.
std::optional<tcflag_t> stopFlag(int stopBits, int byteSize) {
  if (stopBits == 0) return 0;
  if (stopBits == 2 || (stopBits == 1 && byteSize == 5)) return CSTOPB;
  return std::nullopt;
}

void setFlag(tcflag_t& flags, tcflag_t flag, bool on) {
  flags = on ? (flags | flag) : (flags & ~flag);
}

}  // namespace

std::optional<LineErrorCounts> driverLineErrorCounts(int fd) {
  serial_icounter_struct counts{};
  if (ioctl(fd, TIOCGICOUNT, &counts) != 0) return std::nullopt;
  return LineErrorCounts{counts.buf_overrun, counts.overrun, counts.parity, counts.frame,
                         counts.brk};
}

CommDevice::CommDevice(LineErrorCounter counter) : counter_(std::move(counter)) {}

CommDevice::~CommDevice() {
  close();
}

bool CommDevice::open(const std::string& path) {
  close();
  // O_NOCTTY keeps the line from becoming the process's controlling terminal; O_NONBLOCK keeps the
  // open from waiting for a carrier and later calls from blocking.
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  fd_ = fd;
  // A path that is not a terminal is accepted without any settings.
  if (isatty(fd) && !setSettings(LineSettings{})) {
    // Closing can change errno, so the value from the failed setup is put back for the caller.
    int why = errno;
    close();
    errno = why;
    return false;
  }
  LineErrorCounts now = counts().value_or(LineErrorCounts{});
  eventSeen_ = now;
  errorsTaken_ = now;
  return true;
}

bool CommDevice::isTerminal() const {
  return fd_ >= 0 && isatty(fd_);
}

void CommDevice::close() {
  if (fd_ < 0) return;
  ::close(fd_);
  // Makes a repeated close do nothing; otherwise the destructor could close a descriptor number
  // that has since been reused.
  fd_ = -1;
}

long CommDevice::writeSome(std::string_view bytes) {
  if (bytes.empty()) return 0;
  for (;;) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    // A full output buffer counts as 0 bytes written, not as a failure; writeAll waits on that
    // result.
    return errno == EAGAIN ? 0 : -1;
  }
}

// The time limit applies to each wait, not to the whole transfer, and starts again after any
// progress or interrupting signal. When the result is false, part of the bytes may already have
// been written.
bool CommDevice::writeAll(std::string_view bytes, int stallMilliseconds) {
  while (!bytes.empty()) {
    long n = writeSome(bytes);
    if (n < 0) return false;
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    pollfd waitFor{fd_, POLLOUT, 0};
    int ready = ::poll(&waitFor, 1, stallMilliseconds);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (waitFor.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
  }
  return true;
}

long CommDevice::readSome(char* out, size_t room) {
  for (;;) {
    ssize_t n = ::read(fd_, out, room);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    // 0 covers both nothing waiting and end of file.
    return errno == EAGAIN ? 0 : -1;
  }
}

bool CommDevice::getSettings(LineSettings& settings) const {
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return false;
  settings.baudRate = baudOf(cfgetospeed(&t));
  switch (t.c_cflag & CSIZE) {
    case CS5:
      settings.byteSize = 5;
      break;
    case CS6:
      settings.byteSize = 6;
      break;
    case CS7:
      settings.byteSize = 7;
      break;
    default:
      settings.byteSize = 8;
  }
  settings.parity = 0;
  for (int code = 1; code <= 4; ++code) {
    // Codes 1 to 4 all have flags, so the dereference is valid; with no match the parity stays 0.
    if ((t.c_cflag & (PARENB | PARODD | CMSPAR)) == *parityFlags(code)) settings.parity = code;
  }
  settings.stopBits = (t.c_cflag & CSTOPB) ? (settings.byteSize == 5 ? 1 : 2) : 0;
  settings.parityCheck = t.c_iflag & INPCK;
  settings.ctsFlow = t.c_cflag & CRTSCTS;
  settings.xonXoffOutput = t.c_iflag & IXON;
  settings.xonXoffInput = t.c_iflag & IXOFF;
  settings.xonChar = t.c_cc[VSTART];
  settings.xoffChar = t.c_cc[VSTOP];
  return true;
}

// A terminal may keep what it cannot do as it was and still report success (a pseudo-terminal
// always keeps 8 data bits and no parity): the settings are read back to see what it took.
bool CommDevice::setSettings(const LineSettings& settings) {
  std::optional<speed_t> speed = speedCode(settings.baudRate);
  std::optional<tcflag_t> size = sizeFlag(settings.byteSize);
  std::optional<tcflag_t> parity = parityFlags(settings.parity);
  std::optional<tcflag_t> stop = stopFlag(settings.stopBits, settings.byteSize);
  termios t{};
  // Every code is checked before the line is touched, so an unsupported one leaves it as it was.
  if (!speed || !size || !parity || !stop || tcgetattr(fd_, &t) != 0) return false;
  // Must come before the flags below, because it sets 8 data bits, no parity and no output flow
  // control itself.
  cfmakeraw(&t);
  if (cfsetispeed(&t, *speed) != 0 || cfsetospeed(&t, *speed) != 0) return false;
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
  // CLOCAL ignores the modem control lines; CREAD enables the receiver.
  t.c_cflag |= *size | *parity | *stop | CLOCAL | CREAD;
  setFlag(t.c_cflag, CRTSCTS, settings.ctsFlow);
  setFlag(t.c_iflag, INPCK, settings.parityCheck);
  setFlag(t.c_iflag, IXON, settings.xonXoffOutput);
  setFlag(t.c_iflag, IXOFF, settings.xonXoffInput);
  t.c_cc[VSTART] = settings.xonChar;
  t.c_cc[VSTOP] = settings.xoffChar;
  // With both at zero a read returns at once with whatever has arrived.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (tcsetattr(fd_, TCSANOW, &t) != 0) return false;
  LineSettings taken;
  return getSettings(taken) && taken == settings;
}

std::optional<unsigned> CommDevice::modemStatus() const {
  int lines = 0;
  if (ioctl(fd_, TIOCMGET, &lines) != 0) return std::nullopt;
  unsigned word = 0;
  if (lines & TIOCM_CTS) word |= modemLine::kCts;
  if (lines & TIOCM_DSR) word |= modemLine::kDsr;
  if (lines & TIOCM_RNG) word |= modemLine::kRing;
  if (lines & TIOCM_CAR) word |= modemLine::kRlsd;
  return word;
}

void CommDevice::setQueueSizes(long input, long output) {
  inputQueue_ = input;
  outputQueue_ = output;
}

std::optional<LineErrorCounts> CommDevice::counts() const {
  if (fd_ < 0 || !counter_) return std::nullopt;
  return counter_(fd_);
}

// Several errors between two calls make one event: a parity count going from 3 to 5 gives true
// once, then false until a counter moves again.
bool CommDevice::lineErrorEvent() {
  std::optional<LineErrorCounts> now = counts();
  if (!now || *now == eventSeen_) return false;
  eventSeen_ = *now;
  return true;
}

unsigned CommDevice::clearErrors() {
  std::optional<LineErrorCounts> now = counts();
  if (!now) return 0;
  // A reference, so errorsTaken_ may be overwritten only after all the comparisons. A parity count
  // going from 3 to 5 sets its bit once, and the next call returns 0 if nothing more has changed.
  const LineErrorCounts& was = errorsTaken_;
  unsigned word = 0;
  if (now->bufferOverrun != was.bufferOverrun) word |= lineError::kReceiveQueueFull;
  if (now->overrun != was.overrun) word |= lineError::kReceiveOverrun;
  if (now->parity != was.parity) word |= lineError::kReceiveParity;
  if (now->frame != was.frame) word |= lineError::kFrame;
  if (now->brk != was.brk) word |= lineError::kBreak;
  errorsTaken_ = *now;
  return word;
}

}  // namespace platform::serial
