#include "platform/ui/serial.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/error.h"

namespace platform::ui {
namespace {

[[noreturn]] void raiseInvalidPort() {
  throw RuntimeError(kSerialInvalidPort, "Invalid port number");
}

[[noreturn]] void raiseUnavailable() {
  throw RuntimeError(kSerialUnavailable, "The hardware is not available");
}

// 9600 baud, no parity, 8 data bits, 1 stop bit, no flow control, bytes passed unchanged.
void applyLineSettings(int fd) {
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) return;  // not a terminal
  cfmakeraw(&settings);
  cfsetispeed(&settings, B9600);
  cfsetospeed(&settings, B9600);
  settings.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
  settings.c_cflag |= CS8 | CLOCAL | CREAD;
  if (tcsetattr(fd, TCSANOW, &settings) != 0) raiseUnavailable();
}

}  // namespace

void SerialPort::open(int port) {
  if (isOpen()) throw RuntimeError(kSerialAlreadyOpen, "Port already open");
  if (port < 1 || port > 3) raiseInvalidPort();
  openDevice(port);
  port_ = port;
}

void SerialPort::close() {
  if (!isOpen()) return;
  closeDevice();
  port_ = 0;
}

void SerialPort::write(const Bytes& bytes) {
  if (!isOpen()) {
    throw RuntimeError(kSerialNotOpen, "Operation valid only when the port is open");
  }
  writeDevice(bytes);
}

void RecordingSerialPort::openDevice(int port) {
  if (openFails_) raiseInvalidPort();
  events_.push_back({Action::kOpen, port, {}});
}

void RecordingSerialPort::closeDevice() {
  events_.push_back({Action::kClose, port(), {}});
}

void RecordingSerialPort::writeDevice(const Bytes& bytes) {
  events_.push_back({Action::kWrite, port(), bytes});
}

DeviceSerialPort::DeviceSerialPort(std::array<std::string, 3> devicePaths)
    : devicePaths_(std::move(devicePaths)) {}

DeviceSerialPort::~DeviceSerialPort() {
  if (fd_ >= 0) ::close(fd_);
}

void DeviceSerialPort::openDevice(int port) {
  int fd = ::open(devicePaths_[port - 1].c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENODEV || errno == ENXIO) raiseInvalidPort();
    raiseUnavailable();
  }
  try {
    applyLineSettings(fd);
  } catch (...) {
    ::close(fd);
    throw;
  }
  fd_ = fd;
}

void DeviceSerialPort::closeDevice() {
  ::close(fd_);
  fd_ = -1;
}

void DeviceSerialPort::writeDevice(const Bytes& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) raiseUnavailable();
    done += static_cast<size_t>(n);
  }
}

}  // namespace platform::ui
