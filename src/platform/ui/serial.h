#pragma once
// The serial port that drives the modem: port 1 to 3 (COM1 to COM3), open, close and output of
// a byte string, at 9600 baud, no parity, 8 data bits, 1 stop bit.
//
// Failures raise platform::RuntimeError with these numbers:
//   kSerialInvalidPort   port number outside 1-3, or no such device
//   kSerialUnavailable   the device is there but cannot be opened or written
//   kSerialAlreadyOpen   open while a port is open
//   kSerialNotOpen       output while no port is open
// Closing a closed port does nothing.

#include <array>
#include <string>
#include <vector>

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

// Writes to the device mapped to COMn; the line settings are applied when the device is a
// terminal (a plain file or pipe takes the bytes as they are).
class DeviceSerialPort : public SerialPort {
 public:
  explicit DeviceSerialPort(std::array<std::string, 3> devicePaths = {"/dev/ttyS0", "/dev/ttyS1",
                                                                      "/dev/ttyS2"});
  ~DeviceSerialPort() override;
  DeviceSerialPort(const DeviceSerialPort&) = delete;
  DeviceSerialPort& operator=(const DeviceSerialPort&) = delete;

 protected:
  void openDevice(int port) override;
  void closeDevice() override;
  void writeDevice(const Bytes& bytes) override;

 private:
  std::array<std::string, 3> devicePaths_;
  int fd_ = -1;
};

}  // namespace platform::ui
