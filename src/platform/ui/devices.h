#pragma once
// The program's devices, one set per runtime: the Printer object and the serial port of the
// modem. A fresh runtime starts with a recording printer (switched on line) and a recording
// serial port, so a headless run and a test read what was printed or sent; a window host
// installs its device port with setSerialPort. The test switches are the printer's
// setFailing and the recording port's setOpenFails.
//
// printer() and serialPort() reach the current runtime's devices and throw std::logic_error
// when no runtime exists.

#include <memory>

#include "platform/ui/printer.h"
#include "platform/ui/serial.h"

namespace platform::ui {

class Devices {
 public:
  // The printer measures with `metrics`, which must outlive the devices.
  explicit Devices(const TextMetrics& metrics = headlessMetrics());

  Printer& printer() { return printer_; }
  SerialPort& serialPort() { return *serialPort_; }
  // The installed port when it records (the default), else nullptr.
  RecordingSerialPort* recordingSerialPort() {
    return dynamic_cast<RecordingSerialPort*>(serialPort_.get());
  }
  void setSerialPort(std::unique_ptr<SerialPort> port) { serialPort_ = std::move(port); }

 private:
  Printer printer_;
  std::unique_ptr<SerialPort> serialPort_;
};

Printer& printer();
SerialPort& serialPort();

}  // namespace platform::ui
