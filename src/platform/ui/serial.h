#pragma once
// The serial port that drives the modem: port 1 to 3 (COM1 to COM3), open, close and output of
// a byte string, at 9600 baud, no parity, 8 data bits, 1 stop bit.
//
// Failures raise platform::RuntimeError with these numbers:
//   kSerialInvalidPort   port number outside 1-3, no such device, or one that is no terminal
//   kSerialUnavailable   the device is there but cannot be opened or written
//   kSerialAlreadyOpen   open while a port is open
//   kSerialNotOpen       output while no port is open
// Closing a closed port does nothing.

#include <array>
#include <string>
#include <vector>

#include "platform/serial/comm_device.h"
#include "platform/text/encoding.h"

namespace platform::ui {

constexpr int kSerialInvalidPort = 8002;
constexpr int kSerialAlreadyOpen = 8005;
constexpr int kSerialUnavailable = 8010;
constexpr int kSerialNotOpen = 8018;

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  void open(int port);
  void close();
  bool isOpen() const { return port_ != 0; }
  int port() const { return port_; }  // 0 while closed
  void write(const Bytes& bytes);

 protected:
  // Called with a valid port number while closed; throws to refuse.
  virtual void openDevice(int port) = 0;
  virtual void closeDevice() = 0;
  virtual void writeDevice(const Bytes& bytes) = 0;

 private:
  int port_ = 0;
};

// Keeps every open, close and write in order; a test can make opening fail as for a missing
// port.
class RecordingSerialPort : public SerialPort {
 public:
  enum class Action { kOpen, kClose, kWrite };
  struct Event {
    Action action;
    int port;
    Bytes bytes;  // writes only
    bool operator==(const Event&) const = default;
  };

  void setOpenFails(bool fails) { openFails_ = fails; }
  const std::vector<Event>& events() const { return events_; }

 protected:
  void openDevice(int port) override;
  void closeDevice() override;
  void writeDevice(const Bytes& bytes) override;

 private:
  bool openFails_ = false;
  std::vector<Event> events_;
};

// The host devices of COM1 to COM3; "" where a port has none.
using SerialDevicePaths = std::array<std::string, 3>;

// The paths given, with the system's first three serial devices (/dev/ttyS0 to /dev/ttyS2) where
// none is given.
SerialDevicePaths withSystemSerialDevices(const SerialDevicePaths& given);

// Writes to the device mapped to COMn (comm_device.h: raw, 9600 baud, 8 data bits, no parity,
// 1 stop bit on a terminal). A port without a device, or whose device is not there, is refused
// as a missing port; a device that cannot be opened, or that stops taking bytes for two seconds
// or fails while writing, is unavailable.
class DeviceSerialPort : public SerialPort {
 public:
  explicit DeviceSerialPort(SerialDevicePaths devicePaths);

 protected:
  void openDevice(int port) override;
  void closeDevice() override;
  void writeDevice(const Bytes& bytes) override;

 private:
  SerialDevicePaths devicePaths_;
  serial::CommDevice device_;
};

}  // namespace platform::ui
