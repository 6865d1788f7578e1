#include "platform/ui/serial.h"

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

// How long a write waits for a device that takes no more bytes before it counts as failed.
constexpr int kWriteStallMilliseconds = 2000;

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

SerialDevicePaths withSystemSerialDevices(const SerialDevicePaths& given) {
  SerialDevicePaths paths = given;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (paths[i].empty()) paths[i] = "/dev/ttyS" + std::to_string(i);
  }
  return paths;
}

DeviceSerialPort::DeviceSerialPort(SerialDevicePaths devicePaths)
    : devicePaths_(std::move(devicePaths)) {}

void DeviceSerialPort::openDevice(int port) {
  const std::string& path = devicePaths_[port - 1];
  if (path.empty()) raiseInvalidPort();
  if (device_.open(path)) {
    // A port mapped to something that is no line (a plain file, /dev/null) would swallow the
    // dial string and let the user wait for a call that never goes out.
    if (device_.isTerminal()) return;
    device_.close();
    raiseInvalidPort();
  }
  if (errno == ENOENT || errno == ENODEV || errno == ENXIO) raiseInvalidPort();
  raiseUnavailable();
}

void DeviceSerialPort::closeDevice() {
  device_.close();
}

void DeviceSerialPort::writeDevice(const Bytes& bytes) {
  if (!device_.writeAll(bytes, kWriteStallMilliseconds)) raiseUnavailable();
}

}  // namespace platform::ui
