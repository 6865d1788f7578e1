#pragma once
// dwDCB: one copy of the device-control record of a serial line (speed, flow control, framing,
// special characters), each field a property (read only where nothing assigns it, an assignment
// checked), and the exchange of the whole record with the device of a port object.
//
// The flags keep their bits of the Windows record's flag word fBits: 0 unprocessed transfer
// (set only by GetCommState), 1 fParity, 2 fOutxCtsFlow, 3 fOutxDsrFlow, 4-5 fDtrControl,
// 6 fDsrSensitivity, 7 fTXContinueOnXoff, 8 fOutX, 9 fInX, 10 fErrorChar, 11 fNull,
// 12-13 fRtsControl, 14 fAbortOnError.
//
// On this platform the fields that a terminal has map onto termios (comm_device.h): BaudRate,
// ByteSize, Parity and StopBits, fParity (parity checking), fOutxCtsFlow (hardware flow
// control), fOutX and fInX with XonChar and XoffChar. The others are kept here only:
// GetCommState leaves them as they were and sets bit 0 (a terminal here is always raw), and
// SetCommState does not send them. A speed without a termios code (14400, 56000, 128000,
// 256000), 4 data bits and stop-bit codes 3 and 4 pass their properties' checks and are refused
// by SetCommState.
//
// A refused assignment raises platform::ObjectError number kDcbError (source "dwDCB", the
// description of the property) and the field keeps its value. A character assignment of an
// empty text raises RuntimeError 5, one whose first character takes two bytes RuntimeError 6.

#include <cstdint>

#include "platform/error.h"
#include "platform/text/encoding.h"

namespace zob {

class dwComm;

inline constexpr int kDcbError = platform::kObjectErrorBase + 31000;

class dwDCB {
 public:
  dwDCB();

  int32_t BaudRate() const { return baudRate_; }
  void setBaudRate(int32_t vNewValue);
  bool fParity() const { return flag(kParityBit); }
  void setFParity(bool vNewValue) { setFlag(kParityBit, vNewValue); }
  bool fOutxCtsFlow() const { return flag(kOutxCtsFlowBit); }
  void setFOutxCtsFlow(bool vNewValue) { setFlag(kOutxCtsFlowBit, vNewValue); }
  bool fOutxDsrFlow() const { return flag(kOutxDsrFlowBit); }
  void setFOutxDsrFlow(bool vNewValue) { setFlag(kOutxDsrFlowBit, vNewValue); }
  int fDtrControl() const { return field(kDtrShift); }
  void setFDtrControl(int vNewValue);
  bool fDsrSensitivity() const { return flag(kDsrSensitivityBit); }
  void setFDsrSensitivity(bool vNewValue) { setFlag(kDsrSensitivityBit, vNewValue); }
  bool fTXContinueOnXoff() const { return flag(kTXContinueOnXoffBit); }
  void setFTXContinueOnXoff(bool vNewValue) { setFlag(kTXContinueOnXoffBit, vNewValue); }
  bool fOutX() const { return flag(kOutXBit); }
  void setFOutX(bool vNewValue) { setFlag(kOutXBit, vNewValue); }
  bool fInX() const { return flag(kInXBit); }
  void setFInX(bool vNewValue) { setFlag(kInXBit, vNewValue); }
  bool fErrorChar() const { return flag(kErrorCharBit); }
  void setFErrorChar(bool vNewValue) { setFlag(kErrorCharBit, vNewValue); }
  bool fNull() const { return flag(kNullBit); }
  void setFNull(bool vNewValue) { setFlag(kNullBit, vNewValue); }
  int fRtsControl() const { return field(kRtsShift); }
  void setFRtsControl(int vNewValue);
  bool fAbortOnError() const { return flag(kAbortOnErrorBit); }
  void setFAbortOnError(bool vNewValue) { setFlag(kAbortOnErrorBit, vNewValue); }
  int XonLim() const { return xonLim_; }
  int XoffLim() const { return xoffLim_; }
  int ByteSize() const { return byteSize_; }
  void setByteSize(int vNewValue);
  int Parity() const { return parity_; }
  void setParity(int vNewValue);
  int StopBits() const { return stopBits_; }
  void setStopBits(int vNewValue);
  platform::Text XonChar() const { return character(xonChar_); }
  void setXonChar(const platform::Text& vNewValue) { xonChar_ = singleByteCode(vNewValue); }
  platform::Text XoffChar() const { return character(xoffChar_); }
  void setXoffChar(const platform::Text& vNewValue) { xoffChar_ = singleByteCode(vNewValue); }
  platform::Text ErrorChar() const { return character(errorChar_); }
  void setErrorChar(const platform::Text& vNewValue) { errorChar_ = singleByteCode(vNewValue); }
  platform::Text EofChar() const { return character(eofChar_); }
  void setEofChar(const platform::Text& vNewValue) { eofChar_ = singleByteCode(vNewValue); }
  platform::Text EvtChar() const { return character(evtChar_); }

  // The device's present settings into the record; false when Comm's device is closed (nothing
  // changes) or its settings cannot be read.
  bool GetCommState(dwComm& Comm);
  // The record to Comm's device; false when it is closed or refuses the settings.
  bool SetCommState(dwComm& Comm);

  // The flag word as a whole, for what reads the record bit by bit.
  uint32_t fBits() const { return fBits_; }

 private:
  static constexpr int kBinaryBit = 0;
  static constexpr int kParityBit = 1;
  static constexpr int kOutxCtsFlowBit = 2;
  static constexpr int kOutxDsrFlowBit = 3;
  static constexpr int kDtrShift = 4;
  static constexpr int kDsrSensitivityBit = 6;
  static constexpr int kTXContinueOnXoffBit = 7;
  static constexpr int kOutXBit = 8;
  static constexpr int kInXBit = 9;
  static constexpr int kErrorCharBit = 10;
  static constexpr int kNullBit = 11;
  static constexpr int kRtsShift = 12;
  static constexpr int kAbortOnErrorBit = 14;

  bool flag(int bit) const { return (fBits_ >> bit) & 1u; }
  void setFlag(int bit, bool on);
  int field(int shift) const { return static_cast<int>((fBits_ >> shift) & 3u); }
  void setField(int shift, int value);
  static platform::Text character(uint8_t code);
  static uint8_t singleByteCode(const platform::Text& text);

  int32_t baudRate_;
  uint32_t fBits_ = 0;
  int16_t xonLim_;
  int16_t xoffLim_;
  uint8_t byteSize_;
  uint8_t parity_;
  uint8_t stopBits_;
  uint8_t xonChar_;
  uint8_t xoffChar_;
  uint8_t errorChar_;
  uint8_t eofChar_;
  uint8_t evtChar_;
};

}  // namespace zob
