#pragma once
// A serial communications device reached through termios: what the modem control and the serial
// port class need of the platform's serial functions. It is opened read-write without waiting
// for the line (no controlling terminal, non-blocking), raw, 9600 baud, no parity, 8 data bits,
// 1 stop bit; a device that is no terminal (a plain file, a pipe) takes and gives bytes as they
// are. No call ever waits, except writeAll, which waits a bounded time for a device that is slow
// to take bytes.
//
// What the platform keeps apart from the device: the queue sizes and the time-outs are held as
// given (the driver has its own buffers and every call here is non-blocking), and line errors
// are read from the counts the driver keeps (TIOCGICOUNT) through a counter that tests replace.
//
// Status words use the values of the Windows serial API: the modem lines CTS 0x10, DSR 0x20,
// RING 0x40, RLSD 0x80; the error word bits of lineError below.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::serial {

// Counts of line errors since the driver set the line up.
struct LineErrorCounts {
  long bufferOverrun = 0;  // the input buffer was full
  long overrun = 0;        // a character arrived before the last was taken
  long parity = 0;
  long frame = 0;
  long brk = 0;  // a break on the line
  bool operator==(const LineErrorCounts&) const = default;
};

// Reads the counts of an open descriptor; nothing for a device that keeps none.
using LineErrorCounter = std::function<std::optional<LineErrorCounts>(int fd)>;
// The driver's counts; nothing from a device without them (a pseudo-terminal, a file).
std::optional<LineErrorCounts> driverLineErrorCounts(int fd);

// Bits of the error word.
namespace lineError {
constexpr unsigned kReceiveQueueFull = 0x0001;
constexpr unsigned kReceiveOverrun = 0x0002;
constexpr unsigned kReceiveParity = 0x0004;
constexpr unsigned kFrame = 0x0008;
constexpr unsigned kBreak = 0x0010;
constexpr unsigned kTransmitQueueFull = 0x0100;  // never set: output never waits in a queue here
}  // namespace lineError

// Bits of the modem status word.
namespace modemLine {
constexpr unsigned kCts = 0x10;
constexpr unsigned kDsr = 0x20;
constexpr unsigned kRing = 0x40;
constexpr unsigned kRlsd = 0x80;
}  // namespace modemLine

// The line settings a terminal can take. Parity codes 0 none, 1 odd, 2 even, 3 mark, 4 space;
// stop bits 0 one, 1 one and a half (with 5 data bits only), 2 two.
struct LineSettings {
  long baudRate = 9600;
  int byteSize = 8;
  int parity = 0;
  int stopBits = 0;
  bool parityCheck = false;  // received parity errors are checked
  bool ctsFlow = false;      // output waits for CTS (and input raises RTS)
  bool xonXoffOutput = false;
  bool xonXoffInput = false;
  unsigned char xonChar = 17;
  unsigned char xoffChar = 19;
  bool operator==(const LineSettings&) const = default;
};

// The time-outs of reads and writes, in milliseconds, in the Windows serial API's order.
struct Timeouts {
  uint32_t readInterval = 0;
  uint32_t readTotalMultiplier = 0;
  uint32_t readTotalConstant = 0;
  uint32_t writeTotalMultiplier = 0;
  uint32_t writeTotalConstant = 0;
  bool operator==(const Timeouts&) const = default;
};

class CommDevice {
 public:
  explicit CommDevice(LineErrorCounter counter = driverLineErrorCounts);
  ~CommDevice();
  CommDevice(const CommDevice&) = delete;
  CommDevice& operator=(const CommDevice&) = delete;

  // Opens the device at the host path (closing one that is open). False when it cannot be
  // opened or set up; errno then tells why.
  bool open(const std::string& path);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  // Whether the open device is a terminal, as a serial line is (a plain file or a pipe is not).
  bool isTerminal() const;

  // Hands the device as many bytes as it takes now: the count, 0 when it takes none now, -1
  // when the device fails.
  long writeSome(std::string_view bytes);
  // Writes every byte, waiting at most stallMilliseconds each time the device takes nothing;
  // false when it fails or stalls that long.
  bool writeAll(std::string_view bytes, int stallMilliseconds);
  // Takes up to `room` bytes that have arrived: the count, 0 when none has, -1 when the device
  // fails.
  long readSome(char* out, size_t room);

  // False when the device is no terminal or refuses the settings (a speed without a termios
  // code, 4 data bits, stop bits it cannot make).
  bool getSettings(LineSettings& settings) const;
  bool setSettings(const LineSettings& settings);
  // The modem status word; nothing from a device without modem lines.
  std::optional<unsigned> modemStatus() const;

  void setQueueSizes(long input, long output);
  long inputQueueSize() const { return inputQueue_; }
  long outputQueueSize() const { return outputQueue_; }
  const Timeouts& timeouts() const { return timeouts_; }
  void setTimeouts(const Timeouts& timeouts) { timeouts_ = timeouts; }

  // True once when line errors were counted since the last time it was true (or the open).
  bool lineErrorEvent();
  // The error word of the line errors counted since the last call (or the open), which it
  // clears.
  unsigned clearErrors();

 private:
  std::optional<LineErrorCounts> counts() const;

  LineErrorCounter counter_;
  int fd_ = -1;
  long inputQueue_ = 0;
  long outputQueue_ = 0;
  Timeouts timeouts_;
  LineErrorCounts eventSeen_;    // the counts when the last error event was taken
  LineErrorCounts errorsTaken_;  // the counts when the error word was last cleared
};

}  // namespace platform::serial
