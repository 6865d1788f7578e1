/*
 * Keeps a port's line settings in memory, with the yes/no settings and two small control fields
 * packed into one word of bits. Setters change this object alone; SetCommState hands the settings
 * to the open device and GetCommState brings the device's own back. Since dwComm reads the
 * device's settings at each open, changes meant for a port have to be made after opening it and
 * then sent.
 */
#include "dialer/dw_dcb.h"

#include <algorithm>
#include <array>

#include "dialer/dw_comm.h"
#include "platform/serial/comm_device.h"

namespace zob {
namespace {

constexpr std::array<int32_t, 15> kBaudRates = {110,   300,   600,    1200,   2400,
                                                4800,  9600,  14400,  19200,  38400,
                                                56000, 57600, 115200, 128000, 256000};

[[noreturn]] void raiseRefused(const char* description) {
  throw platform::ObjectError(kDcbError, "dwDCB", description);
}

}  // namespace

// Starts at 2400 baud with 8 data bits. Opening a port replaces the settings that GetCommState
// reads; the others keep these values.
dwDCB::dwDCB()
    : baudRate_(2400),
      xonLim_(100),
      xoffLim_(1948),  // an input queue of 2048 bytes less 100
      byteSize_(8),
      parity_(0),
      stopBits_(0),
      xonChar_(17),
      xoffChar_(19),
      errorChar_('~'),
      eofChar_(26),
      evtChar_(255) {
  for (int bit : {kOutxCtsFlowBit, kOutxDsrFlowBit, kDsrSensitivityBit, kTXContinueOnXoffBit,
                  kOutXBit, kInXBit, kErrorCharBit, kNullBit, kAbortOnErrorBit}) {
    setFlag(bit, true);
  }
  setField(kDtrShift, 1);
  setField(kRtsShift, 1);
}

// The rate must match a table entry exactly: 9600 passes, 9601 raises. As in the other checked
// setters, the test comes before the assignment, so a refused value leaves the old one in place.
void dwDCB::setBaudRate(int32_t vNewValue) {
  if (std::find(kBaudRates.begin(), kBaudRates.end(), vNewValue) == kBaudRates.end())
    raiseRefused("Invalid baud rate");
  baudRate_ = vNewValue;
}

void dwDCB::setFDtrControl(int vNewValue) {
  if (vNewValue < 0 || vNewValue > 2) raiseRefused("Invalid fDtrControl setting");
  setField(kDtrShift, vNewValue);
}

// Takes up to 3, the most its two bits can hold, while the DTR field stops at 2.
void dwDCB::setFRtsControl(int vNewValue) {
  if (vNewValue < 0 || vNewValue > 3) raiseRefused("Invalid fRtsControl setting");
  setField(kRtsShift, vNewValue);
}

void dwDCB::setByteSize(int vNewValue) {
  if (vNewValue < 4 || vNewValue > 8) raiseRefused("Invalid Byte size setting");
  byteSize_ = static_cast<uint8_t>(vNewValue);
}

void dwDCB::setParity(int vNewValue) {
  if (vNewValue < 0 || vNewValue > 4) raiseRefused("Invalid Parity setting");
  parity_ = static_cast<uint8_t>(vNewValue);
}

void dwDCB::setStopBits(int vNewValue) {
  if (vNewValue < 0 || vNewValue > 4) raiseRefused("Invalid Stop bits");
  stopBits_ = static_cast<uint8_t>(vNewValue);
}

// Clears the bit first, so the same code serves for turning a flag on or off.
void dwDCB::setFlag(int bit, bool on) {
  fBits_ &= ~(1u << bit);
  if (on) fBits_ |= 1u << bit;
}

// Replaces a two-bit field and leaves the other bits alone. The value must be 0 to 3, since a
// larger one would spill into the neighbouring bits; callers check this beforehand. With shift 4,
// value 2 clears bits 4 and 5 and then sets bit 5.
void dwDCB::setField(int shift, int value) {
  fBits_ = (fBits_ & ~(3u << shift)) | (static_cast<uint32_t>(value) << shift);
}

platform::Text dwDCB::character(uint8_t code) {
  return platform::toText(platform::Bytes(1, static_cast<char>(code)));
}

// Takes the first character and ignores the rest, so "AB" gives 65. Empty text and a character
// that does not encode to exactly one byte raise different errors.
uint8_t dwDCB::singleByteCode(const platform::Text& text) {
  if (text.empty()) throw platform::RuntimeError(platform::err::kBadCallOrArgument, "empty text");
  platform::Bytes code = platform::toBytes(text.substr(0, 1));
  if (code.size() != 1) throw platform::RuntimeError(platform::err::kOverflow, "double-byte");
  return static_cast<uint8_t>(code[0]);
}

bool dwDCB::GetCommState(dwComm& Comm) {
  platform::serial::CommDevice* device = Comm.device();
  platform::serial::LineSettings line;
  // Returns before any member is touched, so a closed port or a failed query leaves the old
  // settings whole.
  if (!device || !device->getSettings(line)) return false;
  // The device's values are stored directly, without the setters' checks, so a rate outside the
  // table is kept as reported.
  baudRate_ = static_cast<int32_t>(line.baudRate);
  byteSize_ = static_cast<uint8_t>(line.byteSize);
  parity_ = static_cast<uint8_t>(line.parity);
  stopBits_ = static_cast<uint8_t>(line.stopBits);
  setFlag(kBinaryBit, true);
  setFlag(kParityBit, line.parityCheck);
  setFlag(kOutxCtsFlowBit, line.ctsFlow);
  setFlag(kOutXBit, line.xonXoffOutput);
  setFlag(kInXBit, line.xonXoffInput);
  xonChar_ = line.xonChar;
  xoffChar_ = line.xoffChar;
  return true;
}

bool dwDCB::SetCommState(dwComm& Comm) {
  platform::serial::CommDevice* device = Comm.device();
  if (!device) return false;
  // Just these ten settings reach the device; the DTR and RTS fields, the limits and the remaining
  // flags and characters stay in this object.
  return device->setSettings({.baudRate = baudRate_,
                              .byteSize = byteSize_,
                              .parity = parity_,
                              .stopBits = stopBits_,
                              .parityCheck = fParity(),
                              .ctsFlow = fOutxCtsFlow(),
                              .xonXoffOutput = fOutX(),
                              .xonXoffInput = fInX(),
                              .xonChar = xonChar_,
                              .xoffChar = xoffChar_});
}

}  // namespace zob
