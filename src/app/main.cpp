// zobperna: the program's entry point. It reads the command line and runs the program in real
// windows or, with --headless, runs the key script against it on the headless host.

#include <fstream>
#include <iostream>

#include "host_qt/run.h"
#include "platform/files/file_system.h"
#include "platform/host/script_runner.h"
#include "platform/host/session.h"
#include "platform/ui/devices.h"
#include "platform/ui/runtime.h"
#include "sheet/form1.h"
#include "shell/start_up.h"

namespace {

using platform::host::DriveMapping;
using platform::host::RunnerOptions;

constexpr const char* kUsage =
    "usage: zobperna [--serial COMn=DEVICE]... [TABLE]\n"
    "       zobperna --headless --keys FILE|- [--speech-log FILE] [--clock \"YYYY-MM-DD "
    "HH:MM:SS\"]\n"
    "                [--key-interval SECONDS] [--drive L=HOSTDIR]... [--trace] [--clipboard "
    "TEXT]\n"
    "                [--printer-log FILE] [--serial COMn=DEVICE]... [TABLE]\n";

void mapDrives(const std::vector<DriveMapping>& drives) {
  for (const DriveMapping& drive : drives)
    platform::fileSystem().mapDrive(static_cast<char16_t>(drive.letter), drive.hostFolder);
}

// The modem's ports: in windows the system's serial devices where the command line names none;
// without windows only the devices it names, and a run that names none records what is sent.
void mapSerialDevices(const RunnerOptions& options) {
  platform::ui::SerialDevicePaths given = options.serialDevices;
  bool anyGiven = false;
  for (const std::string& device : given) anyGiven = anyGiven || !device.empty();
  if (!options.headless) {
    given = platform::ui::withSystemSerialDevices(given);
  } else if (!anyGiven) {
    return;
  }
  platform::ui::runtime().devices().mapSerialDevices(given);
}

// Esc on the main window's cell box is how a user ends a run from the keyboard: the first Esc
// empties a box holding text or drops a range, the next one closes.
bool escFromTheCellBox(platform::host::Session& s) {
  if (!zob::form1Slot().isLoaded()) return false;
  if (s.runtime().focusedControl() != &zob::form1Slot().object().txtinputbox) return false;
  s.key("Esc");
  return true;
}

// A table named by an absolute host path ("/home/u/t.txt") goes on as the drive path that
// reaches it; any other name goes as given (a relative host name such as "sub/t.txt" lies in
// the start folder, which is the host's working folder, either way).
platform::Text tableArgument(const std::string& table) {
  if (!table.empty() && table.front() == '/') {
    platform::Text drivePath = platform::fileSystem().drivePathOfHost(table);
    if (!drivePath.empty()) return drivePath;
  }
  return platform::fromUtf8(table);
}

int fail(const std::string& message) {
  std::cerr << "zobperna: " << message << '\n' << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  RunnerOptions options;
  std::string error = platform::host::parseCommandLine({argv + 1, argv + argc}, options);
  if (!error.empty()) return fail(error);
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  mapDrives(options.drives);
  platform::Text table = tableArgument(options.table);
  auto start = [&] {
    mapSerialDevices(options);
    zob::startSystem(table);
  };
  if (!options.headless) return platform::host::runInWindows(argc, argv, start, std::cerr);
  if (options.keysFile.empty()) return fail("--headless needs --keys");

  std::ifstream keysFile;
  if (options.keysFile != "-") {
    keysFile.open(options.keysFile);
    if (!keysFile) return fail("cannot read " + options.keysFile);
  }
  std::istream& script = options.keysFile == "-" ? std::cin : keysFile;
  std::ofstream speechFile;
  if (!options.speechLog.empty()) {
    speechFile.open(options.speechLog, std::ios::binary);
    if (!speechFile) return fail("cannot write " + options.speechLog);
  }
  std::ostream& speech = options.speechLog.empty() ? std::cout : speechFile;
  // Pictures saved without windows are drawn by the window host's renderer all the same.
  return platform::host::withOffscreenPainting(
      argc, argv, [&](platform::host::PictureWriter writer) {
        options.pictureWriter = std::move(writer);
        return platform::host::runScript(options, start, script, speech, std::cerr,
                                         escFromTheCellBox);
      });
}
