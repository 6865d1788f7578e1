#include "platform/ui/devices.h"

#include "platform/ui/runtime.h"

namespace platform::ui {

Devices::Devices(const TextMetrics& metrics)
    : printer_(metrics), serialPort_(std::make_unique<RecordingSerialPort>()) {}

Printer& printer() {
  return runtime().devices().printer();
}

SerialPort& serialPort() {
  return runtime().devices().serialPort();
}

}  // namespace platform::ui
