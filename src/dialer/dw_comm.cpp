#include "dialer/dw_comm.h"

#include <algorithm>
#include <utility>

#include "platform/ui/devices.h"
#include "platform/ui/runtime.h"

namespace zob {
namespace {

namespace lineError = platform::serial::lineError;
namespace modemLine = platform::serial::modemLine;

constexpr long kDefaultInputQueue = 8192;
constexpr long kDefaultOutputQueue = 1024;
// The time-outs set at every open: reads end 1 ms after a byte or 10 ms after the start, writes
// are given 1 ms and 1 ms a byte.
constexpr platform::serial::Timeouts kOpenTimeouts{1, 0, 10, 1, 1};

struct LineErrorText {
  unsigned bit;
  const char16_t* text;
};

constexpr LineErrorText kLineErrorTexts[] = {
    {lineError::kReceiveQueueFull, u"Receive Queue Full Error"},
    {lineError::kReceiveOverrun, u"Receive Overrun Error"},
    {lineError::kReceiveParity, u"Receive Parity Error"},
    {lineError::kFrame, u"Frame Error"},
    {lineError::kBreak, u"Break Detected"},
    {lineError::kTransmitQueueFull, u"Transmit Queue Full"},
};

[[noreturn]] void raise(int number, const char* description) {
  throw platform::ObjectError(number, "dwComm", description);
}

std::unique_ptr<platform::serial::CommDevice> openByName(const platform::Text& name) {
  platform::ui::Runtime* runtime = platform::ui::currentRuntime();
  return runtime ? runtime->devices().openSerialDevice(name) : nullptr;
}

}  // namespace

dwComm::~dwComm() {
  CloseComm();
}

platform::serial::CommDevice& dwComm::openDevice() {
  if (!device_) raise(kCommNotOpenError, "Communication Device is not open");
  return *device_;
}

void dwComm::GetCommTimeouts() {
  if (device_) timeouts_ = device_->timeouts();
}

long dwComm::SetCommTimeouts() {
  if (!device_) return 0;
  device_->setTimeouts(timeouts_);
  return -1;
}

long dwComm::OpenComm(const platform::Text& CommDeviceName, std::shared_ptr<CommReceiver> Notify,
                      std::optional<long> cbInQueue, std::optional<long> cbOutQueue) {
  if (device_) CloseComm();
  deviceName_ = CommDeviceName;
  receiver_ = std::move(Notify);
  device_ = openByName(CommDeviceName);
  if (!device_) raise(kCommOpenError, "Unable to open communications device");
  if (cbInQueue && cbOutQueue) {
    device_->setQueueSizes(*cbInQueue, *cbOutQueue);
  } else {
    device_->setQueueSizes(kDefaultInputQueue, kDefaultOutputQueue);
  }
  GetCommTimeouts();
  timeouts_ = kOpenTimeouts;
  SetCommTimeouts();
  DCB.GetCommState(*this);
  StartRead();
  return 0;
}

long dwComm::CloseComm() {
  if (!device_) return 0;
  receiver_.reset();
  device_.reset();
  writeBuffer_.clear();  // what the outstanding write had not handed over goes with the device
  return 0;
}

long dwComm::GetCommState() {
  openDevice();
  return DCB.GetCommState(*this) ? -1 : 0;
}

long dwComm::SetCommState() {
  openDevice();
  return DCB.SetCommState(*this) ? -1 : 0;
}

bool dwComm::modemLine(unsigned bit) {
  std::optional<unsigned> status = openDevice().modemStatus();
  if (!status) raise(kCommModemStatusError, "GetCommModemStatus Failed");
  return (*status & bit) != 0;
}

bool dwComm::CTS_ON() {
  return modemLine(modemLine::kCts);
}

bool dwComm::DSR_ON() {
  return modemLine(modemLine::kDsr);
}

bool dwComm::RING_ON() {
  return modemLine(modemLine::kRing);
}

bool dwComm::RLSD_ON() {
  return modemLine(modemLine::kRlsd);
}

// The chunk's bytes are handed to the device at once as far as it takes them; the write
// completes at a later poll, when all of them are out.
long dwComm::CommOutput(const platform::Text& outputdata) {
  platform::serial::CommDevice& device = openDevice();
  pendingOutput_ += platform::toBytes(outputdata);
  if (writePending_ || pendingOutput_.empty()) return -1;
  const size_t chunk = std::min(pendingOutput_.size(), kChunkBytes);
  writeBuffer_ = pendingOutput_.substr(0, chunk);
  pendingOutput_.erase(0, chunk);
  long handed = device.writeSome(writeBuffer_);
  if (handed < 0) {
    writeBuffer_.clear();
    return 0;
  }
  writeBuffer_.erase(0, static_cast<size_t>(handed));
  writePending_ = true;
  return -1;
}

void dwComm::ProcessWriteComplete() {
  writePending_ = false;
  CommOutput(u"");
}

// A write whose device went, or failed, completes as well: its bytes are lost.
void dwComm::PollWrite() {
  if (!writePending_) return;
  if (device_ && !writeBuffer_.empty()) {
    long handed = device_->writeSome(writeBuffer_);
    if (handed >= 0) writeBuffer_.erase(0, static_cast<size_t>(handed));
    if (handed >= 0 && !writeBuffer_.empty()) return;
  }
  writeBuffer_.clear();
  ProcessWriteComplete();
}

void dwComm::StartRead() {
  if (readPending_) return;
  long got = openDevice().readSome(readBuffer_.data(), kChunkBytes);
  if (got < 0) raise(kCommReadError, "Failure on Comm device read operation");
  if (got == 0) {
    readPending_ = true;
    return;
  }
  bytesRead_ = got;
  ProcessReadComplete();
}

void dwComm::PollRead() {
  if (!readPending_) {
    StartRead();
    return;
  }
  long got = device_ ? device_->readSome(readBuffer_.data(), kChunkBytes) : -1;
  if (got == 0) return;
  readPending_ = false;
  bytesRead_ = std::max(got, 0L);
  ProcessReadComplete();
}

// Called while a read is still outstanding, it completes that read with what it has brought:
// nothing, since bytes are only taken when they have arrived.
void dwComm::ProcessReadComplete() {
  if (readPending_) {
    bytesRead_ = 0;
    readPending_ = false;
  }
  if (bytesRead_ <= 0) return;
  std::string_view got(readBuffer_.data(), static_cast<size_t>(bytesRead_));
  got = got.substr(0, got.find('\0'));
  // The receiver may close the port, which lets go of it, while it is being called.
  std::shared_ptr<CommReceiver> receiver = receiver_;
  if (receiver) receiver->CommInput(*this, platform::toText(platform::Bytes(got)));
}

// A wait for line errors cannot fail here: it ends when the device has counted new ones.
void dwComm::StartEventWait() {
  if (eventPending_) return;
  eventResult_ = openDevice().lineErrorEvent();
  if (eventResult_) {
    ProcessEvent();
  } else {
    eventPending_ = true;
  }
}

void dwComm::PollEvent() {
  if (!eventPending_) {
    StartEventWait();
    return;
  }
  eventResult_ = device_ && device_->lineErrorEvent();
  if (eventResult_ || !device_) ProcessEvent();
}

void dwComm::ProcessEvent() {
  eventPending_ = false;
  std::shared_ptr<CommReceiver> receiver = receiver_;
  if (!eventResult_ || !receiver || !device_) return;
  const unsigned word = device_->clearErrors();
  for (const LineErrorText& e : kLineErrorTexts) {
    if (word & e.bit) receiver->CommEvent(*this, e.text);
  }
}

void dwComm::Poll() {
  PollWrite();
  PollRead();
  PollEvent();
}

}  // namespace zob
