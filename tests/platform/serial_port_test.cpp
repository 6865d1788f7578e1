/*
 * Checks the two serial ports and the table of devices behind them. The recording port keeps
 * opens, writes and closes as events, while the device port passes bytes to the path mapped to its
 * number, place n - 1 for port n. Pseudo terminals play the modem, so the tests can read what was
 * sent and which line settings were made. A port must be opened before it is written to, and
 * failures are told apart by the number of the RuntimeError they raise.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/error.h"
#include "platform/host/session.h"
#include "platform/serial/comm_device.h"
#include "platform/ui/devices.h"
#include "platform/ui/serial.h"
#include "support/pseudo_terminal.h"
#include "support/temp_folder.h"

namespace platform::ui {
namespace {

using Action = RecordingSerialPort::Action;
using Event = RecordingSerialPort::Event;

// Returns 0 when nothing was raised, so comparing with an expected number also catches an
// operation that wrongly succeeds. Exceptions of other types pass through and fail the test.
int errorNumberOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

TEST(RecordingSerialPort, KeepsOpensClosesAndWritesInOrder) {
  RecordingSerialPort port;
  port.open(2);
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.port(), 2);
  port.write("ATDT03-1234-5678;\r");
  port.close();
  port.close();  // closing a closed port does nothing
  port.open(1);
  port.write("ATH\r");

  // Each write and close carries the number of the port open at the time, and the second close
  // left no event.
  EXPECT_EQ(port.events(), (std::vector<Event>{{Action::kOpen, 2, ""},
                                               {Action::kWrite, 2, "ATDT03-1234-5678;\r"},
                                               {Action::kClose, 2, ""},
                                               {Action::kOpen, 1, ""},
                                               {Action::kWrite, 1, "ATH\r"}}));
}

TEST(RecordingSerialPort, FailuresRaiseTheirNumbersAndRecordNothing) {
  RecordingSerialPort port;
  port.setOpenFails(true);
  EXPECT_EQ(errorNumberOf([&] { port.open(1); }), kSerialInvalidPort) << "missing port";
  EXPECT_FALSE(port.isOpen());
  port.setOpenFails(false);
  struct Case {
    // Ports run from 1 to 3, so 0 and 4 are the nearest numbers outside the range.
    const char* what;
    std::function<void()> operation;
    int number;
  } cases[] = {{"port 0", [&] { port.open(0); }, kSerialInvalidPort},
               {"port 4", [&] { port.open(4); }, kSerialInvalidPort},
               {"output while closed", [&] { port.write("ATH\r"); }, kSerialNotOpen}};
  for (const Case& c : cases) EXPECT_EQ(errorNumberOf(c.operation), c.number) << c.what;
  EXPECT_TRUE(port.events().empty());

  port.open(3);
  // The refused second open leaves the port's first open as the only event.
  EXPECT_EQ(errorNumberOf([&] { port.open(3); }), kSerialAlreadyOpen);
  EXPECT_EQ(port.events().size(), 1u);
}

class DeviceSerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = folder_.path(); }

  std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  zob_test::TempFolder folder_{"zob_serial"};
  std::filesystem::path dir_;
};

TEST_F(DeviceSerialPortTest, WritesTheBytesToTheTerminalMappedToThePort) {
  zob_test::PseudoTerminal com2;
  // Only the second path is a terminal. The other two name files that were never made, so the open
  // succeeds only if port 2 takes the second place.
  DeviceSerialPort port({(dir_ / "com1").string(), com2.slavePath(), (dir_ / "com3").string()});
  port.open(2);
  // Bytes above 0x7F must arrive unchanged, and both writes must come through in order with their
  // CRs.
  port.write("ATDP\x82\xA0;\r");
  port.write("ATH\r");
  port.close();
  EXPECT_EQ(com2.read(), "ATDP\x82\xA0;\rATH\r");
}

// A plain file and /dev/null exist but are not terminals, so they count as an invalid port, just
// like a missing path. A folder gives the other number, kSerialUnavailable.
TEST_F(DeviceSerialPortTest, MissingOrUnusableDevicesAreRefused) {
  const std::filesystem::path plainFile = dir_ / "modem";
  std::ofstream(plainFile).close();
  struct Case {
    const char* what;
    std::string device;
    int number;
  } cases[] = {{"no such device", (dir_ / "none").string(), kSerialInvalidPort},
               {"no device given", "", kSerialInvalidPort},
               {"a plain file", plainFile.string(), kSerialInvalidPort},
               {"/dev/null", "/dev/null", kSerialInvalidPort},
               {"a folder", dir_.string(), kSerialUnavailable}};
  for (const Case& c : cases) {
    DeviceSerialPort port({"", c.device, ""});
    EXPECT_EQ(errorNumberOf([&] { port.open(2); }), c.number) << c.what;
    EXPECT_FALSE(port.isOpen()) << c.what;
  }
  // The refused file was not written to.
  EXPECT_EQ(slurp(plainFile), "");
}

TEST(DeviceSerialPortOnATerminal, SetsTheLineRaw9600With8DataBitsNoParityOneStopBit) {
  zob_test::PseudoTerminal modem;
  DeviceSerialPort port({"", modem.slavePath(), ""});
  port.open(2);
  port.write("ATDT03-1234-5678;\r");
  EXPECT_EQ(modem.read(), "ATDT03-1234-5678;\r");
  // Taken while the port is still open, so these are the settings in force during the write.
  termios line = modem.settings();
  EXPECT_EQ(cfgetospeed(&line), B9600);
  EXPECT_EQ(cfgetispeed(&line), B9600);
  EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  // ICANON would hold input back until a line ends, ECHO would send received bytes back to the
  // modem, and ISIG would turn some of them into signals.
  EXPECT_EQ(line.c_lflag & (ICANON | ECHO | ISIG), 0u) << "raw input";
  EXPECT_EQ(line.c_oflag & OPOST, 0u) << "raw output: CR goes out as CR";
  // ICRNL would change a received CR into a newline, and IXON would take two byte values as flow
  // control.
  EXPECT_EQ(line.c_iflag & (ICRNL | IXON), 0u);
  port.close();
}

TEST(CommDevice, AWriteThatTheDeviceStopsTakingEnds) {
  zob_test::PseudoTerminal modem;  // never read: the line's buffers fill up
  serial::CommDevice device;
  ASSERT_TRUE(device.open(modem.slavePath()));
  // A mebibyte is far more than the terminal buffers, so the write cannot finish; writeAll must
  // give up and return false instead of blocking forever.
  EXPECT_FALSE(device.writeAll(std::string(1 << 20, 'x'), 50));
}

TEST(SerialDevices, TheSystemsDevicesStandInWhereNoneIsGiven) {
  // An empty place n - 1 is filled with /dev/ttyS and the number n - 1, while a path that was
  // given is kept.
  EXPECT_EQ(withSystemSerialDevices({"", "/dev/pts/3", ""}),
            (SerialDevicePaths{"/dev/ttyS0", "/dev/pts/3", "/dev/ttyS2"}));
}

TEST(SerialDevices, PortNamesStandForTheMappedDevices) {
  host::Session s;
  Devices& devices = s.runtime().devices();
  devices.mapSerialDevices({"/dev/a", "/dev/b", ""});
  // Names match in either case but only as a whole: COM12 is not read as COM1. A known port
  // without a device and an unknown name both give an empty path.
  struct Case {
    std::u16string name;
    std::string path;
  } cases[] = {
      {u"COM1", "/dev/a"}, {u"com2", "/dev/b"}, {u"Com2", "/dev/b"}, {u"COM3", ""}, {u"COM4", ""},
      {u"COM0", ""},       {u"COM12", ""},      {u"COM", ""},        {u"LPT1", ""}, {u"", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(devices.serialDevicePath(c.name), c.path) << platform::toUtf8(c.name);
  EXPECT_EQ(devices.recordingSerialPort(), nullptr) << "the modem's port writes to the devices";
}

}  // namespace
}  // namespace platform::ui
