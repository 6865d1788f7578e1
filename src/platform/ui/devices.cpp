/*
 * Keeps the printer and the serial port and resolves port names to host device paths.
 */
#include "platform/ui/devices.h"

#include "platform/ui/runtime.h"

namespace platform::ui {

Devices::Devices(const TextMetrics& metrics)
    : printer_(metrics), serialPort_(std::make_unique<RecordingSerialPort>()) {}

void Devices::mapSerialDevices(const SerialDevicePaths& paths) {
  serialDevices_ = paths;
  // Destroys the port installed before, so a reference taken from serialPort() earlier must not be
  // used afterwards.
  serialPort_ = std::make_unique<DeviceSerialPort>(paths);
}

std::string Devices::serialDevicePath(std::u16string_view name) const {
  if (name.size() != 4) return "";
  const std::u16string_view com = name.substr(0, 3);
  for (size_t i = 0; i < 3; ++i) {
    // Each letter is matched by itself, so mixed case such as "cOm1" passes too.
    if (com[i] != u"COM"[i] && com[i] != u"com"[i]) return "";
  }
  const char16_t n = name[3];
  if (n < u'1' || n > u'3') return "";
  // "COM2" reads entry 1; the range check above keeps the index within 0 to 2.
  return serialDevices_[n - u'1'];
}

std::unique_ptr<serial::CommDevice> Devices::openSerialDevice(std::u16string_view name) const {
  const std::string path = serialDevicePath(name);
  if (path.empty()) return nullptr;
  auto device = std::make_unique<serial::CommDevice>(lineErrorCounter_);
  if (!device->open(path)) return nullptr;
  return device;
}

Printer& printer() {
  return runtime().devices().printer();
}

SerialPort& serialPort() {
  return runtime().devices().serialPort();
}

}  // namespace platform::ui
