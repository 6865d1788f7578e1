#pragma once
// The program's devices, one set per runtime: the Printer object, the serial port of the modem
// and the host devices that the serial port names COM1 to COM3 stand for. A fresh runtime
// starts with a recording printer (switched on line), a recording serial port and no serial
// devices, so a headless run and a test read what was printed or sent; mapSerialDevices puts
// host devices behind the names and the modem's port (a window host maps the system's). The
// test switches are the printer's setFailing, the recording port's setOpenFails and the counter
// of line errors that serial devices opened by name report.
//
// printer() and serialPort() reach the current runtime's devices and throw std::logic_error
// when no runtime exists.

#include <memory>
#include <string_view>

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

  // The names COM1 to COM3 stand for these host devices from now on, and the modem's port
  // writes to them.
  void mapSerialDevices(const SerialDevicePaths& paths);
  // The host device of a port name "COM1" to "COM3" (any case); "" for any other name and for a
  // port without a device.
  std::string serialDevicePath(std::u16string_view name) const;
  // Opens the device a port name stands for, with the line-error counter below; nullptr when
  // the name stands for none or it cannot be opened.
  std::unique_ptr<serial::CommDevice> openSerialDevice(std::u16string_view name) const;
  void setLineErrorCounter(serial::LineErrorCounter counter) {
    lineErrorCounter_ = std::move(counter);
  }

 private:
  Printer printer_;
  std::unique_ptr<SerialPort> serialPort_;
  SerialDevicePaths serialDevices_;
  serial::LineErrorCounter lineErrorCounter_ = serial::driverLineErrorCounts;
};

Printer& printer();
SerialPort& serialPort();

}  // namespace platform::ui
