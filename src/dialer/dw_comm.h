#pragma once
// dwComm: one serial communications device, opened by its port name ("COM1" to "COM3", the
// devices the runtime maps them to: platform/ui/devices.h) for input and output that never
// waits. It holds the device's time-outs and, in DCB, its line settings; it reports the modem
// status lines, queues text for output and writes it in chunks, reads what arrives and watches
// for line errors.
//
// Nothing runs by itself: the owner calls Poll (or a single poll) from time to time; each poll
// completes what the device has done meanwhile and starts the next step. A write always
// completes at a later poll, after its bytes have all been handed to the device; a read
// completes when bytes have arrived; a line-error wait when the device has counted new errors.
// At most one of each is outstanding. Received text and line-error descriptions go to the
// receiver given to OpenComm.
//
// Output is Shift-JIS: every byte of the text goes out as it is, a zero byte included, at most
// 1024 bytes a chunk, the next chunk only after the last one completed. Input is cut before the
// first zero byte of each read.
//
// Failures raise platform::ObjectError with the source "dwComm" (numbers below); the operation
// stops there. Closing leaves the outstanding operations and the queued text: the next polls
// complete them (a write then loses what it had not handed over; its follow-up finds the port
// closed and raises the not-open error).

#include <array>
#include <memory>
#include <optional>

#include "dialer/dw_dcb.h"
#include "platform/serial/comm_device.h"
#include "platform/text/encoding.h"

namespace zob {

inline constexpr int kCommOpenError = platform::kObjectErrorBase + 31010;
inline constexpr int kCommNotOpenError = platform::kObjectErrorBase + 31011;
inline constexpr int kCommModemStatusError = platform::kObjectErrorBase + 31012;
inline constexpr int kCommReadError = platform::kObjectErrorBase + 31013;

// What receives a port's input and line errors.
class CommReceiver {
 public:
  virtual ~CommReceiver() = default;
  // After each read that brought at least one byte.
  virtual void CommInput(dwComm& port, const platform::Text& text) = 0;
  // Once for each kind of line error found after a line-error event, in the order of the bits:
  // "Receive Queue Full Error", "Receive Overrun Error", "Receive Parity Error", "Frame Error",
  // "Break Detected", "Transmit Queue Full".
  virtual void CommEvent(dwComm& port, const platform::Text& description) = 0;
};

class dwComm {
 public:
  dwComm() = default;
  ~dwComm();
  dwComm(const dwComm&) = delete;
  dwComm& operator=(const dwComm&) = delete;

  dwDCB DCB;

  uint32_t ReadIntervalTimeout() const { return timeouts_.readInterval; }
  void setReadIntervalTimeout(uint32_t vNewValue) { timeouts_.readInterval = vNewValue; }
  uint32_t ReadTotalTimeoutMultiplier() const { return timeouts_.readTotalMultiplier; }
  uint32_t ReadTotalTimeoutConstant() const { return timeouts_.readTotalConstant; }
  uint32_t WriteTotalTimeoutMultiplier() const { return timeouts_.writeTotalMultiplier; }
  uint32_t WriteTotalTimeoutConstant() const { return timeouts_.writeTotalConstant; }
  void setWriteTotalTimeoutConstant(uint32_t vNewValue) {
    timeouts_.writeTotalConstant = vNewValue;
  }

  // Not 0 while the device is open.
  long hCommDev() const { return device_ ? 1 : 0; }
  const platform::Text& DeviceName() const { return deviceName_; }
  // The open device, for DCB's exchange of the line settings; nullptr while closed.
  platform::serial::CommDevice* device() const { return device_.get(); }

  // Open: the device's time-outs into the five properties. Closed: nothing.
  void GetCommTimeouts();
  // Open: the five properties to the device, -1. Closed: 0.
  long SetCommTimeouts();
  // Opens the device the name stands for (closing an open one first): queue sizes 8192 and 1024
  // unless both are given, time-outs 1, 0, 10, 1, 1, the device's line settings into DCB, the
  // watch for line errors, and the first read. Returns 0; the open error when the name stands
  // for no device or it cannot be opened.
  long OpenComm(const platform::Text& CommDeviceName, std::shared_ptr<CommReceiver> Notify,
                std::optional<long> cbInQueue = std::nullopt,
                std::optional<long> cbOutQueue = std::nullopt);
  // Releases the receiver and closes the device; 0.
  long CloseComm();
  // -1 when DCB took the device's settings (or the device took DCB's), 0 when not.
  long GetCommState();
  long SetCommState();

  // The modem status lines; the modem-status error from a device without them.
  bool CTS_ON();
  bool DSR_ON();
  bool RING_ON();
  bool RLSD_ON();

  // Queues the text and writes the next chunk unless a write is outstanding: -1, or 0 when the
  // device refused the chunk (its bytes are lost).
  long CommOutput(const platform::Text& outputdata);
  // A write completed: the next chunk.
  void ProcessWriteComplete();
  void PollWrite();
  // Completes a read that has brought bytes, or starts one.
  void PollRead();
  // Hands the bytes of a completed read to the receiver.
  void ProcessReadComplete();
  // PollWrite, PollRead and the line-error watch, in that order.
  void Poll();

 private:
  static constexpr size_t kChunkBytes = 1024;

  platform::serial::CommDevice& openDevice();
  bool modemLine(unsigned bit);
  void StartRead();
  void StartEventWait();
  void ProcessEvent();
  void PollEvent();

  std::unique_ptr<platform::serial::CommDevice> device_;
  platform::serial::Timeouts timeouts_;
  platform::Text deviceName_;
  platform::Bytes pendingOutput_;
  std::shared_ptr<CommReceiver> receiver_;
  std::array<char, kChunkBytes + 1> readBuffer_{};
  platform::Bytes writeBuffer_;  // the bytes of the outstanding write not yet handed over
  bool readPending_ = false;
  bool writePending_ = false;
  bool eventPending_ = false;
  long bytesRead_ = 0;
  bool eventResult_ = false;  // the last wait ended with line errors
};

}  // namespace zob
